// The step of a player's ship: rockets, shield hum, the exit flight or else steering, bomb,
// shield, guns and the position copy; then the collision scan and the two-player death.
#include <memory>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/ship.h"
#include "play/shot.h"
#include "play/tracer.h"

namespace {

using Query = bool (TForm1::*)();

// What belongs to the ship's own player besides the record.
struct Seat {
  TPlayerRec& rec;
  int32_t& fire_count;
  int32_t& bomb_count;
  platform::TDXInput& input;
  Query up, down, left, right, fire1, fire2, shield;
  uint8_t owner;  // the player number shots carry: 1 or 2
};

Seat SeatOf(const tship& ship) {
  if (ship.player == 0)
    return {player1,         fire_count1,      bomb_count1,       Form1->DXInput1,
            &TForm1::P1UP,   &TForm1::P1DOWN,  &TForm1::P1LEFT,   &TForm1::P1RIGHT,
            &TForm1::P1FIRE1, &TForm1::P1FIRE2, &TForm1::P1SHIELD1, 1};
  return {player2,          fire_count2,      bomb_count2,        Form1->DXInput2,
          &TForm1::P2UP,    &TForm1::P2DOWN,  &TForm1::P2LEFT,    &TForm1::P2RIGHT,
          &TForm1::P2FIRE1, &TForm1::P2FIRE2, &TForm1::P2SHIELD1, 2};
}

bool Pressed(Query q) { return (Form1->*q)(); }

// Bonus levels 1 and 2 allow neither rockets, bombs nor shields.
bool InBonus12() { return game_state == state_bonus1 || game_state == state_bonus2; }

void Shoot(uint8_t kind, long double x, long double y, uint8_t owner, long double vx, long double vy) {
  auto shot = platform::NewSprite<tgeschoss>(RootSprite, kind, x, y, owner);
  shot->vx = vx;
  shot->vy = vy;
}

// Each bound is tested before its own move, so the ship may pass it by less than one step.
void Steer(tship& ship, const Seat& s) {
  if (ship.player == 0 && game_state == state_demo) return;  // the equipment demo keeps it in place
  const long double vertical = 1.3L * s.rec.engine + 3;
  const long double left = 1.3L * s.rec.wings + 3;
  const long double right = 1.3L * s.rec.wings + (ship.player == 0 ? 3.5L : 3.0L);
  if (Pressed(s.up) && game_state != state_bonus2 && ship.Y > 0) ship.Y -= vertical;
  if (Pressed(s.down) && game_state != state_bonus2 && ship.Y < 520) ship.Y += vertical;
  if (Pressed(s.left) && ship.X > 0) ship.X -= left;
  if (Pressed(s.right) && ship.X < 720) ship.X += right;
}

void LaunchBomb(const tship& ship, Seat& s) {
  const bool pressed = Pressed(s.fire2) || (ship.player == 0 && game_state == state_demo);
  if (!pressed || InBonus12() || s.rec.bombs == 0 || s.bomb_count < s.rec.bomb_delay) return;
  Form1->play_wav(wav_bomb, 0);
  --s.rec.bombs;
  s.bomb_count = 0;
  Shoot(shot_bomb, static_cast<long double>(ship.X) + 32, static_cast<long double>(ship.Y) + 10, s.owner, 0, -4);
}

// Raising the shield costs the charge of the gun.
void RaiseShield(Seat& s) {
  const bool pressed = Pressed(s.shield) || game_state == state_demo;
  if (!pressed || InBonus12() || s.rec.shield_time != 0 || s.rec.shield_charges == 0) return;
  --s.rec.shield_charges;
  s.fire_count = 0;
  s.rec.shield_time = 250 * s.rec.shield_level;
}

void Fire(const tship& ship, Seat& s) {
  const bool pressed =
      Pressed(s.fire1) || (ship.player == 0 && (game_state == state_demo || game_state == state_demo2));
  if (!pressed || s.fire_count < s.rec.fire_delay) return;
  TPlayerRec& p = s.rec;
  Form1->play_wav(p.weapon == 0 ? wav_shot : wav_shot_upgraded,
                  200 * p.weapon - 1500 + 100 * p.diagonal_shot + 100 * p.rear_shot);
  s.fire_count = 0;

  const long double x = ship.X, y = ship.Y;
  const uint8_t o = s.owner;
  const bool drones = game_state == state_level || game_state == state_demo || game_state == state_demo2;
  const bool bonus2 = game_state == state_bonus2;
  if (p.drone_left && drones) Shoot(shot_drone, x - 38, y + 10, o, 0, -5);
  if (p.drone_right && drones) Shoot(shot_drone, x + 96, y + 10, o, 0, -5);
  if (p.xtra_laser > 0) {
    platform::NewSprite<tgeschoss>(RootSprite, shot_laser, x + 35, y - 320, o);  // it follows the ship
    p.xtra_laser = 0;
  } else {
    Shoot(p.weapon, x + 30, y + 10, o, 0, -5);
  }
  if (p.weapon > 0 && !bonus2) {
    const long double side_y = y + (ship.player == 0 ? 60 : 30);
    Shoot(uint8_t(p.weapon - 1), x + 14, side_y, o, 0, -4);
    Shoot(uint8_t(p.weapon - 1), x + 46, side_y, o, 0, -4);
  }
  if (p.rear_shot > 0) Shoot(uint8_t(p.rear_shot - 1), x + 30, y + 70, o, 0, 6);
  if (p.diagonal_shot > 0 && !bonus2) {
    Shoot(uint8_t(p.diagonal_shot - 1), x + 50, y + 14, o, 4, -4);
    Shoot(uint8_t(p.diagonal_shot - 1), x + 19, y + 14, o, -4, -4);
  }
  if (p.diagonal_shot > 1 && !bonus2) {
    Shoot(uint8_t(p.diagonal_shot - 2), x + 19, y + 20, o, -4, 4);
    Shoot(uint8_t(p.diagonal_shot - 2), x + 50, y + 20, o, 4, 4);
  }
  // The component latches edges: without autofire a held button fires no more until pressed anew.
  if (!p.autofire) s.input.Remove(static_cast<platform::TDXInputState>(input_button1));
}

void LoseShipWhenEmpty(TPlayerRec& p, const std::shared_ptr<tship>& ship) {
  if (p.energy > 0 || p.dead) return;
  spawn_kind = 0;  // the debris of a ship
  Form1->make_explosion(explosion_big, p.ship_x + 40, p.ship_y + 20);
  if (ship) ship->MarkDead();
  p.dead = 1;
}

}  // namespace

void tship::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  Seat s = SeatOf(*this);
  TPlayerRec& p = s.rec;

  // Rockets leave during the exit flight too.
  if (p.tracers > 0 && !InBonus12() && tick_count % (100 - 15 * p.tracers) == 0)
    platform::NewSprite<ttracer>(RootSprite, uint8_t(player == 0 ? 0 : 1));
  if (p.shield_time > 0 && scroll_pos % 15 == 0) Form1->play_wav(wav_shield, 0);

  if (p.fly_out) {
    Y -= 12;
    if (X < 400) X += 3;
    if (X > 400) X -= 3;
  } else {
    Steer(*this, s);
    LaunchBomb(*this, s);
    RaiseShield(s);
    Fire(*this, s);
    p.ship_x = X;
    p.ship_y = Y;
  }

  if (!player1.fly_out && !player2.fly_out) CheckCollisions();

  // Every ship's step checks both players, so a ship goes in the first ship step after its
  // energy ran out. A one-player game ends in the screen's loop instead.
  if (two_players) {
    LoseShipWhenEmpty(player1, ship1);
    LoseShipWhenEmpty(player2, ship2);
  }
}
