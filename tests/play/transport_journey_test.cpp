// Bonus level 3 played headless through the real tick by scripted keys: the mission choice, the
// overlay, the level with the triggers and the transporter's climb, the superbonus overlay and
// the mission choice again, with frames for a person to look at.
#include <gtest/gtest.h>

#include <cmath>

#include "play/monster.h"
#include "transport_fixture.h"

using namespace transport_test;

namespace {

constexpr uint8_t kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kSpace = 32;

class TransportJourney : public Bonus3 {
 protected:
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    RunTicks(1);
    host.Key(vk, false);
    RunTicks(1);
  }
  // Holds the arrow keys that bring ship 1's top-left towards (x, y), and fire.
  void Steer(double x, double y) {
    host.keys.ReleaseAll();
    host.Key(kSpace, true);
    if (!ship1) return;
    if (ship1->X < x - 3) host.Key(kRight, true);
    if (ship1->X > x + 3) host.Key(kLeft, true);
    if (ship1->Y < y - 3) host.Key(kDown, true);
    if (ship1->Y > y + 3) host.Key(kUp, true);
  }
  // The ship's top-left that puts it on a trigger.
  static void OnTrigger(uint8_t kind, double& x, double& y) {
    const tbutton* b = Trigger(kind);
    x = b->X + 25 - ship1->Width / 2.0;
    y = std::min(b->Y + 25 - ship1->Height / 2.0, 520.0);
  }
  void Tick() {
    RunTicks(1);
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }
};

}  // namespace

TEST_F(TransportJourney, FromTheChoiceThroughTheTriggersAndTheClimbToTheSuperbonus) {
  two_players = 0;
  form().Game_Start();
  space_area = 5;
  earth_area = 2;
  in_space = 1;
  level_no = 5;
  bonus_offer = 1;
  choice_pos = 0;
  game_state = state_choose;
  intro_timer = 0;
  // A ship that shoots well enough to guard the transporter.
  player1.weapon = 3;
  player1.autofire = 1;
  player1.engine = player1.wings = 3;
  player1.credit = 100;
  RunTicks(3);
  Tap(kRight);
  Tap(kRight);
  SaveFrame("transport_1_choice");
  host.Key(kEnter, true);
  RunTicks(1);
  host.Key(kEnter, false);
  ASSERT_EQ(game_state, state_bonus3);
  ASSERT_EQ(All<tbutton>().size(), 2u);
  RunTicks(75);
  SaveFrame("transport_2_overlay");
  while (intro_timer > 0) Tick();
  EXPECT_EQ(screen_timer, 2000);

  // On the right trigger until the transporter has come (its arrival resets the steering) and
  // has drifted right for a while at full steering, then on the left one back to 0.
  double x = 0, y = 0;
  bool saved_pressed = false;
  int full = 0;
  for (int t = 0; t < 400 && full < 40; ++t) {
    OnTrigger(1, x, y);
    Steer(x, y);
    Tick();
    if (steering == 3 && !All<ttransporter>().empty() && ++full == 40) SaveFrame("transport_4_full_right");
    if (const tbutton* b = Trigger(1); b && b->pressed && !saved_pressed) {
      SaveFrame("transport_3_right_trigger");
      saved_pressed = true;
    }
  }
  ASSERT_EQ(full, 40);
  EXPECT_TRUE(saved_pressed);
  for (int t = 0; t < 400 && steering > 0; ++t) {
    OnTrigger(0, x, y);
    Steer(x, y);
    Tick();
  }
  ASSERT_EQ(steering, 0);
  ASSERT_EQ(All<ttransporter>().size(), 1u);
  EXPECT_GE(All<ttransporter>()[0]->X, 400) << "full right steering moved it a pixel a tick";
  SaveFrame("transport_5_steered_back");

  // Guard: above the transporter, under the lowest enemy near its path.
  bool saved_climb = false;
  int32_t last_energy = 60, credit = 0, score = 0;
  for (int t = 0; t < 3000 && game_state == state_bonus3; ++t) {
    const auto transporters = All<ttransporter>();
    if (transporters.empty()) break;
    const ttransporter& tr = *transporters[0];
    last_energy = tr.energy;
    double aim = tr.X, lowest = -1000;
    for (tmonster* m : All<tmonster>()) {
      if (m->IsDead() || m->Y < -60 || m->Y > tr.Y) continue;
      if (std::abs(m->X - tr.X) < 200 && m->Y > lowest) {
        lowest = m->Y;
        aim = m->X;
      }
    }
    Steer(aim, std::max(0.0, std::min(tr.Y - 200, 520.0)));
    player1.energy = player1.max_energy;  // the pilot is not what this journey tests
    credit = player1.credit;
    score = player1.score;
    Tick();
    if (!saved_climb && screen_timer == 1000) {
      SaveFrame("transport_6_climb");
      saved_climb = true;
    }
  }
  host.keys.ReleaseAll();
  ASSERT_EQ(game_state, state_choose) << "screen_timer " << screen_timer << ", energy " << last_energy;
  EXPECT_EQ(superbonus, 1) << "it arrived, with energy " << last_energy;
  EXPECT_EQ(screen_timer, 99) << "on the tick whose bonus time reads 1";
  // Kills on the last tick may add a little.
  EXPECT_GE(player1.credit, credit + 500);
  EXPECT_LT(player1.credit, credit + 600);
  EXPECT_GE(player1.score, score + 2000);
  EXPECT_EQ(bonus_offer, 0);
  EXPECT_EQ(prev_state, state_bonus3);
  EXPECT_EQ(intro_timer, 150);
  RunTicks(60);
  SaveFrame("transport_7_superbonus");
  while (intro_timer > 0) Tick();
  RunTicks(2);
  SaveFrame("transport_8_choice_again");
  EXPECT_EQ(game_state, state_choose);
  EXPECT_EQ(choice_pos, 2) << "on the bonus column, now closed";
  EXPECT_EQ(level_no, 5);
}
