// Picking items up: the effect of every kind on the player who takes it, its sound, the
// surprise, the letters and pills sets, and the energy cap.
#include <functional>
#include <string>

#include "items_fixture.h"
#include "play/escorts.h"
#include "play/explosion.h"
#include "play/item.h"
#include "play/ship.h"
#include "play/text_sprite.h"

using namespace items_test;

namespace {

using Sound = std::pair<int, int>;  // wave, volume offset

// Collect makes an item and hands it straight to form().collect_item, without a collision between
// sprites. The tests then compare the player records, the gain globals and the sounds with what
// the kind should cause. Both ships exist because some effects are placed at the taker's ship.
// Players are numbered 0 and 1 here, while satellites, active_player and the set sounds count from
// 1.
class ItemsPickup : public ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    ship1 = platform::NewSprite<tship>(RootSprite);
    ship1->player = 0;
    ship2 = platform::NewSprite<tship>(RootSprite);
    ship2->player = 1;
    // A position of its own, so that a text placed at the wrong ship is noticed.
    ship2->X = 500;
    ship2->Y = 300;
  }

  // Picks up a fresh item of the kind, with the pick-up's own random draws scripted.
  void Collect(uint8_t kind, uint8_t player, const std::vector<Draw>& draws = {}) {
    spawn_x = 200;
    spawn_y = 100;
    auto item = platform::NewSprite<TItem>(RootSprite, kind);
    // Drops the sounds played so far, so that the test sees only those of the pick-up.
    Sounds();
    // Must follow the constructor, which draws random numbers itself and would use up the script.
    Script(draws);
    form().collect_item(item.get(), player);
    // The item is only marked and stays in the tree, so counts of sprites taken afterwards include
    // it.
    item->MarkDead();
  }

  TPlayerRec& Rec(uint8_t player) { return player == 0 ? player1 : player2; }
  int32_t GainAmount(uint8_t player) { return player == 0 ? gain_amount1 : gain_amount2; }
  uint8_t GainTime(uint8_t player) { return player == 0 ? gain_time1 : gain_time2; }
};

struct EffectCase {
  std::string name;
  uint8_t kind;
  uint8_t two_players, difficulty;
  // Puts the picker in the state the case needs; change is then applied to a copy of that record
  // to get the expected one.
  std::function<void(TPlayerRec&)> before;  // the picker's record before
  std::function<void(TPlayerRec&)> change;  // what the pick-up does to it
  int32_t gain, gain_time;                  // 0, 0: no gain shown
  // Compared as a whole and in order, so an empty list demands silence.
  std::vector<Sound> sounds;
};

void Nothing(TPlayerRec&) {}

