// A background star, or now and then a larger space object, falling from just above the screen.
#include "play/star.h"

#include "frame/globals.h"
#include "platform/random.h"

tstar::tstar(platform::TSprite* Parent) : TImageSprite(Parent) {
  Image = &star_list->Items[platform::RandomBelow(5)];
  if (platform::RandomBelow(150) == 0) Image = &star_list->Items[5 + platform::RandomBelow(12)];
  Width = Image->CellWidth();
  Height = Image->CellHeight();
  ChangeZ(0);
  if (Image->CellHeight() > 6) ChangeZ(1);  // larger objects above the small stars
  X = platform::RandomBelow(799 - Width);
  Y = -Image->CellHeight();
  if (Width < 30) speed = static_cast<long double>(platform::RandomBelow(Width)) / 4 + 2;
  else speed = static_cast<long double>(platform::RandomBelow(4)) / 2;
}

void tstar::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  Y += 2 * speed;
  if (Y > 600) MarkDead();
}
