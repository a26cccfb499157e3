// The play demo's automatic pilot: the check that picks a target and spends bombs and shields,
// and the steering of every tick.
#include "play/autopilot.h"

#include <cstdint>
#include <memory>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/item.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"

long double pilot_target_x, pilot_target_y;

namespace {

// The ship's own bomb step, without the button.
void launch_bomb(TForm1& f) {
  f.play_wav(wav_bomb, 0);
  player1.bombs -= 1;
  bomb_count1 = 0;
  auto shot = platform::NewSprite<tgeschoss>(RootSprite, shot_bomb, static_cast<long double>(ship1->X) + 32,
                                             static_cast<long double>(ship1->Y) + 10, uint8_t(1));
  shot->vx = 0;
  shot->vy = -4;
}

// The ship's own shield step, without the button: it costs the charge of the gun.
void raise_shield() {
  player1.shield_charges -= 1;
  fire_count1 = 0;
  player1.shield_time = 250 * player1.shield_level;
}

}  // namespace

void pilot_check(TForm1& f) {
  pilot_has_target = 0;
  uint8_t monsters = 0;
  // The tests follow every child, so a bomb leaves the moment the seventh monster is counted and
  // the shield test repeats while the shield stays down. The count is read once: the bomb made
  // here is not looked at.
  const int n = RootSprite->ChildCount();
  for (int i = 0; i < n; ++i) {
    if (dynamic_cast<tmonster*>(RootSprite->ChildAt(i)) != nullptr) monsters += 1;
    if (monsters > 6 && player1.bombs > 0 && bomb_count1 >= player1.bomb_delay) launch_bomb(f);
    if (monsters > 3 && player1.shield_time == 0 && player1.shield_charges > 0) raise_shield();
  }
  // The item created last below the line y = 50 wins.
  for (int i = 0; i < RootSprite->ChildCount(); ++i) {
    const auto* item = dynamic_cast<const TItem*>(RootSprite->ChildAt(i));
    if (item == nullptr || item->Y <= 50) continue;
    pilot_has_target = 1;
    pilot_target_x = item->X;
    pilot_target_y = item->Y;
  }
}

void pilot_steer() {
  if (!ship1) return;
  tship& ship = *ship1;
  const long double vertical = 1.3L * player1.engine + 3;
  const long double horizontal = 1.3L * player1.wings + 3;
  if (pilot_has_target) {
    // Each axis moves only while more than a whole step remains, within the ship's own bounds.
    if (pilot_target_y < ship.Y && ship.Y > 0 && ship.Y - pilot_target_y > vertical) ship.Y -= vertical;
    if (pilot_target_y > ship.Y && ship.Y < 520 && pilot_target_y - ship.Y > vertical) ship.Y += vertical;
    if (pilot_target_x < ship.X && ship.X > 0 && ship.X - pilot_target_x > horizontal) ship.X -= horizontal;
    // Player 1's step to the right is half a pixel longer, as in the ship's own steering.
    if (pilot_target_x > ship.X && ship.X < 720 && pilot_target_x - ship.X > horizontal)
      ship.X += 1.3L * player1.wings + 3.5L;
    pilot_target_y += 2;
    return;
  }
  // Home box: 350..450 across, 250..350 down, for the ship's top-left corner.
  if (ship.Y < 250) ship.Y += vertical;
  else if (ship.Y > 350) ship.Y -= vertical;
  if (ship.X < 350) ship.X += horizontal;
  else if (ship.X > 450) ship.X -= horizontal;
}
