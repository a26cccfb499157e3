// The two triggers of bonus level 3: a ship standing on one turns the transporter's steering a
// step towards its side every tenth tick.
#include <cmath>

#include "frame/globals.h"
#include "platform/coordinates.h"
#include "play/bonus3_sprites.h"
#include "play/ship.h"

tbutton::tbutton(platform::TSprite* Parent, uint8_t kind, long double x, long double y) : TImageSprite(Parent) {
  pressed = 0;
  this->kind = kind;
  X = static_cast<double>(x);
  Y = static_cast<double>(y);
  ChangeZ(2);
  Width = 50;
  Height = 50;
  // The idle picture is what the ships' pixel test meets.
  Image = &dxbutton_list->Items[kind];
}

void tbutton::CollideWith(platform::TSprite* Other, bool&) {
  if (dynamic_cast<tship*>(Other)) pressed = 1;
}

void tbutton::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  // `pressed` holds the previous tick's scan.
  if (pressed && tick_count % 10 == 0) {
    if (kind == 0 && steering > -3) steering -= 1;
    if (kind == 1 && steering < 3) steering += 1;
  }
  pressed = 0;
  CheckCollisions();
}

void tbutton::DrawSelf() {
  if (!Engine()) return;
  const int x = platform::RoundCoordinate(X), y = platform::RoundCoordinate(Y);
  if (pressed) dxbutton_list->Items[kind + 2].DrawPattern(Engine()->Surface(), x, y, anim_frame);
  else dxbutton_list->Items[kind].DrawPattern(Engine()->Surface(), x, y, 0);
}
