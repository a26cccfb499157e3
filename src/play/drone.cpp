// A drone: keeps its place beside its player's ship; the ship fires its shots.
#include <cmath>

#include "frame/globals.h"
#include "play/escort_smoke.h"
#include "play/escorts.h"
#include "play/ship.h"

namespace {

const TPlayerRec& PlayerRec(uint8_t player) { return player == 1 ? player1 : player2; }

// Beside the ship: 66 pixels to the left for side 1, to the right otherwise, 10 lower.
void PlaceBeside(TDrone& d) {
  const tship& s = d.player == 1 ? *ship1 : *ship2;
  const long double x = s.X, y = s.Y;  // summed in extended precision, rounded once
  d.X = d.side == 1 ? x - 66 : x + 66;
  d.Y = y + 10;
}

}  // namespace

TDrone::TDrone(platform::TSprite* Parent, uint8_t side_, uint8_t player_) : TImageSprite(Parent) {
  Image = &ship_list->Items[46];
  Width = Image->CellWidth();
  Height = Image->CellHeight();
  side = side_;
  player = player_;
  PlaceBeside(*this);
  energy = two_players ? 90 : 130 - 10 * difficulty;
  ChangeZ(3);
  PixelTest = true;
}

void TDrone::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  if (PlayerRec(player).dead) {
    MarkDead();
    return;
  }
  PlaceBeside(*this);
  if (energy < 25) escort_smoke(*this);
  CheckCollisions();
}

void TDrone::DrawSelf() {
  DrawImageRounded(anim_frame);
}
