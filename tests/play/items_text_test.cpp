// Floating texts: how long they live and when the engine draws them.
#include <string>

#include "items_fixture.h"
#include "play/text_sprite.h"

using namespace items_test;

namespace {

class ItemsText : public ItemsFixture {
 protected:
  std::shared_ptr<TText> Make(const std::string& s, int32_t vx, int32_t vy, long double x, long double y) {
    return platform::NewSprite<TText>(RootSprite, s, vx, vy, x, y);
  }
  // Moves the text until it is marked dead; the number of moves made.
  int MovesToDeath(TText& t) {
    // The move that kills is counted too. The limit ends the loop for a text that never dies, and
    // the -1 then fails its case.
    for (int n = 1; n <= 1000; ++n) {
      t.MoveSelf(24000);
      if (t.IsDead()) return n;
    }
    return -1;
  }
  // Goes through the root sprite, so the engine's own decision whether to draw is included, which
  // a direct DrawSelf would skip. Another sprite that draws would count as well, so earlier texts
  // must be gone first.
  bool DrawnByEngine() {
    ClearScreen();
    RootSprite->DrawSprites();
    return !Untouched(0, 0, 800, 600);
  }
};

TEST_F(ItemsText, ConstructorKeepsItsArgumentsAndAnEmptyBox) {
  auto t = Make("credits", 3, -2, 1.5L, 590.25L);
  EXPECT_EQ(t->text, "credits");
  EXPECT_EQ(t->vx, 3);
  EXPECT_EQ(t->vy, -2);
  EXPECT_EQ(t->X, 1.5);
  EXPECT_EQ(t->Y, 590.25);
  EXPECT_EQ(t->age, 0);
  EXPECT_EQ(t->Width, 0);
  EXPECT_EQ(t->Height, 0);
  EXPECT_EQ(t->Z(), 0);
  EXPECT_FALSE(t->PixelTest);
  EXPECT_EQ(t->Image, &sprtext3_list->Items[40]);
}

TEST_F(ItemsText, LivesUntilItLeavesVerticallyOrGrowsOld) {
  struct Case {
    const char* name;
    int32_t vx, vy;
    long double x, y;
    int32_t age;
    int moves;
  };
  // A text dies on the move that takes its age past 300 or its Y beyond 640 or -40; the limits
  // themselves are still alive. From age 280 that is move 21. From Y -30 at -5 a move it goes -35,
  // -40, then -45 on move 3. X plays no part.
  const Case cases[] = {
      {"rising money", 0, -5, 320, 450, 280, 21},
      {"credits line", 0, -2, 1, 590, 0, 301},
      {"below the screen", 0, -5, 300, 650, 0, 1},
      {"standing still", 0, 0, 300, 300, 0, 301},
      {"sideways off the screen", 10, 0, 700, 300, 0, 301},
      {"at 640 exactly", 0, 0, 300, 640, 0, 301},
      {"at -40 exactly", -3, 0, 300, -40, 0, 301},
      {"falling past 640", 0, 5, 300, 636, 0, 1},
      {"rising past -40", 0, -5, 300, -30, 0, 3},
  };
  for (const Case& c : cases) {
    auto t = Make("$", c.vx, c.vy, c.x, c.y);
    t->age = c.age;
    EXPECT_EQ(MovesToDeath(*t), c.moves) << c.name;
  }
}

TEST_F(ItemsText, CreditsLineIsDrawnUntilItsYReaches0) {
  auto t = Make("ab", 0, -2, 1, 590);
  // 590 - 294 * 2 = 2, so one more move brings Y to exactly 0.
  for (int n = 0; n < 294; ++n) t->MoveSelf(24000);
  EXPECT_EQ(t->Y, 2);
  EXPECT_TRUE(DrawnByEngine());
  t->MoveSelf(24000);
  EXPECT_EQ(t->Y, 0);
  EXPECT_FALSE(DrawnByEngine());
  for (int n = 0; n < 5; ++n) t->MoveSelf(24000);
  EXPECT_FALSE(t->IsDead());
  // Move 301 ends it by age: Y -12 is still well inside the -40 limit.
  t->MoveSelf(24000);
  EXPECT_TRUE(t->IsDead());
  EXPECT_EQ(t->Y, -12);
}

TEST_F(ItemsText, DrawnOnlyWhileItsPointIsInsideTheScreen) {
  struct Case {
    const char* s;
    double x, y;
    bool drawn;
  };
  // 0.9 stays undrawn although it would round to 1. The logo "<>" is judged by its own X too,
  // although it is not drawn there.
  const Case cases[] = {{"$", 0, 300, false}, {"$", 0.9, 300, false}, {"$", 1, 300, true}, {"$", 300, 0, false},
                        {"$", 300, 1, true},  {"$", 300, 600, false}, {"<>", 0, 300, false}, {"<>", 1, 300, true}};
  for (const Case& c : cases) {
    auto t = Make(c.s, 0, 0, c.x, c.y);
    EXPECT_EQ(DrawnByEngine(), c.drawn) << c.s << " " << c.x << "," << c.y;
    t->MarkDead();
    RootSprite->FreeDeadSprites();
  }
}

TEST_F(ItemsText, DrawsItsTextAtTheRoundedPoint) {
  struct Case {
    double x, y;
    int px, py;
  };
  // Halves go to the even neighbour: 40.5 becomes 40, but 41.5 becomes 42.
  for (const Case& c : {Case{40.5, 100.5, 40, 100}, Case{41.5, 101.5, 42, 102}, Case{7.6, 9.4, 8, 9}}) {
    ClearScreen();
    form().DXPutString3(c.px, c.py, "a$1");
    // Copied, because the same screen is cleared and drawn on again before the comparison.
    const std::vector<uint16_t> expected(Screen().Pixels(), Screen().Pixels() + 800 * 600);
    auto t = Make("a$1", 0, 0, c.x, c.y);
    ClearScreen();
    t->DrawSelf();
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), Screen().Pixels())) << c.x << "," << c.y;
    t->MarkDead();
  }
}

TEST_F(ItemsText, TheLogoStandsAtX100WhateverItsX) {
  const auto& logo = choose_list->Items[25];
  for (double x : {5.0, 100.0, 400.0}) {
    // Y still follows the text, with 200.5 rounding to the even 200.
    auto t = Make("<>", 0, 0, x, 200.5);
    ClearScreen();
    t->DrawSelf();
    EXPECT_TRUE(Shows(logo, 0, 100, 200)) << x;
    EXPECT_TRUE(Untouched(0, 0, 100, 600)) << x;
    t->MarkDead();
  }
}

}  // namespace
