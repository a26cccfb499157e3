// The credits: one rising floating text per line, started by the screen clock, over the star
// field in space or the water and the tile layers on earth; back, fire or the end of the script
// returns to the menu.
#include <cstdint>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/sprite_engine.h"
#include "play/level_frame.h"
#include "play/star.h"
#include "play/text_sprite.h"
#include "screens/attract_exit.h"

namespace {

struct TCreditLine {
  int32_t timer;     // screen_timer on the tick the line starts
  const char* text;  // "<>" shows the logo
};

// The 40-pixel font has no '/', ',' or upper case, and drawing skips '-'; from x 1 a line of at
// most 18 characters fits on the screen.
constexpr TCreditLine kLines[] = {
    {1459, "dravost"},
    {1399, "developed by"},
    {1349, "the dravost team"},
    {1299, "<>"},
    {1099, "coding:"},
    {1079, "the code crew"},
    {1029, "grafix:"},
    {1009, "the asset crew"},
    {959, "soundtrack:"},
    {939, "the asset crew"},
    {889, "level design:"},
    {869, "the code crew"},
    {749, "thanx to"},
    {729, "the game design"},
    {709, "the play testers"},
    {689, "the bug hunters"},
    {669, "the night shift"},
    {649, "forum members of"},
    {629, "forum.dravost.test"},
    {609, "every pilot"},
    {409, "visit us at"},
    {389, "www.dravost.test"},
    {309, "enjoy the game"},
};

void draw_background(TForm1& f) {
  if (in_space == 1) {
    if (scroll_pos % (6 - detail) == 0) platform::NewSprite<tstar>(RootSprite);
    return;
  }
  draw_water(f);
  f.draw_tiles(0, -scroll_pos);
}

void start_line() {
  for (const TCreditLine& line : kLines) {
    if (line.timer == screen_timer) platform::NewSprite<TText>(RootSprite, line.text, 0, -2, 1, 590);
  }
}

}  // namespace

void TForm1::game_credit() {
  screen_timer -= 1;
  scroll_pos -= 2;
  // A line whose tick is not drawn never starts, and the way out waits for a drawn tick.
  if (!DXDraw.ReadyToDraw()) return;
  DXSpriteEngine.Engine.MoveSprites(24000);
  DXDraw.BackBuffer().FillSurface(0);
  DXSpriteEngine.Engine.FreeDeadSprites();
  draw_background(*this);
  DXSpriteEngine.Engine.DrawSprites();
  start_line();
  // The front layer covers the rising lines; outside a level its spawner tiles fire nothing.
  draw_tiles2(0, -static_cast<long double>(scroll_pos) * 1.2L);
  if (use3d) {
    if (scroll_pos > 200) emit_weather(100 - 20 * detail);
    draw_3d();
  }
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();
  if (attract_exit_pressed(*this) || screen_timer <= 0) leave_to_menu(*this, state_credits);
}
