// The data step as the build runs it, into a program folder that a player has used: it writes the
// game's data and leaves the players' own files (the high scores, the settings) as they are.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

class DataStep : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Runs the generator as the build's data step does, with extra arguments.
  int Run(const std::string& args = "") const {
    return std::system((std::string(ASSETGEN_PATH) + " " + dir_.string() + "/ " + args + " >/dev/null").c_str());
  }

  const fs::path dir_ = fs::temp_directory_path() / ("dravost-data-step-" + std::to_string(::getpid()));
};

TEST_F(DataStep, LeavesThePlayersScoresAndSettingsAsTheyAre) {
  // A table the game saved (every byte unlike the starting one) and a settings file.
  std::string scores(560, '\0');
  for (size_t i = 0; i < scores.size(); ++i) scores[i] = static_cast<char>(i * 7 + 3);
  const std::string ini = "[DRAVOST]\nMusic=0\n";
  Put(dir_ / "Dravost.HSC", scores);
  Put(dir_ / "Dravost.ini", ini);
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(dir_ / "Dravost.HSC", old);
  fs::last_write_time(dir_ / "Dravost.ini", old);

  ASSERT_EQ(Run(), 0);
  EXPECT_TRUE(fs::exists(dir_ / "grafik" / "ship.dxg")) << "the data step did not run";
  EXPECT_EQ(Slurp(dir_ / "Dravost.HSC"), scores);
  EXPECT_EQ(Slurp(dir_ / "Dravost.ini"), ini);
  EXPECT_EQ(fs::last_write_time(dir_ / "Dravost.HSC"), old) << "rewritten";
  EXPECT_EQ(fs::last_write_time(dir_ / "Dravost.ini"), old) << "rewritten";
}

TEST_F(DataStep, WritesTheStartingTableWhereThereIsNone) {
  ASSERT_EQ(Run("--only scores"), 0);
  const std::string table = Slurp(dir_ / "Dravost.HSC");
  ASSERT_EQ(table.size(), 560u);  // 20 entries of 28 bytes
  EXPECT_EQ(table.substr(0, 4), std::string("\x50\xC3\x00\x00", 4));  // 50000 first
  EXPECT_EQ(table.substr(4, 10), "vesna kral");
}

}  // namespace
