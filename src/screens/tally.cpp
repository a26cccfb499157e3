// The level-complete tally: counts the mission's kills, waves and remaining energy up on screen,
// turns them into credit, and leads to the store or, once both areas are done, to the finish.
#include "screens/tally.h"

#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "frame/effects.h"
#include "platform/input.h"
#include "play/in_play.h"
#include "play/level_frame.h"

namespace {

// A player out of play gets no credit; that player's energy is not counted either, since every
// mission start refills it, out of play or not.
void count_energy(TPlayerRec& p, bool in_play) {
  if (!in_play || tally_energy >= p.energy) return;
  tally_energy += 2;
  p.credit += 2;
}

void draw_texts(TForm1& f) {
  f.DXPutString3m(0, "area clear");
  f.DXPutString3(60, 100, "your bonus");
  // The label's four leading blanks leave the first four cells to the number.
  f.DXPutString3(60, 150, std::to_string(tally_enemies));
  f.DXPutString3(60, 150, two_players == 1 ? "    enemies x  5" : "    enemies x  3");
  f.DXPutString3(60, 200, std::to_string(tally_waves));
  f.DXPutString3(60, 200, "    waves   x 25");
  f.DXPutString3(60, 250, std::to_string(tally_energy));
  f.DXPutString3(60, 250, "    energy  x  1");
  f.DXPutString3(0, 350, "p1");
  f.DXPutString3(200, 350, "score  " + std::to_string(player1.score));
  f.DXPutString3(200, 400, "credit " + std::to_string(player1.credit));
  if (two_players == 1) {
    f.DXPutString3(0, 500, "p2  ");
    f.DXPutString3(200, 500, "score  " + std::to_string(player2.score));
    f.DXPutString3(200, 550, "credit " + std::to_string(player2.credit));
  }
}

void clear_player(TPlayerRec& p) {
  p.shield_level = 0;
  p.shield_charges = 0;
  p.bombs = 0;
}

void leave(TForm1& f) {
  f.DXInput1.ClearStates();
  f.DXInput2.ClearStates();
  f.DXInput3.ClearStates();
  choice_pos = 0;
  cursor_pos = 0;
  clear_player(player1);
  clear_player(player2);
  active_player = 1;
  intro_timer = 100;
  particles->expire_all();
  f.clear_spriteengine();
  game_state = space_area > 9 && earth_area > 9 ? state_finish : state_store;
}

}  // namespace

void tally_count_step() {
  if (tally_enemies < enemies_shot) {
    tally_enemies += 1;
    if (two_players != 1) {
      if (player1_in_play()) player1.credit += 3;
    } else {
      if (player1_in_play()) player1.credit += 5;
      if (player2_in_play()) player2.credit += 5;
    }
  }
  if (tally_waves < waves_cleared) {
    tally_waves += 1;
    if (player1_in_play()) player1.credit += 25;
    if (player2_in_play()) player2.credit += 25;
  }
  count_energy(player1, player1_in_play());
  if (two_players == 1) count_energy(player2, player2_in_play());
}

void TForm1::game_geschafft() {
  player1.turbulence_time = 0;
  player2.turbulence_time = 0;
  superbonus = 0;
  bonus_lost = 0;
  bonus_kills = 0;
  bonus_spawned = 0;

  draw_hintergrund(0);
  scroll_pos -= 2;
  screen_timer -= 1;
  draw_texts(*this);
  if (scroll_pos % 2 == 0) tally_count_step();
  if (use3d) {
    emit_space_weather(100 - 20 * detail);
    draw_3d();
  }
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();

  const bool key = P1FIRE1() || P2FIRE1() || DXInput3.Has(platform::TDXInputState(input_button2));
  if (screen_timer == 0 || (key && tally_enemies == enemies_shot)) leave(*this);
}
