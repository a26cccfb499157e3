// The pick-up sprite: the kind it resolves to, in its order of random draws, and its fall.
#include <functional>
#include <string>

#include "items_fixture.h"
#include "play/item.h"
#include "platform/trig.h"

using namespace items_test;

namespace {

// The tests create pick-ups through Make, whose constructor settles the kind from the game state,
// the player records and the random generator, and takes its place from spawn_x and spawn_y. All
// of these globals must therefore be set before Make is called. The later tests call MoveSelf or
// DrawSelf on the finished sprite directly, with scroll_pos or anim_frame set by hand.
class ItemsKind : public ItemsFixture {
 protected:
  std::shared_ptr<TItem> Make(uint8_t kind) { return platform::NewSprite<TItem>(RootSprite, kind); }
};

struct KindCase {
  std::string name;
  // Runs after the loop has restored the defaults, so it states only what differs from them.
  std::function<void()> setup;
  uint8_t asked;
  // Each entry is a range and the value drawn from it, in the order the constructor asks for them.
  std::vector<Draw> draws;  // the last one is the fall speed's
  uint8_t kind;
};

// The draws of a random item that reaches the 21-row choice with full energy.
std::vector<Draw> Row(int32_t c, std::vector<Draw> more = {}) {
  // A 1 out of 6 avoids money and a 1 out of 3 avoids small money; only then is the row drawn out
  // of 21. With full energy there is no draw out of 2 in between.
  std::vector<Draw> d = {{6, 1}, {3, 1}, {21, c}};
  // Rows that end in a letter need one more draw out of 5, ahead of the fall speed's.
  d.insert(d.end(), more.begin(), more.end());
  d.push_back({5, 2});
  return d;
}

void OnePlayer() { two_players = 0; }
void TwoPlayers() { two_players = 1; }

TEST_F(ItemsKind, ResolvesItsKindInTheOrderOfItsDraws) {
  // The cases follow the order of decisions: bonus level 2, a kind asked for outright, money,
  // energy, small money, then the 21 rows. Energy is considered when a player is more than 80
  // below the maximum: 240 - 159 = 81 adds a draw out of 2, while 240 - 160 = 80 does not.
  const std::vector<KindCase> cases = {
      {"bonus level 2 turns random into money", [] { game_state = state_bonus2; }, item_random, {{5, 0}}, item_money},
      {"bonus level 2 turns a pill into money", [] { game_state = state_bonus2; }, item_pill1, {{5, 4}}, item_money},
      {"an asked letter stays", [] {}, item_letter3, {{5, 1}}, item_letter3},
      {"an asked surprise stays", [] {}, item_surprise, {{5, 1}}, item_surprise},
      {"kinds above 21 become money", [] {}, item_big_money, {{5, 3}}, item_money},
      {"one in six is money", [] {}, item_random, {{6, 0}, {5, 0}}, item_money},
      {"money, then energy for a player 81 below", [] { player1.energy = 159; }, item_random,
       {{6, 0}, {2, 0}, {5, 0}}, item_energy},
      {"money stays when the energy draw fails", [] { player1.energy = 159; }, item_random, {{6, 0}, {2, 1}, {5, 0}},
       item_money},
      {"80 below draws no energy", [] { player1.energy = 160; }, item_random, {{6, 2}, {3, 0}, {5, 0}},
       item_small_money},
      {"player 2's record counts in a one-player game",
       [] {
         // The energy check looks at player 2's record even in a one-player game, unlike the
         // equipment rows, where that record counts only with two players.
         OnePlayer();
         player2.energy = 0;
       },
       item_random, {{6, 2}, {2, 0}, {5, 0}}, item_energy},
      {"player 2 low in a two-player game",
       [] {
         TwoPlayers();
         // The shortfall is measured against the player's own maximum: 400 - 300 = 100 is enough,
         // although 300 is more than the usual 240.
         player2.max_energy = 400;
         player2.energy = 300;
       },
       item_random, {{6, 3}, {2, 0}, {5, 0}}, item_energy},
      {"energy draw fails, then small money", [] { player2.energy = 10; }, item_random,
       {{6, 5}, {2, 1}, {3, 0}, {5, 0}}, item_small_money},
      {"one in three is small money", [] {}, item_random, {{6, 1}, {3, 0}, {5, 3}}, item_small_money},
      {"row 0 engine missing", [] { player1.engine = 0; }, item_random, Row(0), item_engine},
      {"row 0 engine held gives a letter", [] {}, item_random, Row(0, {{5, 3}}), item_letter4},
      {"row 0 player 2 without engine does not count alone", [] { player2.engine = 0; }, item_random,
       Row(0, {{5, 0}}), item_letter1},
      {"row 0 player 2 without engine in two-player games",
       [] {
         TwoPlayers();
         // Player 1's engine level does not matter here; one player without an engine is enough.
         player1.engine = 3;
         player2.engine = 0;
       },
       item_random, Row(0), item_engine},
      {"row 1 armour", [] { player1.armor = 0; }, item_random, Row(1), item_armor},
      {"row 1 armour held", [] {}, item_random, Row(1, {{5, 4}}), item_letter5},
      {"row 2 weapon of player 2 who is out",
       [] {
         TwoPlayers();
         // Being out of play does not exclude a player's record from the equipment check.
         player2.dead = 1;
         player2.weapon = 0;
       },
       item_random, Row(2), item_weapon},
      {"row 2 weapon held", [] {}, item_random, Row(2, {{5, 1}}), item_letter2},
      {"row 3 wings", [] { player1.wings = 0; }, item_random, Row(3), item_wings},
      {"row 3 wings held", [] {}, item_random, Row(3, {{5, 2}}), item_letter3},
      {"row 4 satellite", [] { player1.satellite = 0; }, item_random, Row(4), item_satellite},
      {"row 4 satellite held in two-player games", [] { TwoPlayers(); }, item_random, Row(4, {{5, 0}}),
       item_letter1},
      {"row 5 bombs", [] { player1.bombs = 0; }, item_random, Row(5), item_bombs},
      {"row 5 bombs held gives money, no letter", [] {}, item_random, Row(5), item_money},
      {"row 5 player 2 without bombs",
       [] {
         TwoPlayers();
         player2.bombs = 0;
       },
       item_random, Row(5), item_bombs},
      {"row 6 shields", [] { player1.shield_charges = 0; }, item_random, Row(6), item_shields},
      {"row 6 shields held", [] { player1.shield_level = 0; }, item_random, Row(6), item_money},
      {"row 7", [] {}, item_random, Row(7), item_surprise},
      {"row 8", [] {}, item_random, Row(8), item_turbulence},
      {"row 9", [] {}, item_random, Row(9, {{5, 4}}), item_letter5},
      {"row 10 after level 3", [] { level_no = 4; }, item_random, Row(10), item_laser},
      {"row 10 up to level 3", [] { level_no = 3; }, item_random, Row(10), item_money},
      {"row 11", [] {}, item_random, Row(11), item_turbulence},
      {"row 12", [] {}, item_random, Row(12), item_surprise},
      {"row 13 after level 2", [] { level_no = 3; }, item_random, Row(13), item_pierce},
      {"row 13 up to level 2", [] { level_no = 2; }, item_random, Row(13), item_money},
      {"row 13 while player 2 pierces, one-player game",
       [] {
         // Level 9 is high enough for the pierce item, so the running pierce time alone turns it
         // into money.
         level_no = 9;
         player2.pierce_time = 5;
       },
       item_random, Row(13), item_money},
      {"row 13 while player 1 pierces",
       [] {
         level_no = 9;
         player1.pierce_time = 1;
       },
       item_random, Row(13), item_money},
      {"row 14", [] { level_no = 9; }, item_random, Row(14), item_money},
      {"row 20", [] { level_no = 9; }, item_random, Row(20), item_money},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Setups change these globals, so each case starts again from the same state.
    player1 = player2 = EquippedPlayer();
    two_players = 0;
    game_state = state_menu;
    level_no = 1;
    c.setup();
    // Quarters and halves are exact in binary, so the position can be compared without a
    // tolerance.
    spawn_x = 123.25L;
    spawn_y = -40.5L;
    // Scripted directly before the constructor, so that its draws are the first to use the seed.
    const uint32_t after = Script(c.draws);
    auto item = Make(c.asked);
    EXPECT_EQ(int(item->kind), int(c.kind));
    EXPECT_EQ(platform::RandSeed, after) << "the number of draws differs";
    const int32_t speed_draw = c.draws.back().value;
    // The draw out of 5 gives speeds from 1.1 to 1.5: a draw of 3 gives 4 / 10 + 1 = 1.4.
    EXPECT_EQ(item->fall_speed, static_cast<long double>(speed_draw + 1) / 10 + 1);
    // The picture belongs to the resolved kind, not to the one asked for.
    EXPECT_EQ(item->Image, &item_list->Items[c.kind]);
    EXPECT_EQ(item->Width, 30);
    EXPECT_EQ(item->Height, 30);
    EXPECT_EQ(item->X, 123.25);
    EXPECT_EQ(item->Y, -40.5);
    EXPECT_EQ(item->Z(), 2);
    EXPECT_TRUE(item->PixelTest);
  }
}

TEST_F(ItemsKind, FallsOnACircleThatFollowsScrollPos) {
  struct Step {
    int32_t scroll;
    double dx, dy;  // besides the fall
  };
  // A full turn is 256 units of scroll_pos, with the cosine added to X and the sine to Y: 64 is a
  // quarter turn and gives (0, 1). Negative positions and those past a full turn must wrap, so 256
  // + 64 acts like 64.
  const Step steps[] = {{0, 1, 0}, {64, 0, 1}, {128, -1, 0}, {-64, 0, -1}, {256 + 64, 0, 1}};
  for (const Step& s : steps) {
    spawn_x = 100;
    spawn_y = 200;
    auto item = Make(item_money);
    // Replaces the drawn speed, so that the fall adds exactly 1 to Y.
    item->fall_speed = 1;
    scroll_pos = s.scroll;
    item->MoveSelf(24000);
    EXPECT_NEAR(item->X, 100 + s.dx, 1e-12) << s.scroll;
    EXPECT_NEAR(item->Y, 201 + s.dy, 1e-12) << s.scroll;
  }

  // scroll_pos falls by 2 per tick: one turn in 128 ticks brings X back.
  spawn_x = 300;
  spawn_y = 0;
  auto item = Make(item_money);
  // 19200 is 75 full turns, so the circle starts at angle 0.
  scroll_pos = 19200;
  for (int t = 0; t < 128; ++t, scroll_pos -= 2) item->MoveSelf(24000);
  EXPECT_NEAR(item->X, 300, 1e-9);
  // Over the full turn the sine cancels out as well, leaving only the 128 steps of falling.
  EXPECT_NEAR(item->Y, static_cast<double>(128 * item->fall_speed), 1e-9);
}

TEST_F(ItemsKind, AddsFallAndSineInExtendedPrecision) {
  // Inputs for which one rounding differs both from two roundings and from double arithmetic.
  spawn_x = 0;
  spawn_y = 0.1L;
  Script({{5, 1}});
  auto item = Make(item_money);
  scroll_pos = 2;
  item->MoveSelf(24000);
  const long double dy = item->fall_speed + platform::TableSin(2);
  // Y holds 0.1 already rounded to double. Speed and sine are summed in long double first, and the
  // result is rounded once when it is stored; rounding dy to double on the way could change the
  // last bit.
  EXPECT_EQ(item->Y, static_cast<double>(static_cast<long double>(0.1) + dy));
}

TEST_F(ItemsKind, DiesOnlyBelow650WhereverItDrifts) {
  // Far off to the left, to show that the horizontal position does not end the item.
  spawn_x = -5000;
  spawn_y = 648;
  auto item = Make(item_money);
  item->fall_speed = 1;
  scroll_pos = 0;  // no sine: exactly 1 per tick downwards
  item->MoveSelf(24000);
  item->MoveSelf(24000);
  // 648 plus two steps is exactly 650, which is still alive; the third step reaches 651 and ends
  // it.
  EXPECT_EQ(item->Y, 650);
  EXPECT_FALSE(item->IsDead());
  item->MoveSelf(24000);
  EXPECT_TRUE(item->IsDead());
}

TEST_F(ItemsKind, DrawsPatternAnimFrameAtTheRoundedPosition) {
  struct Case {
    double x, y;
    int px, py;
    uint8_t frame;
  };
  // Halves round to the even neighbour: 100.5 goes to 100 but 101.5 to 102. Other fractions go to
  // the nearest pixel, 60.6 to 61.
  const Case cases[] = {{100.5, 200.5, 100, 200, 3}, {101.5, 201.5, 102, 202, 7}, {50.4, 60.6, 50, 61, 0}};
  for (const Case& c : cases) {
    auto item = Make(item_energy);
    item->X = c.x;
    item->Y = c.y;
    anim_frame = c.frame;
    ClearScreen();
    item->DrawSelf();
    const auto& pic = item_list->Items[item_energy];
    EXPECT_TRUE(Shows(pic, c.frame, c.px, c.py)) << c.x;
    // The following frame must not match, which shows that anim_frame really selects the pattern;
    // the modulo keeps the index within 0 to 7.
    EXPECT_FALSE(Shows(pic, (c.frame + 1) % 8, c.px, c.py)) << c.x;
    // Nothing may be drawn above or to the left of the rounded position, which a picture placed
    // one pixel too early would do.
    EXPECT_TRUE(Untouched(0, 0, 800, c.py));
    EXPECT_TRUE(Untouched(0, 0, c.px, 600));
    item->MarkDead();
  }
}

}  // namespace
