#include <gtest/gtest.h>

#include "screens/choose.h"

namespace {

// The rules as the game's progress reads: the next space mission n needs no earth mission up
// to 5, one for 6 to 8 and two for 9 and 10; the next earth mission needs two space missions
// and may not start while earth has more started than space, unless space is done.
bool space_may_start(int s, int e) {
  const int next = s + 1;
  if (next > 10) return false;
  const int earth_needed = next >= 9 ? 2 : next >= 6 ? 1 : 0;
  return e >= earth_needed;
}
bool earth_may_start(int s, int e) {
  if (e + 1 > 10) return false;
  if (s == 10) return true;
  return s >= 2 && e <= s;
}

TEST(ChooseColumns, AllPairsOfCountersFollowTheProgressRules) {
  for (int s = 0; s <= 10; ++s) {
    for (int e = 0; e <= 10; ++e) {
      for (uint8_t offer : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "S " << s << " E " << e << " offer " << int(offer));
        const TChooseColumns open = choose_columns(uint8_t(s), uint8_t(e), offer);
        EXPECT_EQ(open.space, space_may_start(s, e));
        EXPECT_EQ(open.earth, earth_may_start(s, e));
        EXPECT_EQ(open.bonus, offer == 1);
      }
    }
  }
}

TEST(ChooseColumns, MilestonesOfAGame) {
  struct Case {
    uint8_t s, e;
    bool space, earth;
  };
  const Case cases[] = {
      {0, 0, true, false},   // a new game: only space
      {2, 0, true, true},    // earth opens after two space missions
      {2, 2, true, true},    // earth level with space may still start
      {2, 3, true, false},   // one ahead: earth waits for space
      {5, 0, false, true},   // the sixth space mission needs an earth one
      {8, 1, false, true},   // the ninth needs two
      {8, 2, true, true},
      {10, 9, false, true},  // space done: earth runs freely up to 10
      {9, 10, true, false},  // earth done
      {10, 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "S " << int(c.s) << " E " << int(c.e));
    const TChooseColumns open = choose_columns(c.s, c.e, 0);
    EXPECT_EQ(open.space, c.space);
    EXPECT_EQ(open.earth, c.earth);
  }
}

}  // namespace
