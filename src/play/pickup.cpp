// What a pick-up does to the player who takes it, and the two sets that cash in: five letters
// for a bonus, three pills for a promotion.
#include <algorithm>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/escorts.h"
#include "play/item.h"
#include "play/ship.h"
#include "play/text_sprite.h"

namespace {

// The values of one player that live outside the record.
struct PlayerSide {
  // The members are references, so writing through a PlayerSide, even a copy of one, changes the
  // player's globals directly.
  TPlayerRec& rec;
  std::shared_ptr<tship>& ship;
  int32_t& gain_amount;
  uint8_t& gain_time;
};

// Players count from 0 here, while active_player and the two sound methods count from 1; hence the
// player + 1 in the callers.
PlayerSide SideOf(uint8_t player) {
  if (player == 0) return {player1, ship1, gain_amount1, gain_time1};
  return {player2, ship2, gain_amount2, gain_time2};
}

// Credit adds up, but the displayed amount is replaced: a second gain while the first still shows
// displays only its own sum.
void Gain(PlayerSide& p, int32_t amount, uint8_t time) {
  p.rec.credit += amount;
  p.gain_amount = amount;
  p.gain_time = time;
}

uint8_t OpenSurprise() {
  switch (platform::RandomBelow(4)) {
    case 0: return item_turbulence;
    case 1: return item_big_money;
    case 2: return item_big_energy;
    default: return item_damage;
  }
}

void GiveSatellite(PlayerSide& p, uint8_t player) {
  // A player who already has a satellite gets nothing, not even the sound.
  if (p.rec.satellite != 0) return;
  p.rec.satellite = 1;
  // This must precede NewSprite, because the constructor runs inside that call.
  active_player = static_cast<uint8_t>(player + 1);  // the satellite takes its owner from here
  auto sat = platform::NewSprite<TSatellite>(RootSprite);
  sat->orbit = 0;
  sat->energy = 150 - 20 * difficulty;
  Form1->play_wav(wav_satellite, 0);
}

// The floating "$" rises from the ship that took the money, not from the item.
void ShowBigMoney(const PlayerSide& p) {
  if (!p.ship) return;
  auto text = platform::NewSprite<TText>(RootSprite, "$", 0, -5, p.ship->X, p.ship->Y);
  text->age = 280;
}

template <size_t N>
bool AllSet(const std::array<uint8_t, N>& a) {
  // Only an exact 1 counts here, while CountSet takes any nonzero value. They agree as long as the
  // sets hold just 0 and 1, as this code writes them.
  return std::all_of(a.begin(), a.end(), [](uint8_t v) { return v == 1; });
}

template <size_t N>
int32_t CountSet(const std::array<uint8_t, N>& a) {
  return static_cast<int32_t>(std::count_if(a.begin(), a.end(), [](uint8_t v) { return v != 0; }));
}

}  // namespace

