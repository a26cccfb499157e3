// The message overlay between two screens: a background, the bobbing logo and the texts that
// fit the coming screen; its last tick prepares that screen and starts its music.
#include <cmath>
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "platform/trig.h"
#include "play/level_frame.h"
#include "screens/name_turn.h"

namespace {

bool alive(const TPlayerRec& p) { return p.dead == 0; }

void level_texts(TForm1& f) {
  if (in_space == 1) f.DXPutString3m(150, "space area " + std::to_string(space_area));
  else if (in_space == 0) f.DXPutString3m(150, "earth area " + std::to_string(earth_area));
  f.DXPutString3m(300, alive(player1) ? "get ready player 1" : "player 1 is dead");
  if (two_players == 1) f.DXPutString3m(350, alive(player2) ? "get ready player 2" : "player 2 is dead");
}

void bonus_texts(TForm1& f, const char* line2, const char* line3) {
  f.DXPutString3m(200, "bonuslevel");
  f.DXPutString3m(300, line2);
  f.DXPutString3m(350, line3);
}

void store_texts(TForm1& f) {
  if (active_player != 1 && active_player != 2) return;
  const std::string who = "player " + std::to_string(active_player);
  if (!alive(active_player == 1 ? player1 : player2)) {
    f.DXPutString3m(300, who + " is dead");
  } else if (bonus_spawned == 0) {
    f.DXPutString3m(300, who + " is");
    f.DXPutString3m(350, "entering the store");
  }
}

void choose_texts(TForm1& f) {
  const bool after_bonus = prev_state == state_bonus1 || prev_state == state_bonus3;
  if (after_bonus && bonus_lost == 1 && superbonus == 0) f.DXPutString3m(400, "sorry no superbonus");
  if (after_bonus && superbonus == 1) {
    f.DXPutString2m(150, "superbonus");
    f.DXPutString3(0, 450, two_players == 1 ? "player 1 and 2" : "player 1");
    f.DXPutString3(0, 500, "score: 2000");
    f.DXPutString3(0, 550, "credit: 500");
  }
  if (bonus_spawned == 0 && superbonus == 0) {
    f.DXPutString3m(200, "entering the");
    f.DXPutString3m(250, "mission room");
  }
}

void texts_for_coming_screen(TForm1& f) {
  switch (game_state) {
    case state_level: level_texts(f); break;
    case state_bonus1: bonus_texts(f, "collect the items", "avoid any damage"); break;
    case state_bonus2: bonus_texts(f, "shoot all enemies", "in a wave"); break;
    case state_bonus3: bonus_texts(f, "use the triggers", "to save transport"); break;
    case state_store: store_texts(f); break;
    case state_menu:
      if (code_text == "wrong") f.DXPutString3m(300, "wrong code");
      break;
    case state_name_entry:
      f.DXPutString3m(200, active_player_has_turn() ? "you got a highscore" : "sorry no highscore");
      break;
    case state_choose: choose_texts(f); break;
    default: break;
  }
  // The tally of bonus level 2, whatever comes next. One more enemy is counted than was sent.
  if (bonus_spawned > 0) {
    f.DXPutString3m(250, "you shot ");
    f.DXPutString3m(300, std::to_string(bonus_kills) + " of " + std::to_string(bonus_spawned + 1) + " enemies");
    f.DXPutString3m(400, "bonus " + std::to_string(10 * bonus_kills));
  }
}

bool back_to_menu_from_attract_or_scores() {
  return game_state == state_menu && (prev_state == state_demo || prev_state == state_scores ||
                                      prev_state == state_credits || prev_state == state_hints);
}

void prepare_coming_screen(TForm1& f) {
  if (game_state == state_level) scroll_pos = 19200;
  if (code_text == "wrong") code_text.clear();
  if (game_state == state_finish) {
    burst_x = 400;
    firework_kind = static_cast<uint8_t>(39 + platform::RandomBelow(7));
  }
  f.cdinit();
}

}  // namespace

void TForm1::intro() {
  scroll_pos -= 2;
  draw_hintergrund(back_to_menu_from_attract_or_scores() ? 2 : 0);
  intro_timer -= 1;
  // Nothing reaches the screen while the display is not ready; the countdown and the last
  // tick's duties go on all the same.
  if (DXDraw.ReadyToDraw()) {
    // The logo bobs with the countdown alone, so overlays of one length all bob alike.
    const int bob = static_cast<int>(std::nearbyint(10 * platform::TableSin(intro_timer)));
    menu_list->Items[2].DrawPattern(DXDraw.BackBuffer(), 220, 10 + bob, 0);
    texts_for_coming_screen(*this);
    if (use3d) {
      emit_weather(100 - 20 * detail);
      draw_3d();
    }
    present_frame(*this);
  }
  if (intro_timer == 0) prepare_coming_screen(*this);
}