TEST_F(ItemsPickup, EveryKindChangesExactlyItsFieldAndPlaysItsWave) {
  // Equipment items set level 1 instead of raising the level, so a player with engine 3 ends up
  // with 1. Money depends on difficulty and on the number of players. The sound of a letter is
  // wave 32 plus the letters held afterwards and that of a pill wave 29 plus the pills held, so a
  // first letter plays 33 and a second pill 31.
  const std::vector<EffectCase> cases = {
      {"money", item_money, 0, 0, Nothing, [](TPlayerRec& r) { r.credit += 150; }, 150, 40, {{wav_money, 0}}},
      {"money, hard", item_money, 0, 2, Nothing, [](TPlayerRec& r) { r.credit += 130; }, 130, 40, {{wav_money, 0}}},
      {"money, two players, medium", item_money, 1, 1, Nothing, [](TPlayerRec& r) { r.credit += 160; }, 160, 40,
       {{wav_money, 0}}},
      {"money, two players, hard", item_money, 1, 2, [](TPlayerRec& r) { r.credit = 7; },
       [](TPlayerRec& r) { r.credit = 147; }, 140, 40, {{wav_money, 0}}},
      {"energy", item_energy, 0, 0, [](TPlayerRec& r) { r.energy = 100; }, [](TPlayerRec& r) { r.energy = 150; }, 0,
       0, {{wav_energy, 0}}},
      {"engine drops a level of 3 to 1", item_engine, 0, 0, [](TPlayerRec& r) { r.engine = 3; },
       [](TPlayerRec& r) { r.engine = 1; }, 0, 0, {{wav_engine, -500}}},
      {"engine from none", item_engine, 1, 0, [](TPlayerRec& r) { r.engine = 0; },
       [](TPlayerRec& r) { r.engine = 1; }, 0, 0, {{wav_engine, -500}}},
      {"armour", item_armor, 0, 0, [](TPlayerRec& r) { r.armor = 2; }, [](TPlayerRec& r) { r.armor = 1; }, 0, 0,
       {{wav_armor, 0}}},
      {"weapon keeps the fire delay", item_weapon, 0, 0,
       [](TPlayerRec& r) {
         r.weapon = 3;
         // The change below leaves this field alone, so the comparison fails if the pick-up resets
         // the delay.
         r.fire_delay = 7;
       },
       [](TPlayerRec& r) { r.weapon = 1; }, 0, 0, {{wav_weapon, 0}}},
      {"wings", item_wings, 0, 0, [](TPlayerRec& r) { r.wings = 2; }, [](TPlayerRec& r) { r.wings = 1; }, 0, 0,
       {{wav_wings, -1000}}},
      {"laser is silent", item_laser, 0, 0, Nothing, [](TPlayerRec& r) { r.xtra_laser = 1; }, 0, 0, {}},
      {"pierce", item_pierce, 0, 0, [](TPlayerRec& r) { r.pierce_time = 3; },
       [](TPlayerRec& r) { r.pierce_time = 1200; }, 0, 0, {{wav_pierce, 0}}},
      {"bombs", item_bombs, 0, 0, [](TPlayerRec& r) { r.bombs = 1; }, [](TPlayerRec& r) { r.bombs = 3; }, 0, 0,
       {{wav_bomb, 0}}},
      {"shields", item_shields, 0, 0,
       [](TPlayerRec& r) {
         r.shield_charges = 0;
         // The item refills the charges but also puts the shield back from level 3 to 1.
         r.shield_level = 3;
       },
       [](TPlayerRec& r) {
         r.shield_charges = 3;
         r.shield_level = 1;
       },
       0, 0, {{wav_shield, 0}}},
      {"satellite held: nothing, no sound", item_satellite, 1, 0, Nothing, Nothing, 0, 0, {}},
      {"turbulence", item_turbulence, 0, 0, Nothing, [](TPlayerRec& r) { r.turbulence_time = 1250; }, 0, 0,
       {{wav_turbulence, 0}}},
      {"first letter", item_letter2, 0, 0, Nothing, [](TPlayerRec& r) { r.letters[1] = 1; }, 0, 0, {{33, 0}}},
      {"third letter", item_letter5, 0, 0,
       [](TPlayerRec& r) {
         r.letters[0] = 1;
         // Two letters are held before, so the new one is the third and plays 32 + 3 = 35.
         r.letters[2] = 1;
       },
       [](TPlayerRec& r) { r.letters[4] = 1; }, 0, 0, {{35, 0}}},
      {"pill of kind 18 fills pills[2]", item_pill1, 0, 0, Nothing, [](TPlayerRec& r) { r.pills[2] = 1; }, 0, 0,
       {{30, 0}}},
      {"pill of kind 19 fills pills[1]", item_pill2, 0, 0, [](TPlayerRec& r) { r.pills[0] = 1; },
       [](TPlayerRec& r) { r.pills[1] = 1; }, 0, 0, {{31, 0}}},
      {"pill of kind 20 fills pills[0]", item_pill3, 0, 0, Nothing, [](TPlayerRec& r) { r.pills[0] = 1; }, 0, 0,
       {{30, 0}}},
      {"small money", item_small_money, 0, 2, Nothing, [](TPlayerRec& r) { r.credit += 20; }, 20, 40,
       {{wav_money, 0}}},
      {"small money, two players", item_small_money, 1, 0, Nothing, [](TPlayerRec& r) { r.credit += 30; }, 30, 40,
       {{wav_money, 0}}},
  };
  for (const EffectCase& c : cases) {
    for (uint8_t player = 0; player < 2; ++player) {
      SCOPED_TRACE(c.name + ", player " + std::to_string(player + 1));
      player1 = player2 = EquippedPlayer();
      // Marker values: a pick-up that shows no gain must leave the 5 and the 9 in place, and the
      // other player's must survive in each case.
      gain_amount1 = gain_amount2 = 5;
      gain_time1 = gain_time2 = 9;
      two_players = c.two_players;
      difficulty = c.difficulty;
      c.before(Rec(player));
      // The order matters: before shapes the record, the copy is taken, and change turns the copy
      // into the expectation before the real pick-up runs.
      TPlayerRec expected = Rec(player);
      c.change(expected);
      const TPlayerRec other = Rec(1 - player);
      const size_t sprites = RootSprite->ChildCount();

      Collect(c.kind, player);
      // Comparing the whole record also catches a change to a field the case does not mention.
      EXPECT_TRUE(Fields(Rec(player)) == Fields(expected));
      EXPECT_TRUE(Fields(Rec(1 - player)) == Fields(other));
      // A gain time of 0 in the case means that no gain is shown, so the marker value is expected.
      EXPECT_EQ(GainAmount(player), c.gain_time ? c.gain : 5);
      EXPECT_EQ(GainTime(player), c.gain_time ? c.gain_time : 9);
      EXPECT_EQ(GainAmount(1 - player), 5);
      EXPECT_EQ(GainTime(1 - player), 9);
      EXPECT_EQ(Sounds(), c.sounds);
      EXPECT_EQ(RootSprite->ChildCount(), sprites + 1) << "only the item itself is new";
    }
  }
}

