// The game-over screen: the field of the lost game runs on under "game over" and the continue
// code; after 500 ticks fire or Escape leads to name entry, after 5000 ticks it goes by itself.
#include <string>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "platform/input.h"
#include "play/level_frame.h"
#include "play/ship.h"
#include "screens/continue_code.h"

namespace {

constexpr int32_t kKeysFrom = 4500;  // screen_timer below this: keys count and "press esc" shows

// A game lost in a bonus level leaves the ship of a lone player flying: it explodes here.
void explode_last_ship(TForm1& f) {
  if (two_players != 0 || player1.dead != 0) return;
  if (ship1) {
    spawn_x = ship1->X;
    spawn_y = ship1->Y;
    spawn_kind = 0;
    f.make_explosion(explosion_big, ship1->X + 40, ship1->Y + 20);
    ship1->MarkDead();
  }
  player1.dead = 1;
}

bool leave_key(TForm1& f) {
  return f.P1FIRE1() || f.P2FIRE1() || f.DXInput3.Has(platform::TDXInputState(input_button2));
}

void leave_to_name_entry(TForm1& f) {
  choice_pos = 0;
  RootSprite->FreeChildren();
  cursor_pos = 0;
  active_player = 1;
  f.DXInput1.Remove(platform::TDXInputState(input_button1));
  f.DXInput2.Remove(platform::TDXInputState(input_button1));
  f.DXInput3.Remove(platform::TDXInputState(input_button2));
  intro_timer = 100;
  particles->expire_all();
  game_state = state_name_entry;
}

}  // namespace

void TForm1::Game_over() {
  bonus_spawned = 0;
  screen_timer -= 1;
  DXSpriteEngine.Engine.FreeDeadSprites();
  scroll_pos -= 2;
  // Undrawn ticks count down but read no key and test no way out.
  if (!DXDraw.ReadyToDraw()) return;

  DXSpriteEngine.Engine.MoveSprites(24000);
  clear_under_background(*this);
  DXSpriteEngine.Engine.FreeDeadSprites();
  draw_level_background(*this);
  explode_last_ship(*this);
  DXSpriteEngine.Engine.DrawSprites();

  DXPutString2m(300, "game over");
  if (screen_timer < kKeysFrom) DXPutString3m(400, "press esc");
  if (use3d) {
    emit_weather(110 - 20 * detail);
    draw_3d();
  }
  // A game lost in its first mission at the lowest rank has nothing to carry over.
  if (write_continue_code() > 0) DXPutString3m(500, "code " + code_text);

  present_frame(*this);
  DXInput1.PollInput();
  if (two_players == 1) DXInput2.PollInput();
  DXInput3.PollInput();

  if ((leave_key(*this) && screen_timer < kKeysFrom) || screen_timer <= 0) leave_to_name_entry(*this);
}
