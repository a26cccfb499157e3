// A shot's step: flight, leaving the screen, the laser on its ship, the bomb's trigger, and the
// collision scan.
#include "frame/form.h"
#include "frame/globals.h"
#include "play/shot.h"
#include "play/target_ship.h"

void tgeschoss::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  life -= 1;
  Y += 2 * vy;
  X += 2 * vx;

  if (kind != shot_laser && vx == 0 && vy == 0) MarkDead();

  const int w = Image->CellWidth(), h = Image->CellHeight();
  if (kind != shot_laser) {
    if (Y > 600 || Y < -h || X > 800 || X < -w) MarkDead();
  } else {
    if (tick_count % 5 == 0) Form1->play_wav(wav_laser, 0);
    // The beam stands on its ship; once its player is out there is no ship to follow, and the
    // beam goes with it.
    if (tship* ship = ShipInPlay(owner == 2 ? 2 : 1)) {
      X = ship->X + 35;
      Y = ship->Y - 370;
    } else {
      MarkDead();
    }
  }

  if (life <= 0) MarkDead();

  if (kind == shot_bomb && (life < 170 || Y < 10)) {
    MarkDead();
    Form1->make_explosion(explosion_big, X, Y);
    Form1->nuke(owner);
  }

  if (Form1->inscreen(X, Y, w, h)) CheckCollisions();
}
