// What the escorts do to what they meet, and their loss when their energy runs out. Both kinds
// soak up enemy shots and ram enemies and the boss in the same way.
#include "frame/form.h"
#include "frame/globals.h"
#include "play/boss.h"
#include "play/escorts.h"
#include "play/monster.h"
#include "play/shot.h"

namespace {

// One hit of an escort of `player` (1 or 2) at (x, y); the escort's energy pays for it.
void Ram(double x, double y, int32_t& energy, uint8_t player, platform::TSprite* Other) {
  const long double ex = x, ey = y;
  if (auto* m = dynamic_cast<tmonster*>(Other)) {
    Form1->make_explosion(explosion_small, ex - 10, ey - 20);
    m->energy -= 4;
    energy -= 5;
    m->check_dead();
    if (m->energy <= 0) kill_award(player, m->kind);
  } else if (auto* b = dynamic_cast<tboss*>(Other)) {
    Form1->make_explosion(explosion_small, ex, ey);
    b->energy -= 2;
    energy -= 4;
    b->check_dead();
  } else if (auto* shot = dynamic_cast<tgeschoss*>(Other); shot && shot->owner == 0) {
    Form1->make_explosion(explosion_tiny, ex, ey);
    energy -= shot->damage;
    shot->MarkDead();
  }
}

}  // namespace

// A spent escort is lost again by every further sprite of the same scan.
void TSatellite::CollideWith(platform::TSprite* Other, bool&) {
  Ram(X, Y, energy, owner, Other);
  if (energy > 0) return;
  MarkDead();
  (owner == 1 ? player1 : player2).satellite = 0;
  Form1->make_explosion(explosion_big, X, Y);
}

void TDrone::CollideWith(platform::TSprite* Other, bool&) {
  Ram(X, Y, energy, player, Other);
  if (energy > 0) return;
  MarkDead();
  TPlayerRec& rec = player == 1 ? player1 : player2;
  rec.drones -= 1;
  if (rec.drones > 2) rec.drones = 0;  // only an underflow gets there
  // Player 2's drone just vanishes.
  if (player == 1) Form1->make_explosion(explosion_big, X, Y);
  if (side == 1) {
    rec.drone_left = 0;
  } else {
    rec.drone_right = 0;
  }
}
