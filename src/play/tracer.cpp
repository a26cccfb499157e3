// The tracer rocket: aims at where the nearest enemy's path leads, not at the enemy itself.
#include <cmath>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/boss.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"
#include "play/tracer.h"

ttracer::ttracer(platform::TSprite* Parent, uint8_t owner_) : TImageSprite(Parent) {
  Form1->play_wav(wav_tracer, 0);
  owner = owner_;
  Image = &laser_list->Items[14];
  Width = Image->CellWidth();
  Height = Image->CellHeight();
  PixelTest = true;
  damage = 5;
  const tship& s = owner == 0 ? *ship1 : *ship2;
  X = static_cast<long double>(s.X) + 28;
  Y = static_cast<long double>(s.Y) + 10;
  age = 0;
  vx = 0;
  vy = -4;
  ChangeZ(2);
  target_age = -1;

  // The nearest enemy by the sum of the axis distances, the first created on a tie; enemies
  // off the screen and those already marked dead count too.
  long double best = 2147483647;
  for (int i = 0; i < RootSprite->ChildCount(); ++i) {
    auto* m = dynamic_cast<tmonster*>(RootSprite->ChildAt(i));
    if (!m) continue;
    const long double d = std::fabs(static_cast<long double>(X) - m->X) + std::fabs(static_cast<long double>(Y) - m->Y);
    if (d < best) {
      target_x = m->X;
      target_y = m->Y;
      target_p = m->move_p;
      target_q = m->move_q;
      target_age = m->age;
      target_pattern = monster_table[m->kind].move_pattern;
      best = d;
    }
  }
}

void ttracer::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  X += vx;
  Y += vy;
  if (target_age != -1) {
    // The copy runs one pattern step behind its enemy, which raises its age before its step.
    // Homing patterns run on it home on player 1.
    Form1->move_xy(target_x, target_y, target_p, target_q, target_age, target_pattern, 0);
    vx += target_x >= X ? 0.18L : -0.18L;
    vy += target_y >= Y ? 0.18L : -0.18L;
    ++target_age;
  }
  ++age;
  if (age > 120) {
    Form1->make_explosion(explosion_small, X, Y);
    MarkDead();
  }
  CheckCollisions();
}

void ttracer::DrawSelf() {
  DrawImageRounded(anim_frame);
}

// The rocket hits whatever enemy it meets; being spent already does not stop the rest of the
// scan.
void ttracer::CollideWith(platform::TSprite* Other, bool&) {
  if (auto* m = dynamic_cast<tmonster*>(Other)) {
    Form1->make_explosion(explosion_small, X, Y);
    MarkDead();
    m->energy -= damage;
    m->check_dead();
    if (m->energy <= 0) kill_award(owner == 0 ? 1 : 2, m->kind);
  } else if (auto* b = dynamic_cast<tboss*>(Other)) {
    Form1->make_explosion(explosion_small, X, Y);
    MarkDead();
    b->energy -= 5;
    b->check_dead();
  }
}