void TForm1::collect_item(TItem* item, uint8_t player) {
  // In the demo the pilot's target may be the item just taken, so the choice is dropped.
  if (game_state == state_demo2) pilot_has_target = 0;
  PlayerSide p = SideOf(player);
  TPlayerRec& r = p.rec;
  // The surprise becomes its outcome for good: a second ship touching the same item in this
  // tick gets that outcome too.
  if (item->kind == item_surprise) item->kind = OpenSurprise();
  // Read after the surprise is opened, so the switch sees the outcome and never item_surprise.
  const uint8_t kind = item->kind;

  switch (kind) {
    case item_money:
      // At difficulty 2 this pays 130 alone and 140 with two players; at 3 both come to 120.
      Gain(p, two_players ? 180 - 20 * difficulty : 150 - 10 * difficulty, 40);
      play_wav(wav_money, 0);
      break;
    case item_energy:
      r.energy += 50;
      play_wav(wav_energy, 0);
      break;
    case item_engine:
      r.engine = 1;
      play_wav(wav_engine, -500);
      break;
    case item_armor:
      r.armor = 1;
      play_wav(wav_armor, 0);
      break;
    case item_weapon:
      r.weapon = 1;
      play_wav(wav_weapon, 0);
      break;
    case item_wings:
      r.wings = 1;
      play_wav(wav_wings, -1000);
      break;
    case item_laser: r.xtra_laser = 1; break;
    case item_pierce:
      r.pierce_time = 1200;
      play_wav(wav_pierce, 0);
      break;
    case item_bombs:
      r.bombs = 3;
      play_wav(wav_bomb, 0);
      break;
    case item_shields:
      r.shield_charges = 3;
      // Charges need a level above 0, or a raised shield would last no tick.
      r.shield_level = 1;
      play_wav(wav_shield, 0);
      break;
    case item_satellite: GiveSatellite(p, player); break;
    case item_turbulence:
      r.turbulence_time = 1250;
      play_wav(wav_turbulence, 0);
      break;
    case item_letter1:
    case item_letter2:
    case item_letter3:
    case item_letter4:
    case item_letter5:
      // Letters map upwards, kind 13 to index 0 and 17 to index 4. The flag is set before the
      // sound, which counts it.
      r.letters[kind - item_letter1] = 1;
      letter_sound(static_cast<uint8_t>(player + 1));
      break;
    case item_pill1:
    case item_pill2:
    case item_pill3:
      // Pills map downwards: item_pill1 goes to index 2, item_pill3 to index 0.
      r.pills[item_pill3 - kind] = 1;
      pill_sound(static_cast<uint8_t>(player + 1));
      break;
    case item_small_money:
      Gain(p, two_players ? 30 : 20, 40);
      play_wav(wav_money, 0);
      break;
    case item_big_money:
      Gain(p, two_players ? 600 : 500, 50);
      ShowBigMoney(p);
      play_wav(wav_money, 0);
      break;
    case item_big_energy:
      r.energy += 250;
      play_wav(wav_energy, 0);
      break;
    case item_damage:
      r.energy -= 60;
      make_explosion(explosion_huge, item->X, item->Y);
      play_wav(wav_hit, 0);
      break;
    default: break;
  }

  // One clamp serves every kind: with a maximum of 100, 80 + 50 ends at 100. Energy already above
  // the maximum is cut too, even by a money item. There is no lower limit, so damage can leave it
  // negative.
  if (r.energy > r.max_energy) r.energy = r.max_energy;
  check_bonus();
  check_promo();
}

void TForm1::check_bonus() {
  for (uint8_t player = 0; player < 2; ++player) {
    PlayerSide p = SideOf(player);
    if (!AllSet(p.rec.letters)) continue;
    Gain(p, 2000, 50);
    p.rec.score += 5000;
    p.rec.energy = p.rec.max_energy;
    // Without emptying the set, the next pick-up by either player would pay the bonus again.
    p.rec.letters.fill(0);
  }
}

void TForm1::check_promo() {
  for (uint8_t player = 0; player < 2; ++player) {
    PlayerSide p = SideOf(player);
    if (!AllSet(p.rec.pills)) continue;
    Gain(p, 500, 50);
    p.rec.score += 1000;
    p.rec.energy = p.rec.max_energy;
    p.rec.pills.fill(0);
    // At the top rank the money, score and energy are still granted; only the promotion stops.
    if (p.rec.rank < rank_chief_marshall) ++p.rec.rank;
  }
}

void TForm1::letter_sound(uint8_t player) {
  const TPlayerRec& r = player == 1 ? player1 : player2;
  // The first letter plays wav_letter, the fifth wav_letter + 4. This needs at least one letter
  // set, so it must run before check_bonus empties a full set.
  play_wav(wav_letter - 1 + CountSet(r.letters), 0);
}

void TForm1::pill_sound(uint8_t player) {
  const TPlayerRec& r = player == 1 ? player1 : player2;
  play_wav(wav_pill - 1 + CountSet(r.pills), 0);
}
