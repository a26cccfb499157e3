// The animated explosion picture and the debris pieces: both drift, age and mark themselves dead.
#include "frame/globals.h"
#include "platform/random.h"
#include "play/explosion.h"

texplosion::texplosion(platform::TSprite* Parent) : TImageSprite(Parent) {
  Image = &explosion_list->Items[0];
  X = static_cast<double>(spawn_x + 80);
  Y = static_cast<double>(spawn_y + 22);
  AnimLength = 8;
  AnimFirst = 0;
  AnimRepeat = false;
  AnimRate = 0.00001;
  AnimPhase = 0;
  // Width, Height and Z stay 0: the picture is centred on (X, Y).
}

void texplosion::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  Y += 1;
  if (AnimPhase > 6) MarkDead();
}

TPartikel::TPartikel(platform::TSprite* Parent, uint8_t image) : TImageSprite(Parent) {
  const int32_t dx = platform::RandomBelow(40);
  X = static_cast<double>(spawn_x + 41 + dx);
  const int32_t dy = platform::RandomBelow(40);
  Y = static_cast<double>(spawn_y + 10 + dy);
  vx = (platform::RandomBelow(8) - 3) / 2;
  vy = (platform::RandomBelow(8) - 3) / 2;
  age = 0;
  Image = &partikel_list->Items[image];
  AnimLength = 16;
  AnimPhase = platform::RandomBelow(8);
  AnimRate = 0.00002;
  AnimRepeat = false;
  ChangeZ(2);
  // Width and Height stay 0: the picture is centred on (X, Y).
}

void TPartikel::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  X += 2 * vx;
  if (vx > 0) vx -= 0.02L;
  else if (vx < 0) vx += 0.02L;
  Y += 2 * vy;
  if (vy > 0) vy -= 0.2L;
  Y += age / 15;
  age += 1;
  if (AnimPhase > 15 || Y > 600) MarkDead();
}
