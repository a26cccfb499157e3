// The shot kinds' damage, a shot's construction with its piercing and aiming, and its drawing.
#include <cmath>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/shot.h"
#include "play/target_ship.h"

const std::array<TShotData, 14> shot_table{{
    {1}, {2}, {3}, {4},  // shot_level0..3
    {5},                 // shot_drone
    {15},                // shot_bomb
    {2},                 // shot_laser
    {1},                 // shot_pierce
    {5},                 // shot_satellite
    {4}, {6}, {9},       // shot_aimed1..3
    {11}, {13},          // shot_drop1, shot_drop2
}};

namespace {

bool Piercing(uint8_t owner) {
  return (owner == 1 && player1.pierce_time > 0) || (owner == 2 && player2.pierce_time > 0);
}

}  // namespace

tgeschoss::tgeschoss(platform::TSprite* Parent, uint8_t kind_, long double x, long double y, uint8_t owner_)
    : TImageSprite(Parent), kind(kind_), owner(owner_) {
  X = static_cast<double>(x);
  Y = static_cast<double>(y);
  if (Piercing(owner) && kind != shot_laser) kind = shot_pierce;

  Image = &laser_list->Items[kind];
  Width = Image->CellWidth();
  Height = Image->CellHeight();

  damage = shot_table.at(kind).damage;
  life = kind < 4 ? 48 : 190;

  if (kind == shot_drop1 || kind == shot_drop2) {
    vy = 5;
  } else if (kind >= shot_aimed1 && kind <= shot_aimed3) {
    // Aimed at the top-left corner of a ship: player 1's, or player 2's when player 1 is out;
    // with both in play, a second aim at player 2 with a chance of 1 in 2. With nobody in play
    // the shot goes for where player 1 was last seen, and flies off.
    tship* one = ShipInPlay(1);
    tship* two = ShipInPlay(2);
    const auto aim = [&](long double tx, long double ty) {
      vx = Form1->gezielt(x, tx);
      vy = Form1->gezielt(y, ty);
    };
    if (one) {
      aim(one->X, one->Y);
      if (two && platform::RandomBelow(2) == 0) aim(two->X, two->Y);
    } else if (two) {
      aim(two->X, two->Y);
    } else {
      aim(player1.ship_x, player1.ship_y);
    }
  } else if (kind == shot_laser) {
    life = 750;
  }

  ChangeZ(2);
  PixelTest = true;
}

void tgeschoss::DrawSelf() {
  if (!Form1->inscreen(X, Y, Image->CellWidth(), Image->CellHeight())) return;
  DrawImageRounded(shot_frame);
}
