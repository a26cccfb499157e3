// The satellite: circles its owner's ship once every 64 ticks and fires outwards at random.
#include <cmath>

#include "frame/globals.h"
#include "platform/trig.h"
#include "play/escort_smoke.h"
#include "play/escorts.h"
#include "play/ship.h"
#include "play/shot.h"

namespace {

TPlayerRec& OwnerRec(uint8_t owner) { return owner == 1 ? player1 : player2; }
const tship& OwnerShip(uint8_t owner) { return owner == 1 ? *ship1 : *ship2; }

}  // namespace

TSatellite::TSatellite(platform::TSprite* Parent) : TImageSprite(Parent) {
  owner = active_player == 1 ? 1 : 2;
  Image = &satelite_list->Items[OwnerRec(owner).satellite - 1];
  Width = Image->CellWidth();
  Height = Image->CellHeight();
  orbit = 0;
  // The orbit's start without the centre offset: straight below the ship's corner.
  const tship& s = OwnerShip(owner);
  X = static_cast<long double>(s.X) + 80 * platform::TableSin(0);
  Y = static_cast<long double>(s.Y) + 80 * platform::TableCos(0);
  ChangeZ(2);
  PixelTest = true;
}

void TSatellite::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  TPlayerRec& rec = OwnerRec(owner);
  if (rec.dead) {
    MarkDead();
    return;
  }
  const tship& s = OwnerShip(owner);
  const int32_t i = 4 * orbit;
  X = static_cast<long double>(s.X) + 22 + 80 * platform::TableSin(i);
  Y = static_cast<long double>(s.Y) + 30 + 80 * platform::TableCos(i);
  ++orbit;
  if (energy < 30) escort_smoke(*this);
  if (platform::RandomBelow(100 - 25 * rec.satellite) == 0) {
    // The shot's constructor turns it into a piercing shot while the owner's pierce time runs.
    auto shot = platform::NewSprite<tgeschoss>(RootSprite, shot_satellite, static_cast<long double>(X),
                                               static_cast<long double>(Y), owner);
    shot->vx = (static_cast<long double>(shot->X) - s.X) / 25;
    shot->vy = (static_cast<long double>(shot->Y) - s.Y) / 25;
  }
  CheckCollisions();
}

void TSatellite::DrawSelf() {
  DrawImageRounded(anim_frame);
}
