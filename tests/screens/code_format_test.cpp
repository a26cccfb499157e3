#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "code_screens_fixture.h"
#include "screens/continue_code.h"

using namespace code_test;

namespace {

// A code of its three parts, built by appending (GCC 12 warns, falsely, on "0" + a string).
std::string Code(const char* players, int check, const char* rest = "") {
  std::string code = players;
  code += code_tokens[size_t(check) % code_tokens.size()];
  code += rest;
  return code;
}

class CodeFormat : public CodeScreensFixture {
 protected:
  // Reads `code` after leaving traces of an earlier game in the records, which the fresh game
  // of the reading must wipe.
  bool Read(const std::string& code, uint8_t diff) {
    difficulty = diff;
    for (TPlayerRec* p : {&player1, &player2}) {
      p->score = 777;
      p->weapon = 3;
      p->credit = 55555;
      p->rank = 5;
    }
    code_text = code;
    return read_continue_code(form());
  }
};

TEST_F(CodeFormat, TokensAreDistinctPairsOfLowerCaseLetters) {
  std::set<std::string_view> seen;
  for (std::string_view t : code_tokens) {
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(std::islower(static_cast<unsigned char>(t[0])) && std::islower(static_cast<unsigned char>(t[1]))) << t;
    EXPECT_TRUE(seen.insert(t).second) << t;
  }
}

TEST_F(CodeFormat, ALostGameWritesItsCodeAndTheCodeRestoresIt) {
  struct Case {
    const char* what;
    LostGame game;
    uint8_t difficulty;
    std::string code;
    int32_t credit;  // restored, of each player in the game
  };
  const Case cases[] = {
      {"space 3 after one earth mission, rank 2", {0, 3, 1, 1, 2}, 1, Code("0", 5, "212"), 3 * 1700 - 100},
      {"earth after all of space", {0, 10, 4, 0, 3}, 0, Code("0", 16, "a33"), 13 * 1700},
      {"the first mission at the lowest rank", {0, 1, 0, 1, 0}, 2, Code("0", 0, "000"), 0},
      {"two players: the lower rank", {1, 4, 2, 1, 4, 1}, 2, Code("1", 6, "321"), 5 * 1700 - 200},
      {"two players on earth", {1, 5, 3, 0, 2, 6}, 1, Code("1", 9, "522"), 7 * 1700 - 100},
      {"a bonus level after all of earth", {0, 9, 10, 1, 6}, 0, Code("0", 24, "8a6"), 18 * 1700},
      {"rank only", {0, 1, 0, 1, 1}, 1, Code("0", 1, "001"), -100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EnterGameOver(c.game);
    const int32_t sum = write_continue_code();
    EXPECT_EQ(code_text, c.code);
    EXPECT_EQ(level_no, sum);

    const std::string code = code_text;
    two_players = 1 - c.game.two_players;
    ASSERT_TRUE(Read(code, c.difficulty));
    EXPECT_EQ(two_players, c.game.two_players);
    EXPECT_EQ(space_area, code[3] == 'a' ? 10 : code[3] - '0');
    EXPECT_EQ(earth_area, code[4] == 'a' ? 10 : code[4] - '0');
    EXPECT_EQ(level_no, sum);
    const uint8_t rank = uint8_t(code[5] - '0');
    EXPECT_EQ(player1.rank, rank);
    EXPECT_EQ(player1.credit, c.credit);
    EXPECT_EQ(player1.score, 0);
    EXPECT_EQ(player1.weapon, 0);
    if (c.game.two_players == 1) {
      EXPECT_EQ(player2.rank, rank);
      EXPECT_EQ(player2.credit, c.credit);
    }
  }
}

TEST_F(CodeFormat, OtherWellFormedCodesAreAccepted) {
  struct Case {
    std::string code;
    uint8_t two, s, e, rank;
    int32_t credit;
  };
  const Case cases[] = {
      {Code("1", 26, "aa6"), 1, 10, 10, 6, 20 * 1700 - 100},  // both areas done
      {Code("0", 4, "310"), 0, 3, 1, 0, 4 * 1700 - 100},
      {Code("0", 5, "221"), 0, 2, 2, 1, 4 * 1700 - 100},      // another code with the same check value
      {Code("0", 5, "2120"), 0, 2, 1, 2, 3 * 1700 - 100},     // a seventh character is ignored
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(Read(c.code, 1));
    EXPECT_EQ(two_players, c.two);
    EXPECT_EQ(space_area, c.s);
    EXPECT_EQ(earth_area, c.e);
    EXPECT_EQ(player1.rank, c.rank);
    EXPECT_EQ(player1.credit, c.credit);
  }
  // The token is compared without regard to case.
  std::string upper = Code("0", 5, "212");
  upper[1] = char(std::toupper(upper[1]));
  upper[2] = char(std::toupper(upper[2]));
  EXPECT_TRUE(Read(upper, 0));
}

TEST_F(CodeFormat, EveryCharacterRuleRejects) {
  const std::string codes[] = {
      "",                  // nothing typed
      Code("0", 5, "21"),   // five characters
      Code("2", 5, "212"),  // neither one nor two players
      Code("x", 5, "212"),
      Code("0", 5, "b12"),  // a letter but "a" for space
      Code("0", 5, "2z2"),  // ... or for earth
      Code("0", 5, "217"),  // rank above 6
      Code("0", 5, "21a"),  // a letter for the rank
      Code("0", 4, "212"),  // the token of another check value
      "0zz212",            // no token at all
      Code("0", 5, "2 2"),  // a blank inside
      Code("0", 26, "AA6"), // only a lower-case "a" is 10
  };
  for (const std::string& code : codes) {
    SCOPED_TRACE("\"" + code + "\"");
    EXPECT_FALSE(Read(code, 0));
    EXPECT_EQ(player1.score, 0) << "a rejected code still starts a fresh game";
  }
}

TEST_F(CodeFormat, ARejectedCodeLeavesTheValuesItWasReadWith) {
  // S 2, E 1 and a rank of 7, kept to 6: check value 9, credit for three missions.
  ASSERT_FALSE(Read(Code("0", 9, "217"), 2));
  EXPECT_EQ(space_area, 2);
  EXPECT_EQ(earth_area, 1);
  EXPECT_EQ(player1.rank, 6);
  EXPECT_EQ(level_no, 9);
  EXPECT_EQ(player1.credit, 3 * 1700 - 200);
  // Too short to read: nothing restored, credit and rank 0 on any difficulty.
  ASSERT_FALSE(Read(Code("0", 5), 2));
  EXPECT_EQ(space_area, 0);
  EXPECT_EQ(level_no, 0);
  EXPECT_EQ(player1.credit, 0);
  EXPECT_EQ(player1.rank, 0);
}

TEST_F(CodeFormat, StrintGivesTheWholeNumberOr255) {
  struct Case {
    const char* s;
    int32_t v;
  };
  for (const Case& c : {Case{"0", 0}, Case{"6", 6}, Case{"9", 9}, Case{"a", 255}, Case{" ", 255}, Case{"-", 255},
                        Case{"", 255}, Case{"42", 42}, Case{"-3", -3}}) {
    EXPECT_EQ(TForm1::strint(c.s), c.v) << "\"" << c.s << "\"";
  }
}

}  // namespace
