// Explosions with their debris and glow, the nuclear bomb's blast over the field, and marking
// every sprite dead at the end of a screen.
#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "platform/random.h"
#include "play/boss.h"
#include "play/explosion.h"
#include "play/monster.h"

namespace {

// The debris picture of a large explosion, by the kind of what died (0: a ship or the boss).
uint8_t LargeDebrisImage(int32_t kind) {
  const auto in = [kind](int32_t lo, int32_t hi) { return kind >= lo && kind <= hi; };
  // Kinds in the first set draw picture 2 or 3, those in the second 4 or 5. A kind in neither gets
  // 0 without drawing a random number.
  if (in(1, 6) || in(8, 10) || in(18, 23) || kind == 51 || in(87, 90))
    return static_cast<uint8_t>(2 + platform::RandomBelow(2));
  if (kind == 0 || kind == 7 || in(11, 17) || in(40, 50) || in(52, 57) || in(59, 62) || in(80, 86))
    return static_cast<uint8_t>(4 + platform::RandomBelow(2));
  return 0;
}

// Emits c + 1 particles: the first is the glow that suits the explosion's size, the rest are of
// random kinds 0 to 4.
void GlowBurst(int32_t kind, int32_t c, long double x, long double y) {
  const uint8_t g = kind == explosion_big ? particle_glow128 : kind == explosion_huge ? particle_glow256 : particle_smoke;
  const int w = agf_images[g] ? agf_images[g]->PatternWidth() / 2 : 0;
  const long double bx = x - w, by = y - w;
  for (int32_t n = 0; n < c + 1; ++n) {
    const uint8_t pk = n == 0 ? g : static_cast<uint8_t>(platform::RandomBelow(5));
    const int32_t dx = platform::RandomBelow(20);
    const int32_t dy = platform::RandomBelow(20);
    // Integer division truncates towards zero, so the draws 0 to 3 give 0, 0, 0 and 1: three in
    // four particles get vx 0.
    const int32_t vx = (platform::RandomBelow(4) - 1) / 2;
    const int32_t vy = platform::RandomBelow(3);
    particles->emit(pk, bx + dx, by + dy, vx, vy);
  }
}

}  // namespace

void TForm1::make_explosion(int32_t kind, long double x, long double y) {
  // The sprite constructors read this point and add their own offsets: the picture lands at x +
  // 42, y + 47, the debris from x + 3, y + 35 on.
  spawn_x = x - 38;
  spawn_y = y + 25;
  if (kind >= explosion_normal) {
    platform::NewSprite<texplosion>(RootSprite);
    play_wav(wav_explosion_big, -200);
  } else {
    play_wav(wav_explosion_small, -200);
  }
  const int32_t c = kind == explosion_tiny ? 1 : kind + detail;
  // spawn_kind must already hold the kind of what died; tboss::check_dead, for one, sets it to 0
  // before its explosions.
  const uint8_t image = kind >= explosion_normal ? LargeDebrisImage(spawn_kind) : 0;
  const int32_t debris = 3 * detail + kind + 1;
  for (int32_t n = 0; n < debris; ++n) platform::NewSprite<TPartikel>(RootSprite, image);
  if (detail > 0 && use3d) GlowBurst(kind, c, x, y);
}

void TForm1::nuke(uint8_t owner) {
  int32_t total = 0;
  // Counted once, because the explosions below add sprites to the same parent while the loop runs.
  const int count = RootSprite->ChildCount();
  for (int i = 0; i < count; ++i) {
    const std::shared_ptr<platform::TSprite> sprite = RootSprite->ChildRef(i);
    if (auto* enemy = dynamic_cast<tmonster*>(sprite.get())) {
      enemy->energy -= 22;
      enemy->check_dead();
      // Each kill adds a fifth of its score value, rounded down. Credit grows by the total and
      // score by five times that, so a value of 99 yields 19 credit and 95 points.
      if (enemy->energy <= 0) total += monster_table.at(enemy->kind).score_value / 5;
      if (inscreen(enemy->X, enemy->Y, enemy->Width, enemy->Height))
        make_explosion(explosion_small, enemy->X, enemy->Y);
    } else if (auto* boss = dynamic_cast<tboss*>(sprite.get())) {
      boss->energy -= 25;
      boss->check_dead();
      for (int j = 1; j <= 4; ++j) {
        const int32_t dy = platform::RandomBelow(80);
        make_explosion(explosion_medium, static_cast<long double>(boss->X) + 16 * j,
                       static_cast<long double>(boss->Y) + dy);
      }
    }
  }
  if (owner == 1) {
    gain_amount1 = total;
    gain_time1 = 40;
    player1.credit += total;
    player1.score += 5 * total;
  } else {
    gain_amount2 = total;
    gain_time2 = 40;
    player2.credit += total;
    player2.score += 5 * total;
  }
}

void TForm1::clear_spriteengine() {
  const int count = RootSprite->ChildCount();
  // Marking leaves the removal to a later FreeDeadSprites or FreeChildren.
  for (int i = 0; i < count; ++i) RootSprite->ChildAt(i)->MarkDead();
}
