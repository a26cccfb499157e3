// Starts the real game on the headless host with the generated data in a temporary folder of its
// own, so a test can set keys, run ticks and look at the game's variables and pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "frame/form.h"
#include "platform/headless_host.h"

namespace test {

// The data tree the build generated (the folder beside the game executable).
std::filesystem::path GeneratedData();

class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  // Links the generated data into the test's folder, leaving out files for which skip(relative
  // path) is true; writes the settings file when ini is not empty.
  void PrepareData(const std::string& ini = "", const std::function<bool(const std::string&)>& skip = {});
  // Creates the main form, running the whole start-up (errors are reported, not thrown).
  void StartGame();
  // Advances the clock by one interval and runs one pass of the application's idle loop, n times.
  void RunTicks(int n = 1);
  // Closes the form as the window's close button would, through the normal tear-down.
  void CloseGame();
  // Writes the last presented frame (or the back buffer when none) to the test output folder.
  std::filesystem::path SaveFrame(const std::string& name);

  TForm1& form() { return *Form1; }
  platform::THeadlessHost host;
  std::filesystem::path dir;

 private:
  bool started_ = false;
};

// The folder where tests leave files for people to look at (PNG frames).
std::filesystem::path OutputDir();

}  // namespace test
