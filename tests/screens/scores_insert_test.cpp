/*
 * Tests how form().score_in() puts a player's score into the 20-row table. Prepare fills the
 * globals the call works from, the test calls it directly without running ticks, then compares
 * score_table, and in the main test also score_names and the saved file, with a result worked out
 * beforehand. One test runs its cases over a sorted table, the other starts from a table that is
 * out of order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "score_screens_fixture.h"

using namespace scores_test;
namespace fs = std::filesystem;

namespace {

// Scores 2000 down to 100 in steps of 100, with 1500 three times (entries 4 to 6) and 100 twice
// (entries 18 and 19). Entry i is named "e" + i and keeps the spare bytes i and 100 + i.
std::array<TScoreEntry, 20> Table() {
  const int32_t scores[20] = {2000, 1900, 1800, 1700, 1500, 1500, 1500, 1400, 1300, 1200,
                              1100, 1000, 900,  800,  600,  500,  300,  200,  100,  100};
  std::array<TScoreEntry, 20> t{};
  for (int i = 0; i < 20; ++i) {
    std::string name = "e";  // appended: GCC 12 warns (falsely) on "e" + a string
    name += std::to_string(i);
    t[size_t(i)] = Entry(scores[i], name, uint8_t(i % 3), uint8_t(i), uint8_t(i), uint8_t(100 + i));
  }
  return t;
}

class ScoreInsert : public ScoreScreensFixture {
 protected:
  // The name goes into player1 even when player 2 is active, and the case "second" expects it in
  // the entry: the score follows active_player, the name does not. Areas 7 and 4 add up to the 11
  // levels the new entry must carry.
  void Prepare(uint8_t active, int32_t p1, int32_t p2, const std::string& name) {
    score_table = Table();
    for (std::string& n : score_names) n = "stale";
    two_players = active == 2;
    active_player = active;
    player1.score = p1;
    player2.score = p2;
    player1.name = Name(name);
    difficulty = 2;
    space_area = 7;
    earth_area = 4;
  }
};

TEST_F(ScoreInsert, NewScoreGoesAboveEqualOnesAndTheLastEntryDrops) {
  struct Case {
    const char* what;
    uint8_t active;
    int32_t p1, p2;
    const char* name;
    int place;  // -1: not inserted
  };
  const Case cases[] = {
      {"a tie with the last entry", 1, 100, 0, "tie", 18},
      {"a tie inside the table", 1, 1500, 0, "mid", 4},
      {"beating the whole table", 1, 1000000, 0, "best", 0},
      {"between two scores", 1, 1450, 0, "gap", 7},
      {"player 2's score for player 2", 2, 50, 2500, "second", 0},
      {"player 1's score for player 1", 1, 50, 2500, "first", -1},
      {"one below the threshold", 1, 99, 0, "low", -1},
      {"an empty name", 1, 700, 0, "", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Prepare(c.active, c.p1, c.p2, c.name);
    // A file left by an earlier case would make the exists check fail in the cases that insert
    // nothing.
    fs::remove(HscPath());
    form().score_in();

    std::array<TScoreEntry, 20> want = Table();
    if (c.place >= 0) {
      const int32_t s = c.active == 2 ? c.p2 : c.p1;
      // Runs from the bottom up to the new place: for place 18 only e18 moves, into row 19, and
      // the old e19 falls out.
      for (int i = 19; i > c.place; --i) {
        const std::array<uint8_t, 2> spare = want[size_t(i)].spare;
        want[size_t(i)] = Table()[size_t(i - 1)];
        want[size_t(i)].spare = spare;  // the spare bytes stay with their place
      }
      want[size_t(c.place)] = Entry(s, c.name, 2, 11, uint8_t(c.place), uint8_t(100 + c.place));
    }
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(score_table[i], want[i]) << "entry " << i;
    for (size_t i = 0; i < 20; ++i) {
      const std::string shown = std::string(want[i].name.data(), strnlen(want[i].name.data(), 20));
      EXPECT_EQ(score_names[i], shown) << "names are rebuilt in every case, entry " << i;
    }
    if (c.place < 0) {
      EXPECT_FALSE(fs::exists(HscPath())) << "nothing is written";
      continue;
    }
    // The file holds the new table: loading it gives the same rows.
    const std::array<TScoreEntry, 20> saved = score_table;
    // Emptied first, so that rows equal to the saved ones can only have come from the file.
    score_table = {};
    form().Lade_scores();
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(score_table[i], saved[i]) << "entry " << i << " from the file";
  }
}

// With entry 1 lowered, the scores run 2000, 1000, 1800, 1700, 1500. A search from the top stops
// 1650 at place 1; one from the bottom would stop at place 4, under 1700.
TEST_F(ScoreInsert, AnOutOfOrderTableTakesTheFirstPlaceNotAboveTheNewScore) {
  Prepare(1, 1650, 0, "odd");
  score_table[1].score = 1000;  // below entries 2 and 3
  form().score_in();
  EXPECT_EQ(score_table[1].name, Name("odd"));
  EXPECT_EQ(score_table[2].name, Name("e1"));
  EXPECT_EQ(score_table[2].score, 1000);
  EXPECT_EQ(score_table[3].name, Name("e2"));
}

}  // namespace
