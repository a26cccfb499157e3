// An enemy's death: the count, its drops, the wave and swarm bookkeeping and its explosions.
// It runs again in full for every further hit before the dead pass frees the enemy.
#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/item.h"
#include "play/monster.h"

namespace {

void Drop(uint8_t item_kind) { platform::NewSprite<TItem>(RootSprite, item_kind); }

}  // namespace

void tmonster::check_dead() {
  // Also on a hit that leaves the enemy alive.
  spawn_x = X;
  spawn_y = Y;
  if (energy > 0) return;

  spawn_kind = kind;
  MarkDead();
  enemies_shot += 1;

  // Drops at the enemy's own position (spawn_x, spawn_y as set above).
  const bool wide = kind >= 80 && kind <= 90;
  if (wide) {
    const bool pill = two_players || platform::RandomBelow(3) < 2;
    if (pill) {
      const int32_t which = platform::RandomBelow(3);
      Drop(static_cast<uint8_t>(item_pill1 + which));
    }
  }
  if (platform::RandomBelow(level_no + 35) == 0) Drop(item_random);
  spawn_wave = wave;
  if (wave > 0 && Form1->wave_over(wave)) {
    Drop(item_random);
    waves_cleared += 1;
  }

  Form1->make_explosion(explosion_normal, X, Y);
  if (kind == 0 || kind == 10 || kind == 59 || kind == 61)
    Form1->make_explosion(explosion_big, X, static_cast<long double>(Y) + 60);
  if (wide) Form1->make_explosion(explosion_big, static_cast<long double>(X) + 60, Y);

  if (game_state == state_bonus2) bonus_kills += 1;

  // From here on the drops lie where the last explosion left spawn_x and spawn_y.
  if (kind == monster_swarm_a) {
    swarm_a_to_kill -= 1;
    swarm_a_alive -= 1;
    if (swarm_a_to_kill == 0) Drop(item_random);
  }
  if (kind == monster_swarm_b) {
    swarm_b_to_kill -= 1;
    swarm_b_alive -= 1;
    if (swarm_b_to_kill == 0) Drop(item_random);
  }
  if (kind == monster_thief) {
    const int count = two_players ? 3 : 2;
    for (int i = 0; i < count; ++i) {
      spawn_x = static_cast<long double>(X) + platform::RandomBelow(120);
      Drop(item_money);
    }
  }
}