TEST_F(ItemsPickup, SatelliteItemGivesTheTakerASatellite) {
  for (uint8_t player = 0; player < 2; ++player) {
    SCOPED_TRACE(player);
    // The fixture's record already holds a satellite, and with one held the item does nothing.
    Rec(player).satellite = 0;
    difficulty = 2;
    active_player = 0;
    Collect(item_satellite, player);
    EXPECT_EQ(Rec(player).satellite, 1);
    // The satellite's owner is passed on as 1 or 2, although collect_item itself takes 0 or 1.
    EXPECT_EQ(active_player, player + 1);
    const auto sats = SpritesOf<TSatellite>();
    // The satellite of the first round is still in the tree in the second, so the list grows and
    // the newest is at the back.
    ASSERT_EQ(sats.size(), size_t(player) + 1);
    EXPECT_EQ(sats.back()->owner, player + 1);
    EXPECT_EQ(sats.back()->orbit, 0);
    EXPECT_EQ(sats.back()->energy, 110);
    EXPECT_EQ(Sounds(), (std::vector<Sound>{{wav_satellite, 0}}));
  }
}

TEST_F(ItemsPickup, SurpriseOpensByOneDrawOfFour) {
  two_players = 1;
  struct Case {
    int32_t draw;
    uint8_t player;
  };
  // Draw 0 gives turbulence, 1 big money, 2 energy and 3 damage.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{1, 1}, Case{2, 1}, Case{3, 0}}) {
    SCOPED_TRACE(c.draw * 10 + c.player);
    player1 = player2 = EquippedPlayer();
    // The raised maximum leaves room for the 250 energy of draw 2; with 240 the result would be
    // cut and the amount could not be seen.
    player1.max_energy = player2.max_energy = 400;
    player1.energy = player2.energy = 100;
    const TPlayerRec other = Rec(1 - c.player);
    spawn_x = 200;
    spawn_y = 100;
    auto item = platform::NewSprite<TItem>(RootSprite, uint8_t(item_surprise));
    // Moved away from the spawn point, so that the explosion's place shows whether it was taken
    // from the item or from the old spawn values.
    item->X = 210.5;
    item->Y = 90;
    Sounds();
    const size_t texts = SpritesOf<TText>().size(), blasts = SpritesOf<texplosion>().size();
    const uint32_t after = Script({{4, c.draw}});
    form().collect_item(item.get(), c.player);
    item->MarkDead();
    if (c.draw != 3) {
      EXPECT_EQ(platform::RandSeed, after);  // the debris of the damage draw their own
    }

    const TPlayerRec& r = Rec(c.player);
    EXPECT_TRUE(Fields(Rec(1 - c.player)) == Fields(other));
    switch (c.draw) {
      case 0:
        EXPECT_EQ(r.turbulence_time, 1250);
        EXPECT_EQ(Sounds(), (std::vector<Sound>{{wav_turbulence, 0}}));
        break;
      case 1: {
        EXPECT_EQ(r.credit, 600);
        EXPECT_EQ(c.player == 0 ? gain_amount1 : gain_amount2, 600);
        EXPECT_EQ(c.player == 0 ? gain_time1 : gain_time2, 50);
        EXPECT_EQ(Sounds(), (std::vector<Sound>{{wav_money, 0}}));
        const auto all = SpritesOf<TText>();
        ASSERT_EQ(all.size(), texts + 1);
        const TText* t = all.back();
        const tship& ship = c.player == 0 ? *ship1 : *ship2;
        EXPECT_EQ(t->text, "$");
        // The text starts at the taker's ship and rises, since vy is negative.
        EXPECT_EQ(t->X, ship.X);  // the ship, not the item
        EXPECT_EQ(t->Y, ship.Y);
        EXPECT_EQ(t->vx, 0);
        EXPECT_EQ(t->vy, -5);
        EXPECT_EQ(t->age, 280);
        break;
      }
      case 2:
        EXPECT_EQ(r.energy, 350);
        EXPECT_EQ(Sounds(), (std::vector<Sound>{{wav_energy, 0}}));
        break;
      case 3: {
        // The damage is 60: 100 - 60 = 40.
        EXPECT_EQ(r.energy, 40);
        // The huge explosion at the item: its picture and debris are placed from the item.
        EXPECT_EQ(spawn_x, 210.5L - 38);
        EXPECT_EQ(spawn_y, 90.0L + 25);
        EXPECT_EQ(SpritesOf<texplosion>().size(), blasts + 1);
        const auto s = Sounds();
        ASSERT_FALSE(s.empty());
        // The explosion may add sounds of its own, so only the last one is fixed.
        EXPECT_EQ(s.back(), Sound(wav_hit, 0));
        break;
      }
    }
  }
}

