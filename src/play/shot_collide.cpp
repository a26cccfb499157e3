// What a player's shot does to the enemies and the boss it meets, and the kill award.
#include "frame/form.h"
#include "frame/globals.h"
#include "play/boss.h"
#include "play/monster.h"
#include "play/shot.h"

namespace {

// A shot of these kinds stays in flight after a hit, so one shot can damage several targets.
bool Pierces(uint8_t kind) { return kind == shot_bomb || kind == shot_laser || kind == shot_pierce; }

}  // namespace

// Score rises with difficulty, credit does not: a value of 52 at difficulty 2 gives 52 + 16 = 68
// score and 52 / 5 = 10 credit, remainder dropped.
void kill_award(uint8_t owner, uint8_t k) {
  const int32_t value = monster_table.at(k).score_value;
  if (owner == 1) {
    gain_time1 = 40;
    gain_amount1 = value / 5;
    player1.score += value + 8 * difficulty;
    player1.credit += gain_amount1;
  } else {
    gain_time2 = 40;
    gain_amount2 = value / 5;
    player2.score += value + 8 * difficulty;
    player2.credit += gain_amount2;
  }
}

void tgeschoss::CollideWith(platform::TSprite* Other, bool&) {
  if (owner != 1 && owner != 2) return;  // an enemy shot's hits are the target's business
  if (auto* enemy = dynamic_cast<tmonster*>(Other)) {
    Form1->make_explosion(explosion_tiny, static_cast<long double>(X) - 10, static_cast<long double>(Y) - 20);
    enemy->energy -= damage;
    enemy->check_dead();
    if (!Pierces(kind)) MarkDead();
    // Tested after the damage is taken off, so a hit that leaves energy above 0 pays nothing.
    if (enemy->energy <= 0) kill_award(owner, enemy->kind);
  } else if (auto* boss = dynamic_cast<tboss*>(Other)) {
    boss->energy -= damage;
    // A boss hit pays score whatever its damage, 6 points at difficulty 2, and no credit.
    if (owner == 1) player1.score += 2 * (difficulty + 1);
    else player2.score += 2 * (difficulty + 1);
    Form1->make_explosion(explosion_tiny, X, Y);
    boss->check_dead();
    if (!Pierces(kind)) MarkDead();
  }
}
