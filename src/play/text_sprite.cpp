// A floating text in the 40-pixel font; the text "<>" stands for the logo picture.
#include "play/text_sprite.h"

#include <cmath>
#include <utility>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/coordinates.h"

TText::TText(platform::TSprite* Parent, std::string s, int32_t vx, int32_t vy, long double x, long double y)
    : TImageSprite(Parent), vx(vx), vy(vy), text(std::move(s)) {
  X = static_cast<double>(x);
  Y = static_cast<double>(y);
  Image = &sprtext3_list->Items[40];  // set, though never drawn
}

void TText::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  ++age;
  X += vx;
  Y += vy;
  if (Y > 640 || Y < -40) MarkDead();
  if (age > 300) MarkDead();
}

void TText::DrawSelf() {
  const int y = platform::RoundCoordinate(Y);
  if (text == "<>") {
    choose_list->Items[25].DrawPattern(Form1->DXDraw.Surface(), 100, y, 0);
    return;
  }
  Form1->DXPutString3(platform::RoundCoordinate(X), y, text);
}