TEST_F(ItemsPickup, SurpriseOnASingleOneGivesTheOnePlayerAmount) {
  // A draw of 1 is big money, which pays 500 with one player and 600 with two.
  Collect(item_surprise, 0, {{4, 1}});
  EXPECT_EQ(player1.credit, 500);
}

TEST_F(ItemsPickup, ASurpriseTouchedByBothShipsGivesBothTheSameOutcome) {
  two_players = 1;
  player1 = player2 = EquippedPlayer();
  player1.credit = player2.credit = 0;
  spawn_x = 200;
  spawn_y = 100;
  auto item = platform::NewSprite<TItem>(RootSprite, uint8_t(item_surprise));
  const uint32_t after = Script({{4, 1}});  // big money
  form().collect_item(item.get(), 0);
  // The first call has replaced the item's kind with big money, so the second finds a settled kind
  // and pays the same without a draw.
  form().collect_item(item.get(), 1);  // the same tick, before the dead pass
  EXPECT_EQ(item->kind, item_big_money);
  EXPECT_EQ(player1.credit, 600);
  EXPECT_EQ(player2.credit, 600);
  EXPECT_EQ(platform::RandSeed, after) << "the second pick-up draws nothing";
}

TEST_F(ItemsPickup, DamageCanTakeEnergyBelowZero) {
  player1.energy = 30;
  Collect(item_surprise, 0, {{4, 3}});
  // 30 - 60 is kept as -30. The pick-up neither stops at zero nor marks the player as dead.
  EXPECT_EQ(player1.energy, -30);
  EXPECT_EQ(player1.dead, 0);
}

