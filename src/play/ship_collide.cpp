// The ship's collision handler: the only place where players lose energy by contact. It also
// picks up items, pushes the two ships apart and ends bonus levels 1 and 2 at the first hit.
#include <algorithm>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/boss.h"
#include "play/item.h"
#include "play/monster.h"
#include "play/ship.h"
#include "play/shot.h"

namespace {

void Clamp(tship& s) {
  if (s.X < 0) s.X = 0;
  if (s.X > 720) s.X = 720;
  if (s.Y < 0) s.Y = 0;
  if (s.Y > 520) s.Y = 520;
}

void MeetShip(tship& self, tship& other) {
  // Reversed controls spread: both end with the longer of the two timers.
  if (player1.turbulence_time > 0) player2.turbulence_time = std::max(player1.turbulence_time, player2.turbulence_time);
  if (player2.turbulence_time > 0) player1.turbulence_time = std::max(player1.turbulence_time, player2.turbulence_time);
  if (tick_count % 20 == 0) Form1->play_wav(wav_hit, 0);
  if (other.X > self.X) {
    self.X -= 2;
    other.X += 2;
  } else if (other.X < self.X) {
    self.X += 2;
    other.X -= 2;
  }
  if (other.Y > self.Y) {
    self.Y -= 2;
    other.Y += 2;
  } else if (other.Y < self.Y) {
    self.Y += 2;
    other.Y -= 2;
  }
  Clamp(other);
  Clamp(self);
}

void LoseBonusLevel() {
  screen_timer = 850;
  intro_timer = 150;
  Form1->clear_spriteengine();
  if (game_state == state_bonus2) {
    player1.credit += 10 * bonus_kills;
    if (two_players) player2.credit += 10 * bonus_kills;
  }
  bonus_lost = 1;
  superbonus = 0;
  prev_state = game_state;
  bonus_offer = 0;
  game_state = state_choose;
}

}  // namespace

void tship::CollideWith(platform::TSprite* Other, bool&) {
  TPlayerRec& p = record();
  auto* monster = dynamic_cast<tmonster*>(Other);
  auto* shot = dynamic_cast<tgeschoss*>(Other);
  auto* boss = dynamic_cast<tboss*>(Other);
  const bool enemy_shot = shot && shot->owner == 0;
  const long double x = X, y = Y;

  // A running shield lets enemies, bosses and enemy shots pass unharmed and unremoved.
  if (p.shield_time <= 0) {
    if (monster) {
      p.energy -= 16 + 3 * difficulty - 2 * p.armor;
      monster->energy -= 3;  // ramming can destroy an enemy, though it scores nothing
      monster->check_dead();
      Form1->make_explosion(explosion_small, x + 20, y + 10);
      Form1->play_wav(wav_hit, 0);
    } else if (enemy_shot) {
      p.energy -= 2 * shot->damage + 3 * difficulty - 2 * p.armor;
      shot->MarkDead();
      Form1->make_explosion(explosion_tiny, x + 20, y + 10);
    } else if (boss) {
      p.energy -= 19 - 2 * p.armor;  // difficulty does not raise the boss's damage
      boss->energy -= 3;
      boss->check_dead();
      Form1->make_explosion(explosion_small, x + 20, y + 10);
      Form1->play_wav(wav_hit, 0);
    }
  }

  if (auto* item = dynamic_cast<TItem*>(Other)) {
    Form1->collect_item(item, player);
    item->MarkDead();
  }

  if (auto* ship = dynamic_cast<tship*>(Other)) MeetShip(*this, *ship);

  // Once game_state has changed, later hits of this tick no longer match: the level ends once.
  if ((game_state == state_bonus1 || game_state == state_bonus2) && (monster || enemy_shot)) LoseBonusLevel();
}
