// The frame pieces of bonus levels 1 and 2.
#include "play/bonus_frame.h"

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "play/level_frame.h"
#include "play/monster.h"

namespace {

// As in a mission, a player who is out counts as out of energy: bonus_start refills the energy
// of such a player too, so the energy alone would never end the game.
bool out_of_energy(const TPlayerRec& p) { return p.dead != 0 || p.energy < 1; }

bool every_player_out() {
  if (two_players == 1) return out_of_energy(player1) && out_of_energy(player2);
  return out_of_energy(player1);
}

}  // namespace

void count_shield_times() {
  if (player1.shield_time > 0) player1.shield_time -= 1;
  if (player2.shield_time > 0) player2.shield_time -= 1;
}

void begin_bonus_frame(TForm1& f) {
  f.DXSpriteEngine.Engine.MoveSprites(24000);
  f.DXDraw.BackBuffer().FillSurface(0);
  f.DXSpriteEngine.Engine.FreeDeadSprites();
}

void end_bonus_frame(TForm1& f) {
  if (use3d) f.draw_3d();
  present_frame(f);
  f.DXInput1.PollInput();
  if (two_players == 1) f.DXInput2.PollInput();
  f.DXInput3.PollInput();
}

std::shared_ptr<tmonster> send_monster(int32_t kind, long double x, long double y) {
  spawn_kind = kind;
  spawn_x = x;
  spawn_y = y;
  return platform::NewSprite<tmonster>(RootSprite);
}

bool bonus_game_over_and_pause(TForm1& f) {
  if (f.DXInput3.Has(platform::TDXInputState(input_button2)) || every_player_out()) {
    f.DXInput3.Remove(platform::TDXInputState(input_button2));
    screen_timer = 5000;
    game_state = state_game_over;
    f.cdinit();
  }
  if (f.DXInput3.Has(platform::TDXInputState(input_button3))) return run_pause(f);
  return true;
}

void leave_bonus_level(TForm1& f, uint8_t level_state) {
  screen_timer = 850;
  intro_timer = 150;
  prev_state = level_state;
  f.clear_spriteengine();
  bonus_offer = 0;
  game_state = state_choose;
}