TEST_F(ItemsPickup, FiveLettersCashInAfterTheFifthLettersWave) {
  for (uint8_t player = 0; player < 2; ++player) {
    SCOPED_TRACE(player);
    player1 = player2 = EquippedPlayer();
    TPlayerRec& r = Rec(player);
    // Only index 2 is missing, which is the one letter 3 fills.
    r.letters = {1, 1, 0, 1, 1};
    r.energy = 12;
    r.credit = 100;
    r.score = 7;
    const TPlayerRec other = Rec(1 - player);
    Collect(item_letter3, player);
    // Wave 37 is 32 + 5, so the letters are counted before the set is cleared; counting afterwards
    // would give 32.
    EXPECT_EQ(Sounds(), (std::vector<Sound>{{37, 0}}));
    // The bonus adds 2000 credit and 5000 score to what the player had, and fills the energy up to
    // the maximum.
    EXPECT_EQ(r.credit, 2100);
    EXPECT_EQ(r.score, 5007);
    EXPECT_EQ(r.energy, 240);
    // An emptied set keeps the next pick-up from paying the bonus again.
    EXPECT_EQ(r.letters, (std::array<uint8_t, 5>{}));
    EXPECT_EQ(GainAmount(player), 2000);
    EXPECT_EQ(GainTime(player), 50);
    EXPECT_TRUE(Fields(Rec(1 - player)) == Fields(other));
  }
}

TEST_F(ItemsPickup, ThreePillsPromoteAfterTheThirdPillsWave) {
  struct Case {
    uint8_t player, rank, promoted;
  };
  // Rank 6 is the highest: 5 rises to 6 and 6 stays, but credit, score and energy are still given.
  for (const Case& c : {Case{0, 0, 1}, Case{1, 5, 6}, Case{0, 6, 6}, Case{1, 6, 6}}) {
    SCOPED_TRACE(c.player * 10 + c.rank);
    player1 = player2 = EquippedPlayer();
    TPlayerRec& r = Rec(c.player);
    // Pill 2 fills the gap at index 1 and completes the set.
    r.pills = {1, 0, 1};
    r.rank = c.rank;
    r.energy = 1;
    r.credit = 10;
    r.score = 20;
    const TPlayerRec other = Rec(1 - c.player);
    Collect(item_pill2, c.player);
    // Counted before the set is emptied, as with the letters: 29 + 3 = 32.
    EXPECT_EQ(Sounds(), (std::vector<Sound>{{32, 0}}));
    EXPECT_EQ(r.rank, c.promoted);
    EXPECT_EQ(r.credit, 510);
    EXPECT_EQ(r.score, 1020);
    EXPECT_EQ(r.energy, 240);
    EXPECT_EQ(r.pills, (std::array<uint8_t, 3>{}));
    EXPECT_EQ(GainAmount(c.player), 500);
    EXPECT_EQ(GainTime(c.player), 50);
    EXPECT_TRUE(Fields(Rec(1 - c.player)) == Fields(other));
  }
}

