// The hint pages: ten pages of instructions on black, turned with left and right, left with fire
// or Escape or by the time-out, which falls by 2 per tick here (the background counts it too).
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/input.h"
#include "play/level_frame.h"
#include "screens/hint_pages.h"

namespace {

void draw_text(TForm1& f, const THintText& t) {
  switch (t.font) {
    case THintFont::small: f.DXPutString(t.x, t.y, t.text); break;
    case THintFont::middle_centred: f.DXPutString3m(t.y, t.text); break;
    case THintFont::big_centred: f.DXPutString2m(t.y, t.text); break;
  }
}

// The pictures go first: several lie on the lines of their texts, which stay readable over them.
void draw_page(TForm1& f, int page) {
  const THintPage* content = hint_page_content(page);
  if (content == nullptr) return;
  for (const THintPicture& p : content->pictures) {
    (*p.list)->Items[size_t(p.item)].DrawPattern(f.DXDraw.BackBuffer(), p.x, p.y, p.animated ? anim_frame : 0);
  }
  for (const THintText& t : content->texts) draw_text(f, t);
}

bool menu_has(TForm1& f, int state) { return f.DXInput3.Has(platform::TDXInputState(state)); }

void clear_all(TForm1& f) {
  f.DXInput1.ClearStates();
  f.DXInput2.ClearStates();
  f.DXInput3.ClearStates();
}

}  // namespace

void TForm1::Game_hints() {
  // Only the black fill waits for the display; the page is drawn and presented every tick.
  draw_hintergrund(0);
  scroll_pos -= 2;
  screen_timer -= 1;
  DXPutString3m(0, "dravost hint page " + std::to_string(hint_page));
  DXPutString(0, 570, "left previous page");
  DXPutString(600, 570, "right next page");
  draw_page(*this, hint_page);
  if (use3d) {
    emit_space_weather(100 - 20 * detail);
    draw_3d();
  }
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();

  // Each turn empties the states, so at most one turn per tick, forward first, and a fire or
  // Escape seen with a turn is lost.
  if (menu_has(*this, input_right) || P1RIGHT() || P2RIGHT()) {
    screen_timer = 4000;
    hint_page += 1;
    clear_all(*this);
  }
  if (menu_has(*this, input_left) || P1LEFT() || P2LEFT()) {
    screen_timer = 2500;
    hint_page -= 1;
    clear_all(*this);
  }
  if (hint_page > kHintPages) hint_page = 1;
  if (hint_page <= 0) hint_page = kHintPages;

  if (menu_has(*this, input_button2) || P1FIRE1() || P2FIRE1() || screen_timer <= 0) {
    clear_all(*this);
    intro_timer = 50;
    prev_state = state_hints;
    game_state = state_menu;
  }
}
