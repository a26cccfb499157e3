// The transporter of bonus level 3: it climbs from the bottom of the screen to the top, drifts
// sideways as the triggers steer it, and takes damage from enemies and enemy shots.
#include <cmath>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/coordinates.h"
#include "play/bonus3_sprites.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"

int32_t steering = 0;

namespace {

// The picture for a steering: 0 straight, 1..3 turning left, 4..6 turning right.
int picture_for(int32_t s) { return s < 0 ? -s : (s > 0 ? 3 + s : 0); }

void mark_ship1_dead() {
  if (ship1) ship1->MarkDead();
}

}  // namespace

ttransporter::ttransporter(platform::TSprite* Parent) : TImageSprite(Parent) {
  steering = 0;
  Image = &dxtransport_list->Items[0];
  Width = Image->PatternWidth();
  Height = Image->PatternHeight();
  X = 360;
  Y = 600;
  ChangeZ(2);
  PixelTest = true;
}

void ttransporter::MoveSelf(int StepCount) {
  TImageSprite::MoveSelf(StepCount);
  // Only full steering moves it: one pixel a tick.
  X += steering / 3;
  // Slow through the middle of the screen, faster at the start and the end of the climb.
  if (age < 100) Y -= 0.5L;
  else if (age <= 1100) Y -= 0.2L;
  else Y -= 0.5L;
  // The game-over screen keeps the sprites moving; an arrival there changes nothing.
  if (Y < 0 && game_state != state_game_over) {
    MarkDead();
    mark_ship1_dead();
    win_bonus3();
  }
  if ((X < 0 && steering < 0) || (X > 660 && steering > 0)) steering = 0;
  age += 1;
  CheckCollisions();
}

void ttransporter::CollideWith(platform::TSprite* Other, bool&) {
  if (auto* monster = dynamic_cast<tmonster*>(Other)) {
    Form1->make_explosion(explosion_medium, X, Y);
    Form1->play_wav(wav_hit, 0);
    energy -= 5;
    monster->energy -= 3;
    monster->check_dead();
  } else if (auto* shot = dynamic_cast<tgeschoss*>(Other); shot && shot->owner == 0) {
    Form1->make_explosion(explosion_tiny, X, Y);
    energy -= shot->damage;
    shot->MarkDead();
  }
  // Tested after every hit, so each further hit of a lost transporter ends the level again.
  if (energy >= 1) return;
  bonus_offer = 0;
  superbonus = 0;
  MarkDead();
  if (game_state == state_game_over) return;
  intro_timer = 150;
  prev_state = state_bonus3;
  bonus_lost = 1;
  game_state = state_choose;
  mark_ship1_dead();
  Form1->clear_spriteengine();
}

void ttransporter::DrawSelf() {
  if (!Engine() || steering < -3 || steering > 3) return;
  const int x = platform::RoundCoordinate(X), y = platform::RoundCoordinate(Y);
  dxtransport_list->Items[picture_for(steering)].DrawPattern(Engine()->Surface(), x, y, 0);
}
