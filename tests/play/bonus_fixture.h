// The game started headless for the bonus-level tests: a bonus level chosen in the mission room
// as a player would choose it, helpers to find the sprites a tick created, and the keys.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "random_script.h"
#include "platform/random.h"
#include "play/item.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"

namespace bonus_test {

using test::rng::Draw;

constexpr uint8_t kEnter = 13, kEscape = 27, kPause = 'P', kLeft = 37, kRight = 39, kUp = 38, kDown = 40,
                  kSpace = 32;

class BonusFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData();
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }

  // A new game in the mission room with the bonus column on offer and selected, at `level` space
  // missions (which chooses the kind: level mod 3 = 0 is bonus level 1, 1 is bonus level 2).
  void EnterChoice(uint8_t level, uint8_t two = 0) {
    two_players = two;
    form().Game_Start();
    space_area = level;
    earth_area = 2;
    in_space = 1;
    level_no = level;
    prev_state = state_store;
    bonus_offer = 1;
    choice_pos = 2;
    game_state = state_choose;
    intro_timer = 0;
  }

  // The bonus level chosen in the mission room, its overlay skipped.
  void Start(uint8_t state, uint8_t level, uint8_t two = 0) {
    EnterChoice(level, two);
    host.Key(kEnter, true);
    host.Key(kEnter, false);
    form().Game_choose();
    ASSERT_EQ(game_state, state);
    intro_timer = 0;
    host.keys.ReleaseAll();
    form().DXInput3.ClearStates();
    // What the choice queued dead would still take its last step in the level's first tick.
    form().DXSpriteEngine.Engine.FreeDeadSprites();
  }
  // One tick of the level's handler as the timer would run it: the timer itself does not run
  // while the display is not initialised.
  void Handler() {
    tick_count += 1;
    if (game_state == state_bonus1) form().game_bonus();
    else form().game_bonus2();
  }

  // The sprites of class T under the root that are not queued dead, in creation order.
  template <class T>
  static std::vector<T*> Live() {
    std::vector<T*> out;
    for (int i = 0; i < RootSprite->ChildCount(); ++i) {
      auto* s = dynamic_cast<T*>(RootSprite->ChildAt(i));
      if (s && !s->IsDead()) out.push_back(s);
    }
    return out;
  }
  // Enemies created in the last tick: they have not moved yet.
  static std::vector<tmonster*> NewMonsters() {
    std::vector<tmonster*> out;
    for (tmonster* m : Live<tmonster>())
      if (m->age == 0) out.push_back(m);
    return out;
  }
  static bool AllDead() {
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (!RootSprite->ChildAt(i)->IsDead()) return false;
    return true;
  }

  // An enemy of `kind` placed by the test.
  static std::shared_ptr<tmonster> Monster(int32_t kind, long double x, long double y) {
    spawn_kind = kind;
    spawn_x = x;
    spawn_y = y;
    return platform::NewSprite<tmonster>(RootSprite);
  }

  // How often sound `index` has been played so far.
  int Plays(int index) {
    form().play_wav(index, 0);
    const int handle = host.audio.plays.back().handle;
    host.audio.plays.pop_back();
    int n = 0;
    for (const auto& p : host.audio.plays) n += p.handle == handle;
    return n;
  }
};

}  // namespace bonus_test
