// The game started headless with an empty sprite tree, and small helpers to place shots, ships
// and enemies and to replay the random generator.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "frame/globals.h"
#include "game_fixture.h"
#include "random_script.h"
#include "platform/random.h"
#include "platform/sprite_engine.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"

namespace shots_test {

constexpr int kStep = 24000;  // the step count of the play screens

// The numbers the generator will give next, drawn from a copy of its seed.
class Replay {
 public:
  Replay() : seed_(platform::RandSeed) {}
  int32_t Below(int32_t n) { return test::rng::Draw(seed_, n); }
  uint32_t seed() const { return seed_; }

 private:
  uint32_t seed_;
};

class Field : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData();
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    RootSprite->FreeChildren();
    // Which sound item each recorded handle stands for.
    for (int i = 0; i < wave_list->Items.Count(); ++i) {
      wave_list->Items[i].PlayWave(false);
      wav_of_handle_[host.audio.plays.back().handle] = i;
    }
    host.audio.plays.clear();
    level_no = 1;
    difficulty = 0;
  }

  static std::shared_ptr<tgeschoss> Shot(uint8_t kind, long double x, long double y, uint8_t owner,
                                         long double vx = 0, long double vy = 0) {
    auto s = platform::NewSprite<tgeschoss>(RootSprite, kind, x, y, owner);
    s->vx = vx;
    s->vy = vy;
    return s;
  }

  // The ship of player 1 or 2, in play at (x, y).
  static std::shared_ptr<tship> Ship(int player, double x, double y) {
    auto s = platform::NewSprite<tship>(RootSprite);
    s->player = static_cast<uint8_t>(player - 1);
    s->X = x;
    s->Y = y;
    (player == 1 ? ship1 : ship2) = s;
    (player == 1 ? player1 : player2).dead = 0;
    if (player == 2) two_players = 1;
    return s;
  }

  // An enemy of kind k at (x, y), as the spawn parameters create it.
  static std::shared_ptr<tmonster> Enemy(uint8_t k, long double x, long double y) {
    spawn_kind = k;
    spawn_wave = 0;
    spawn_x = x;
    spawn_y = y;
    return platform::NewSprite<tmonster>(RootSprite);
  }

  template <class T>
  static int Count() {
    int n = 0;
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (dynamic_cast<T*>(RootSprite->ChildAt(i))) ++n;
    return n;
  }

  int Plays(int wav) const {
    int n = 0;
    for (const auto& p : host.audio.plays)
      if (wav_of_handle_.at(p.handle) == wav) ++n;
    return n;
  }

 private:
  std::map<int, int> wav_of_handle_;
};

}  // namespace shots_test
