// Both bonus levels played headless through the real tick by a scripted pilot: chosen in the
// mission room, through the overlay, flown to their end and back through the overlay to the
// mission room, with frames of each stage for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bonus_fixture.h"

using namespace bonus_test;

namespace {

class Journey : public BonusFixture {
 protected:
  // The clock the level seeds its generator from: the milliseconds of the host.
  void Tick() {
    host.clock_seed = static_cast<uint32_t>(host.now_ms);
    RunTicks(1);
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    Tick();
    host.Key(vk, false);
  }
  // Runs the overlay that has just begun, saving its middle frame, then the screen's first tick.
  void Overlay(const std::string& frame) {
    ASSERT_EQ(intro_timer, 150);
    for (int t = 0; t < 150; ++t) {
      Tick();
      if (t == 75) SaveFrame(frame);
    }
    ASSERT_EQ(intro_timer, 0);
  }

  struct Threat {
    double x, y, w, h, vx, vy;
  };
  // Whatever can end the level by contact, with the velocity it had over the last tick.
  std::vector<Threat> Threats() {
    std::vector<Threat> out;
    std::map<const void*, std::pair<double, double>> now;
    for (int i = 0; i < RootSprite->ChildCount(); ++i) {
      platform::TSprite* s = RootSprite->ChildAt(i);
      auto* m = dynamic_cast<tmonster*>(s);
      auto* shot = dynamic_cast<tgeschoss*>(s);
      if (s->IsDead() || !(m || (shot && shot->owner == 0))) continue;
      auto* img = static_cast<platform::TImageSprite*>(s);
      now[s] = {img->X, img->Y};
      double vx = 0, vy = 4;
      if (auto it = last_.find(s); it != last_.end()) {
        vx = img->X - it->second.first;
        vy = img->Y - it->second.second;
      }
      out.push_back({img->X, img->Y, double(img->Width), double(img->Height), vx, vy});
    }
    last_ = now;
    return out;
  }

  // Steers player 1 by a field of danger: every threat repels the ship the more the nearer it
  // will be over the next ticks, the walls repel it too, and `goal_x` draws it a little. The
  // keys are read at the end of the coming tick, so the ship's next step still follows the keys
  // held now.
  void Steer(bool vertical, double goal_x, double pull) {
    for (uint8_t key : {kLeft, kRight, kUp, kDown}) host.Key(key, false);
    const std::vector<Threat> threats = Threats();
    const double sw = ship1->Width, sh = ship1->Height;
    const double v = 1.3 * std::min(player1.engine, player1.wings) + 3;
    const int dy_max = vertical ? 1 : 0;
    double best = 1e18;
    int best_dx = 0, best_dy = 0;
    for (int dy = -dy_max; dy <= dy_max; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        double danger = 0;
        double x = std::clamp(ship1->X + v * dx_, 0.0, 720.0), y = std::clamp(ship1->Y + v * dy_, 0.0, 520.0);
        for (int k = 2; k <= 12; ++k) {
          x = std::clamp(x + v * dx, 0.0, 720.0);
          y = std::clamp(y + v * dy, 0.0, 520.0);
          for (const Threat& t : threats) {
            const double tx = t.x + t.vx * k, ty = t.y + t.vy * k;
            const double gx = std::max({0.0, tx - (x + sw), x - (tx + t.w)});
            const double gy = std::max({0.0, ty - (y + sh), y - (ty + t.h)});
            danger += 1e4 / ((std::hypot(gx, gy) + 5) * (std::hypot(gx, gy) + 5)) / k;
          }
          const double wx = std::min(x, 720 - x) + 20, wy = std::min(y, 520 - y) + 20;
          danger += 5e3 * (1 / (wx * wx) + 1 / (wy * wy)) / k;
        }
        danger += pull * (std::abs(x - goal_x) + std::abs(y - 380) / 2);
        if (danger < best) {
          best = danger;
          best_dx = dx;
          best_dy = dy;
        }
      }
    }
    dx_ = best_dx;
    dy_ = best_dy;
    if (best_dx < 0) host.Key(kLeft, true);
    if (best_dx > 0) host.Key(kRight, true);
    if (best_dy < 0) host.Key(kUp, true);
    if (best_dy > 0) host.Key(kDown, true);
  }

  std::map<const void*, std::pair<double, double>> last_;
  int dx_ = 0, dy_ = 0;  // the move of the keys held now
};

// The x of the nearest money item, or the middle.
double MoneyX() {
  double best_y = -1e9, x = 360;
  for (int i = 0; i < RootSprite->ChildCount(); ++i) {
    auto* item = dynamic_cast<TItem*>(RootSprite->ChildAt(i));
    if (item && !item->IsDead() && item->Y < 500 && item->Y > best_y) {
      best_y = item->Y;
      x = item->X;
    }
  }
  return x;
}