TEST_F(ItemsPickup, BothSetsAreCheckedForBothPlayersWhoeverPicks) {
  // Player 2 holds full sets (as a continued game may); player 1's money pick-up cashes them in.
  player2.letters = {1, 1, 1, 1, 1};
  player2.pills = {1, 1, 1};
  // The kind picked up has nothing to do with the sets, and the taker is not the one who holds
  // them.
  Collect(item_money, 0);
  EXPECT_EQ(player1.credit, 150);
  EXPECT_EQ(gain_amount1, 150);
  // 2000 for the letters plus 500 for the pills; the score gets 5000 plus 1000 in the same way.
  EXPECT_EQ(player2.credit, 2500);
  EXPECT_EQ(player2.score, 6000);
  EXPECT_EQ(player2.rank, 1);
  EXPECT_EQ(gain_amount2, 500);  // the promotion comes after the bonus
  EXPECT_EQ(gain_time2, 50);
}

TEST_F(ItemsPickup, ALetterAlreadyHeldPlaysTheSameWaveAgain) {
  player2.letters = {1, 0, 1, 0, 0};
  const TPlayerRec before = player2;
  for (int i = 0; i < 2; ++i) {
    Collect(item_letter3, 1);
    // The wave depends on how many letters are held after the pick-up, not on how many were added:
    // two held gives 32 + 2 = 34 both times, and the record does not change.
    EXPECT_EQ(Sounds(), (std::vector<Sound>{{34, 0}}));
    EXPECT_TRUE(Fields(player2) == Fields(before));
  }
  player1.pills = {0, 1, 0};
  Collect(item_pill2, 0);
  EXPECT_EQ(Sounds(), (std::vector<Sound>{{30, 0}}));
}

TEST_F(ItemsPickup, EnergyOfTheTakerIsCutToItsMaximumAfterEveryPickup) {
  struct Case {
    uint8_t kind;
    int32_t energy, max;
  };
  // The cut applies to kinds that give no energy too: money brings 300 down to 240. For the energy
  // item the 50 is added first, so 220 becomes 270 and is then cut to 240.
  for (const Case& c : {Case{item_energy, 240, 240}, Case{item_energy, 220, 240}, Case{item_money, 300, 240},
                        Case{item_laser, 241, 240}, Case{item_letter1, 500, 100}}) {
    SCOPED_TRACE(int(c.kind));
    player1 = player2 = EquippedPlayer();
    player1.energy = c.energy;
    player1.max_energy = c.max;
    // Above its maximum on purpose: only the taker's energy is cut.
    player2.energy = 300;  // the other player's is not touched
    Collect(c.kind, 0);
    EXPECT_EQ(player1.energy, c.max);
    EXPECT_EQ(player2.energy, 300);
  }
}

TEST_F(ItemsPickup, InThePlayDemoThePilotLooksForANewTarget) {
  pilot_has_target = 1;
  // Outside the demo state the pick-up leaves the pilot's target alone.
  Collect(item_laser, 0);
  EXPECT_EQ(pilot_has_target, 1);
  // In this state the same pick-up clears the flag.
  game_state = state_demo2;
  Collect(item_laser, 0);
  EXPECT_EQ(pilot_has_target, 0);
}

TEST_F(ItemsPickup, SetSoundsCountThePlayerGivenOneForPlayer1) {
  // The two records hold different numbers of letters and pills, so each wave tells which record
  // was counted.
  player1.letters = {1, 0, 0, 0, 0};
  player2.letters = {1, 1, 1, 0, 1};
  player1.pills = {0, 0, 0};
  player2.pills = {1, 1, 0};
  struct Case {
    uint8_t player;
    int letter_wave, pill_wave;
  };
  // Only the value 1 selects player 1. Everything else tried here, including 0 and 255, counts
  // player 2, so passing collect_item's zero-based number would pick the wrong record.
  for (const Case& c : {Case{1, 33, 29}, Case{2, 36, 31}, Case{0, 36, 31}, Case{255, 36, 31}}) {
    form().letter_sound(c.player);
    form().pill_sound(c.player);
    EXPECT_EQ(Sounds(), (std::vector<Sound>{{c.letter_wave, 0}, {c.pill_wave, 0}})) << int(c.player);
  }
}

}  // namespace
