// The game, started once per fuzzing process on the headless host in a scratch folder that
// links the generated data tree. A target replaces one data file, runs the step of the game that
// reads it and ticks the game on, all in the same process, so it starts the game only once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "data_errors.h"
#include "frame/form.h"
#include "platform/headless_host.h"

namespace fuzz {

class Game {
 public:
  // The running game; the first call starts it with the settings file `ini` (later calls ignore
  // their argument). Ends the process when the start-up fails: nothing could be fuzzed then.
  static Game& Get(const std::string& ini = "");

  TForm1& form() { return *Form1; }
  platform::THeadlessHost host;
  std::filesystem::path dir;

  // Replaces the game file `rel` (a path below the program folder) by the given bytes.
  void WriteFile(const std::string& rel, const uint8_t* data, size_t size);
  // What every input starts from: generator seed 0, no key held, no input state latched, no
  // sprite and no particle left from the input before, the clock moved on.
  void BeginInput();
  // n ticks of the frame timer. A data error ends its tick, as the application's report would,
  // but is not printed: corrupt inputs raise them by the thousand. Any other error is a finding.
  void Ticks(int n);
  // Holds or releases a key by its virtual-key code.
  void Key(uint8_t vk, bool down) { host.Key(vk, down); }

 private:
  Game() = default;
  void Start(const std::string& ini);
};

}  // namespace fuzz