// The x under the lowest enemy still above the ship, or the middle.
double PreyX() {
  double best_y = -1e9, x = 360;
  for (int i = 0; i < RootSprite->ChildCount(); ++i) {
    auto* m = dynamic_cast<tmonster*>(RootSprite->ChildAt(i));
    if (m && !m->IsDead() && m->Y > -60 && m->Y < 300 && m->Y > best_y) {
      best_y = m->Y;
      x = m->X + m->Width / 2.0 - 40;
    }
  }
  return x;
}

}  // namespace

TEST_F(Journey, BonusLevelOneFromTheMissionRoomToItsEndAndBack) {
  EnterChoice(3);
  // A veteran's ship, quick enough to keep away from the enemies that home on it.
  player1.engine = player1.wings = 3;
  Tick();
  Tap(kEnter);
  ASSERT_EQ(game_state, state_bonus1);
  Overlay("bonus1_1_overlay");
  EXPECT_EQ(screen_timer, 1350) << "the overlay counted the level's time down";

  int ticks = 0, money = 0;
  int32_t credit = player1.credit, score = player1.score;
  while (game_state == state_bonus1 && ticks < 2000) {
    credit = player1.credit;
    score = player1.score;
    Steer(true, MoneyX(), 0.001);
    Tick();
    ++ticks;
    if (game_state == state_bonus1 && player1.credit > credit) ++money;
    if (ticks == 400 || ticks == 900) SaveFrame("bonus1_2_level_" + std::to_string(ticks));
  }
  host.keys.ReleaseAll();
  ASSERT_EQ(game_state, state_choose);
  EXPECT_EQ(prev_state, state_bonus1);
  EXPECT_EQ(bonus_offer, 0);
  EXPECT_EQ(bonus_lost, 1);
  const bool won = superbonus == 1;
  if (won) {
    EXPECT_EQ(ticks, 1350) << "won when the countdown ran out";
    EXPECT_EQ(player1.score, score + 2000);
    EXPECT_GE(player1.credit, credit + 500) << "the superbonus on top of a last pick-up";
  } else {
    EXPECT_EQ(player1.score, score) << "no superbonus";
  }
  std::cout << (won ? "won the superbonus" : "lost by contact") << " after " << ticks << " ticks, "
            << money << " pick-ups, credit " << player1.credit << "\n";

  Overlay(won ? "bonus1_3_superbonus" : "bonus1_3_no_superbonus");
  Tick();
  EXPECT_EQ(game_state, state_choose);
  SaveFrame("bonus1_4_mission_room");
}

TEST_F(Journey, BonusLevelTwoFromTheMissionRoomToItsEndAndBack) {
  EnterChoice(4);
  player1.autofire = 1;  // a held fire key keeps firing
  player1.weapon = 1;
  Tick();
  Tap(kEnter);
  ASSERT_EQ(game_state, state_bonus2);
  Overlay("bonus2_1_overlay");
  EXPECT_EQ(screen_timer, 2850);

  int ticks = 0;
  int32_t credit = 0, kills = 0;
  host.Key(kSpace, true);
  while (game_state == state_bonus2 && ticks < 4000) {
    credit = player1.credit;
    kills = bonus_kills;
    Steer(false, PreyX(), 0.03);
    Tick();
    ++ticks;
    if (ticks == 300 || ticks == 1000) SaveFrame("bonus2_2_level_" + std::to_string(ticks));
  }
  host.keys.ReleaseAll();
  ASSERT_EQ(game_state, state_choose);
  EXPECT_EQ(prev_state, state_bonus2);
  EXPECT_EQ(bonus_offer, 0);
  EXPECT_GT(bonus_kills, 0);
  EXPECT_GE(bonus_spawned, bonus_kills);
  // The end pays 10 per kill on top of what the kills of the last tick earned themselves.
  if (bonus_kills == kills) EXPECT_EQ(player1.credit, credit + 10 * bonus_kills);
  else EXPECT_GE(player1.credit, credit + 10 * bonus_kills) << "a ramming kill earns nothing itself";
  std::cout << (bonus_lost ? "ended by contact" : "ended by the countdown") << " after " << ticks << " ticks: "
            << bonus_kills << " of " << int(bonus_spawned) << " shot, credit " << player1.credit << "\n";

  Overlay("bonus2_3_kills");
  Tick();
  EXPECT_EQ(game_state, state_choose);
  SaveFrame("bonus2_4_mission_room");
}
