#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "score_screens_fixture.h"

using namespace scores_test;
namespace fs = std::filesystem;

namespace {

class ScoreFile : public ScoreScreensFixture {};

// 560 bytes whose every field is told apart: entry i has score 1000 * (20 - i) - 7 (entry 19 a
// negative one), a name of i + 1 letters (entry 19 uses all 20), difficulty i, levels 3 * i and
// the spare bytes 0xA0 + i and 0x50 + i. Entry 4's name has a 0 inside, with letters after it.
std::vector<uint8_t> DistinctRecord() {
  std::vector<uint8_t> b;
  for (int i = 0; i < 20; ++i) {
    const int32_t score = i == 19 ? -123456 : 1000 * (20 - i) - 7;
    for (int k = 0; k < 4; ++k) b.push_back(uint8_t(uint32_t(score) >> (8 * k)));
    for (int k = 0; k < 20; ++k) b.push_back(k <= i ? uint8_t('a' + (i + k) % 26) : 0);
    if (i == 4) b[b.size() - 20 + 2] = 0;
    b.push_back(uint8_t(i));
    b.push_back(uint8_t(3 * i));
    b.push_back(uint8_t(0xA0 + i));
    b.push_back(uint8_t(0x50 + i));
  }
  return b;
}

TEST_F(ScoreFile, LoadReadsEveryFieldAndSaveWritesTheSameBytesBack) {
  std::vector<uint8_t> bytes = DistinctRecord();
  std::vector<uint8_t> longer = bytes;
  longer.insert(longer.end(), {1, 2, 3, 4, 5});  // bytes past the record are ignored
  WriteBytes(HscPath(), longer);
  form().Lade_scores();

  EXPECT_EQ(score_table[0], Entry(19993, "a", 0, 0, 0xA0, 0x50));
  EXPECT_EQ(score_table[2], Entry(17993, "cde", 2, 6, 0xA2, 0x52));
  EXPECT_EQ(score_table[19].score, -123456);
  EXPECT_EQ(score_table[19].spare, (std::array<uint8_t, 2>{0xB3, 0x63}));
  EXPECT_EQ(score_names[2], "cde");
  EXPECT_EQ(score_names[4], "ef") << "a name ends at its first 0";
  EXPECT_EQ(score_names[19], "tuvwxyzabcdefghijklm") << "all 20 characters, no terminating 0";

  form().Speicher_scores();
  EXPECT_EQ(FileBytes(HscPath()), bytes) << "exactly the 560 bytes of the record";
  EXPECT_FALSE(fs::exists(dir / "Dravost.HSC.tmp"));
  form().Lade_scores();
  EXPECT_EQ(FileBytes(HscPath()), bytes);
  EXPECT_EQ(score_table[4].name, (std::array<char, 20>{'e', 'f', 0, 'h', 'i'})) << "the whole field is kept";
}

TEST_F(ScoreFile, AFailedSaveKeepsTheOldFileAndNamesIt) {
  const std::vector<uint8_t> before = FileBytes(HscPath());
  ASSERT_EQ(before.size(), 560u);
  // Nothing can be created where the new table would go first.
  fs::create_directory(dir / "Dravost.HSC.tmp");
  score_table[0].score = 999999;
  try {
    form().Speicher_scores();
    ADD_FAILURE() << "the save should fail";
  } catch (const platform::EInOutError& e) {
    EXPECT_NE(std::string(e.what()).find("Dravost.HSC"), std::string::npos) << e.what();
  }
  EXPECT_EQ(FileBytes(HscPath()), before);
  fs::remove(dir / "Dravost.HSC.tmp");
  form().Speicher_scores();
  EXPECT_EQ(FileBytes(HscPath()).size(), 560u);
  EXPECT_NE(FileBytes(HscPath()), before);
}

TEST_F(ScoreFile, AFailedSaveOnConfirmingANameIsReportedAndTheScreenStays) {
  const std::vector<uint8_t> before = FileBytes(HscPath());
  fs::create_directory(dir / "Dravost.HSC.tmp");
  two_players = 0;
  active_player = 1;
  cursor_pos = 0;
  player1.name = {};
  player1.score = 777777;
  game_state = state_name_entry;
  score_names[0] = "unchanged";
  host.Key(kEnter, true);
  RunTicks(1);
  host.Key(kEnter, false);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("Dravost.HSC"), std::string::npos) << host.errors[0];
  EXPECT_EQ(FileBytes(HscPath()), before);
  EXPECT_EQ(score_table[0].score, 777777) << "the entry is in the table";
  EXPECT_EQ(score_names[0], "unchanged") << "the tick ended at the failed save";
  EXPECT_EQ(game_state, state_name_entry);
  EXPECT_EQ(intro_timer, 0);
}

// A fresh start-up whose high-score file is missing (size -1) or short.
class BadScoreFile : public test::GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BadScoreFile, StopsTheStartUpNamingTheFile) {
  PrepareData("[DRAVOST]\nDetail=1\n", [](const std::string& rel) { return rel == "Dravost.HSC"; });
  if (GetParam() >= 0) {
    std::vector<uint8_t> bytes(size_t(GetParam()), 7);
    std::ofstream(dir / "Dravost.HSC", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  detail = 0;
  score_table[0].score = 4242;
  score_names[0] = "kept";
  StartGame();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find((dir / "Dravost.HSC").string()), std::string::npos) << host.errors[0];
  EXPECT_EQ(detail, 0) << "the settings file is not read";
  EXPECT_FALSE(host.display_open);
  EXPECT_FALSE(form().DXTimer.Enabled);
  EXPECT_EQ(score_table[0].score, 4242);
  EXPECT_EQ(score_names[0], "kept");
  const int32_t ticks = tick_count;
  RunTicks(3);
  EXPECT_EQ(tick_count, ticks) << "no tick runs";
  CloseGame();
}

INSTANTIATE_TEST_SUITE_P(MissingEmptyOrOneByteShort, BadScoreFile, ::testing::Values(-1, 0, 559));

}  // namespace
