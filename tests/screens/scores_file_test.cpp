/*
 * Checks how the 560-byte high-score file is read, saved and protected when something goes wrong.
 * Most tests put known bytes on disk, load them with Lade_scores, change an entry in the global
 * score_table, save with Speicher_scores and then compare the file, its folder and its permissions
 * with what is expected. Errors are injected through one shared hook set by
 * platform::SetSaveFault, so it has to be cleared again before a later save is meant to work. The
 * later tests reach the same save and load through the running game, by confirming a name or by
 * starting up, and look for the error in host.errors instead of catching an exception.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/file_save.h"
#include "score_screens_fixture.h"
#include "nonregular_files.h"

using namespace scores_test;
namespace fs = std::filesystem;

namespace {

class ScoreFile : public ScoreScreensFixture {};

// The names in a folder that a save may have left beside the file ("Dravost.HSC.tmp...").
std::vector<std::string> Leftovers(const fs::path& folder) {
  // The prefix ends in a dot, so "Dravost.HSC" itself doesn't count, while "Dravost.HSC.tmp.12"
  // does. The second condition also catches a temporary file made beside a link's target, which
  // has another base name. Names come in the order of the directory iterator, which is
  // unspecified, so a caller expecting several must sort them.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("Dravost.HSC.", 0) == 0 || name.find(".tmp") != std::string::npos) names.push_back(name);
  }
  return names;
}

// 560 bytes whose every field is told apart: entry i has score 1000 * (20 - i) - 7 (entry 19 a
// negative one), a name of i + 1 letters (entry 19 uses all 20), difficulty i, levels 3 * i and
// the spare bytes 0xA0 + i and 0x50 + i. Entry 4's name has a 0 inside, with letters after it.
std::vector<uint8_t> DistinctRecord() {
  // Each entry takes 4 + 20 + 4 = 28 bytes, and 20 entries make the 560.
  std::vector<uint8_t> b;
  for (int i = 0; i < 20; ++i) {
    const int32_t score = i == 19 ? -123456 : 1000 * (20 - i) - 7;
    // The score is stored lowest byte first. Entry 0 has 19993 = 0x4E19, giving 19 4E 00 00. The
    // cast to unsigned makes the shift of entry 19's negative score well defined.
    for (int k = 0; k < 4; ++k) b.push_back(uint8_t(uint32_t(score) >> (8 * k)));
    for (int k = 0; k < 20; ++k) b.push_back(k <= i ? uint8_t('a' + (i + k) % 26) : 0);
    // The 20 name bytes were pushed last, so size() - 20 is the name's start and + 2 its third
    // character: "efghi" becomes "ef", 0, "hi". This must run before the four single bytes are
    // added.
    if (i == 4) b[b.size() - 20 + 2] = 0;
    b.push_back(uint8_t(i));
    b.push_back(uint8_t(3 * i));
    b.push_back(uint8_t(0xA0 + i));
    b.push_back(uint8_t(0x50 + i));
  }
  return b;
}

// Saves over a file of 565 bytes, so an exact match with the 560-byte record also shows that the
// old tail is gone. Entry 4 is the reason the raw name field is compared as well as score_names:
// the shown name stops at "ef", yet the "hi" behind the 0 must survive a load and a save.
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
  EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
  form().Lade_scores();
  EXPECT_EQ(FileBytes(HscPath()), bytes);
  EXPECT_EQ(score_table[4].name, (std::array<char, 20>{'e', 'f', 0, 'h', 'i'})) << "the whole field is kept";
}

// Faults of the file layer for one test: each listed call of a save fails with its error.
class SaveFaults {
 public:
  // The list is captured by value, so the hook doesn't depend on the caller's vector. The first
  // entry whose name equals the call decides the error; a call that isn't listed gets 0 and goes
  // ahead normally.
  SaveFaults(std::vector<std::pair<std::string, int>> faults) {
    platform::SetSaveFault([faults](const std::string& call, const std::string&) {
      for (const auto& [c, error] : faults)
        if (c == call) return error;
      return 0;
    });
  }
  // Clearing the hook here ties the faults to a scope. Two of these must not overlap, since the
  // one destroyed first would clear the hook for both.
  ~SaveFaults() { platform::SetSaveFault({}); }
};

// The record with entry 0's score replaced, as a save of it must write it.
std::vector<uint8_t> WithFirstScore(std::vector<uint8_t> bytes, int32_t score) {
  // The first entry's score fills bytes 0 to 3, lowest byte first: 31337 = 0x7A69 becomes 69 7A 00
  // 00.
  for (int k = 0; k < 4; ++k) bytes[size_t(k)] = uint8_t(uint32_t(score) >> (8 * k));
  return bytes;
}

TEST_F(ScoreFile, AFailedSaveKeepsTheOldFileAndNamesTheFileThatFailed) {
  WriteBytes(HscPath(), DistinctRecord());
  form().Lade_scores();
  const std::vector<uint8_t> before = FileBytes(HscPath());
  // The temporary file's name goes on with numbers of the save's own.
  const std::string temp = "\"" + (fs::canonical(dir) / "Dravost.HSC.tmp.").string();
  // The closing quote makes this match only the score file's full name. The string for the
  // temporary file has none, because its number isn't known beforehand. Both use the canonical
  // folder, as the message names the resolved path.
  const std::string file = "\"" + (fs::canonical(dir) / "Dravost.HSC").string() + "\"";
  struct Case {
    // A case with "create" among its faults forces the save onto the path without a temporary
    // file, where the second fault then strikes.
    std::vector<std::pair<std::string, int>> faults;
    std::string named;
    size_t old_size = 560;  // the file's size before the save
  };
  const Case cases[] = {
      {{{"write", ENOSPC}}, temp},
      {{{"sync", EIO}}, temp},
      {{{"close", EIO}}, temp},
      {{{"rename", EXDEV}}, file},
      // No temporary file (a folder that is not writable): in place, the old bytes written back.
      {{{"create", EACCES}, {"write", ENOSPC}}, file},
      {{{"create", EACCES}, {"sync", EIO}}, file},
      {{{"create", EACCES}, {"open", EACCES}}, file},
      // In place over a shorter file: the new table's tail is cut off again.
      {{{"create", EACCES}, {"sync", EIO}}, file, 300},
      {{{"create", EACCES}, {"write", ENOSPC}}, file, 300},
  };
  for (const Case& c : cases) {
    // Gives for example "sync 2 300": the last fault, the number of faults and the old file size.
    const std::string label = c.faults.back().first + " " + std::to_string(c.faults.size()) + " " +
                              std::to_string(c.old_size);
    const std::vector<uint8_t> old(before.begin(), before.begin() + long(c.old_size));
    // Each case starts from a freshly written file, so a case doesn't depend on what the one
    // before it left.
    WriteBytes(HscPath(), old);
    score_table[0].score = 999999;
    {
      // The faults end with this block, before the file is inspected.
      SaveFaults faults(c.faults);
      try {
        form().Speicher_scores();
        ADD_FAILURE() << "the save should fail: " << label;
      } catch (const platform::EInOutError& e) {
        EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << label << ": " << e.what();
      }
    }
    EXPECT_EQ(FileBytes(HscPath()), old) << label;
    EXPECT_EQ(Leftovers(dir), std::vector<std::string>{}) << label;
  }
  // After the last case the file on disk holds only 300 bytes, but score_table still has all 20
  // entries from the load at the top, so this save must bring back the full 560.
  form().Speicher_scores();
  EXPECT_EQ(FileBytes(HscPath()), WithFirstScore(before, 999999)) << "the next save writes the whole table";
}

TEST_F(ScoreFile, WhereNoTemporaryFileCanBeMadeTheFileIsWrittenInPlace) {
  std::vector<uint8_t> longer = DistinctRecord();
  longer.insert(longer.end(), {1, 2, 3, 4, 5});
  WriteBytes(HscPath(), longer);
  fs::permissions(HscPath(), fs::perms(0640));
  // The inode number tells the two ways of saving apart: renaming a temporary file over the old
  // one would give the name a different inode, while writing in place keeps it.
  const auto inode = [&] {
    struct stat st {};
    ::stat(HscPath().c_str(), &st);
    return st.st_ino;
  };
  const ino_t before = inode();
  form().Lade_scores();
  score_table[0].score = 31337;
  {
    // The folder refuses new files.
    SaveFaults faults({{"create", EACCES}});
    form().Speicher_scores();
  }
  EXPECT_EQ(FileBytes(HscPath()), WithFirstScore(DistinctRecord(), 31337));
  EXPECT_EQ(fs::status(HscPath()).permissions(), fs::perms(0640));
  EXPECT_EQ(inode(), before) << "the file itself was written";
  EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
}

// A temporary name that is taken (by a save of another copy, or by anything else) is passed over,
// never opened nor removed: the save takes the next one.
TEST_F(ScoreFile, ATakenTemporaryNameIsPassedOver) {
  std::vector<std::string> taken;
  // The hook makes a folder under the proposed name and then returns 0, so the real creation finds
  // the name occupied. It does so for the first two names, which leaves the third free.
  platform::SetSaveFault([&](const std::string& call, const std::string& path) {
    if (call == "create" && taken.size() < 2) {
      fs::create_directory(path);
      taken.push_back(fs::path(path).filename().string());
    }
    return 0;
  });
  score_table[0].score = 4711;
  form().Speicher_scores();
  // The hook holds a reference to the local `taken`, so it must be gone before this test returns.
  platform::SetSaveFault({});
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(FileBytes(HscPath()).size(), 560u);
  EXPECT_EQ(score_table[0].score, 4711);
  std::vector<std::string> left = Leftovers(dir);
  std::sort(left.begin(), left.end());
  std::sort(taken.begin(), taken.end());
  EXPECT_EQ(left, taken) << "the names that were taken stay as they were";
  form().Lade_scores();
  EXPECT_EQ(score_table[0].score, 4711);
}

TEST_F(ScoreFile, ASymbolicLinkIsWrittenThroughAndStays) {
  fs::create_directory(dir / "keep");
  WriteBytes(dir / "keep" / "scores", DistinctRecord());
  // create_symlink fails on an existing name, so the file from the fixture has to go first. The
  // link's relative target is resolved from the link's own folder.
  fs::remove(HscPath());
  fs::create_symlink("keep/scores", HscPath());
  form().Lade_scores();
  score_table[0].score = 123;
  form().Speicher_scores();
  ASSERT_TRUE(fs::is_symlink(HscPath()));
  EXPECT_EQ(fs::read_symlink(HscPath()), "keep/scores");
  EXPECT_EQ(FileBytes(dir / "keep" / "scores"), WithFirstScore(DistinctRecord(), 123));
  EXPECT_EQ(Leftovers(dir), std::vector<std::string>{});
  // Both folders are searched, since a temporary file could have been made beside the link or
  // beside its target.
  EXPECT_EQ(Leftovers(dir / "keep"), std::vector<std::string>{});
}

// A save never replaces nor writes what is no regular file, named directly or through a link:
// the error names it and it stays as it was.
TEST_F(ScoreFile, WhatIsNoRegularFileIsNeverReplaced) {
  fs::create_directory(dir / "keep");
  for (const test::TNonRegular kind : test::kNonRegulars) {
    for (const bool linked : {false, true}) {
      const fs::path odd = linked ? dir / "keep" / "scores" : HscPath();
      fs::remove(HscPath());
      test::MakeNonRegular(odd, kind);
      if (linked) fs::create_symlink("keep/scores", HscPath());
      const std::string label = std::string(test::NonRegularName(kind)) + (linked ? " through a link" : "");
      score_table[0].score = 777;
      const fs::path named = fs::canonical(odd);  // the device: the node its link names
      {
        test::TFifoWriter writer(odd);
        try {
          form().Speicher_scores();
          ADD_FAILURE() << label << " was written";
        } catch (const platform::EInOutError& e) {
          EXPECT_NE(std::string(e.what()).find("\"" + named.string() + "\": Not a regular file"), std::string::npos)
              << label << ": " << e.what();
        }
      }
      EXPECT_TRUE(test::StillNonRegular(odd, kind)) << label;
      // Even when named directly, the device case is a link to a node, so it counts as a link
      // along with the `linked` passes.
      EXPECT_EQ(linked || kind == test::TNonRegular::kDevice, fs::is_symlink(HscPath())) << label;
      EXPECT_EQ(Leftovers(dir), std::vector<std::string>{}) << label;
      EXPECT_EQ(Leftovers(dir / "keep"), std::vector<std::string>{}) << label;
      // Clears the names for the next pass. Unlinked, `odd` is the path just removed; fs::remove
      // then merely returns false.
      fs::remove(HscPath());
      fs::remove(odd);
      fs::remove(test::DeviceOf(odd));
    }
  }
}

TEST_F(ScoreFile, TheFileKeepsItsPermissionBits) {
  // 0444 gives nobody write permission. The save is still expected to succeed, as a rename depends
  // on the folder's permissions and not on those of the file replaced.
  for (const unsigned mode : {0600u, 0664u, 0604u, 0444u}) {
    fs::permissions(HscPath(), fs::perms(mode));
    score_table[0].score = int32_t(mode);
    form().Speicher_scores();
    EXPECT_EQ(fs::status(HscPath()).permissions(), fs::perms(mode)) << std::oct << mode;
    EXPECT_EQ(FileBytes(HscPath()).size(), 560u);
  }
}

class ScoreSaveFails : public ScoreScreensFixture {
 protected:
  // Fills in the name directly and puts the cursor behind it, then holds Enter for one tick. It
  // sets player1.name whoever is active: in the two-player test the second player's entry gets its
  // name this way too.
  void EnterName(const std::string& name) {
    player1.name = Name(name);
    cursor_pos = int32_t(name.size());
    host.Key(kEnter, true);
    RunTicks(1);
    host.Key(kEnter, false);
  }
  int Count(int32_t score) const {
    return int(std::count_if(score_table.begin(), score_table.end(), [&](const TScoreEntry& e) { return e.score == score; }));
  }
};

TEST_F(ScoreSaveFails, ReportedOnceTheEntryMadeOnceAndTheScreenLeft) {
  const std::vector<uint8_t> before = FileBytes(HscPath());
  two_players = 0;
  active_player = 1;
  player1.score = 97777777;
  game_state = state_name_entry;
  {
    SaveFaults faults({{"write", ENOSPC}});
    EnterName("ace");
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find((fs::canonical(dir) / "Dravost.HSC.tmp").string()), std::string::npos)
        << host.errors[0];
    EXPECT_EQ(game_state, state_scores) << "the table follows, as after a good save";
    EXPECT_EQ(intro_timer, 100);
    EXPECT_EQ(score_names[0], "ace") << "the table shows the new entry";
    // Further confirmations insert nothing: the screen is gone.
    for (int i = 0; i < 4; ++i) {
      // The write fault is still in force during these key presses, so a second save attempt would
      // show up as a second error, and a second insertion in Count.
      host.Key(i % 2 ? kEnter : kEscape, true);
      RunTicks(3);
      host.Key(i % 2 ? kEnter : kEscape, false);
    }
  }
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(Count(97777777), 1);
  EXPECT_EQ(FileBytes(HscPath()), before) << "the file keeps the previous table";

  // The next insertion saves the whole table, the earlier entry with it.
  player1.score = 98888888;
  // The first entry moved the game on to the score table, so the name entry is set up anew.
  // Zeroing intro_timer drops what is left of the overlay.
  active_player = 1;
  intro_timer = 0;
  game_state = state_name_entry;
  EnterName("bob");
  EXPECT_EQ(host.errors.size(), 1u);
  // Comparing the reloaded table with this copy shows that the file, and not just memory, now
  // holds both entries.
  const std::array<TScoreEntry, 20> saved = score_table;
  form().Lade_scores();
  EXPECT_EQ(score_table, saved);
  EXPECT_EQ(score_table[0].score, 98888888);
  EXPECT_EQ(score_table[1].score, 97777777);
}

TEST_F(ScoreSaveFails, InATwoPlayerGameTheNextPlayerStillHasATurn) {
  two_players = 1;
  active_player = 1;
  player1.score = 96000000;
  player2.score = 95000000;
  game_state = state_name_entry;
  // Stays in force to the end of the test, so both players' saves fail.
  SaveFaults faults({{"rename", EIO}});
  EnterName("one");
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(game_state, state_name_entry);
  EXPECT_EQ(active_player, 2);
  EXPECT_EQ(intro_timer, 150);
  // 160 ticks outlast the intro_timer of 150 before the second name is confirmed.
  RunTicks(160);
  EnterName("two");
  EXPECT_EQ(host.errors.size(), 2u) << "each failed save is reported";
  EXPECT_EQ(game_state, state_scores);
  EXPECT_EQ(Count(96000000), 1);
  EXPECT_EQ(Count(95000000), 1);
  EXPECT_EQ(score_names[0], "one");
  EXPECT_EQ(score_names[1], "two");
}

// A fresh start-up whose high-score file is missing, short, or no regular file.
class BadScoreFile : public test::GameFixture, public ::testing::WithParamInterface<std::string> {};

TEST_P(BadScoreFile, StopsTheStartUpNamingTheFile) {
  // Leaves the score file out of the copied data, so that each kind can put its own thing, or
  // nothing, at that path.
  PrepareData("[DRAVOST]\nDetail=1\n", [](const std::string& rel) { return rel == "Dravost.HSC"; });
  const std::string kind = GetParam();
  const fs::path path = dir / "Dravost.HSC";
  std::string says;
  if (kind == "missing") {
    says = ": No such file or directory";
  } else if (kind == "empty" || kind == "short") {
    // 559 bytes is one less than a full record, the longest file that must still be refused.
    const std::vector<uint8_t> bytes(kind == "empty" ? 0 : 559, 7);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    says = " is shorter than 560 bytes";
  } else {
    for (const test::TNonRegular odd : test::kNonRegulars)
      if (kind == test::NonRegularName(odd)) test::MakeNonRegular(path, odd);
    says = ": Not a regular file";
  }
  // These values differ from what a normal start would load (the settings say Detail=1), so
  // finding them unchanged proves that neither file was taken over.
  detail = 0;
  score_table[0].score = 4242;
  score_names[0] = "kept";
  {
    // A whole table for a reader that would wait on the FIFO.
    test::TFifoWriter writer(path, std::vector<uint8_t>(560, 0));
    StartGame();
  }
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find(path.string() + says), std::string::npos) << host.errors[0];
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

INSTANTIATE_TEST_SUITE_P(MissingShortOrNonRegular, BadScoreFile,
                         ::testing::Values("missing", "empty", "short", test::NonRegularName(test::TNonRegular::kFifo),
                                           test::NonRegularName(test::TNonRegular::kFolder),
                                           test::NonRegularName(test::TNonRegular::kDevice)),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, so other characters are dropped. The cast is needed because
                           // std::isalnum is undefined for negative char values.
                           std::string name;
                           for (char c : info.param)
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
