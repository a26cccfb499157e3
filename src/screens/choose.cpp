// The mission room: three columns (space, earth, bonus), each open or closed by the progress of
// the areas, and the start of the chosen mission or bonus level.
#include "screens/choose.h"

#include <initializer_list>
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "frame/effects.h"
#include "platform/input.h"
#include "play/bonus3_sprites.h"
#include "play/level_frame.h"

TChooseColumns choose_columns(uint8_t space, uint8_t earth, uint8_t offer) {
  TChooseColumns open;
  // Space missions 6 to 8 need one earth mission done, 9 and 10 need two.
  open.space = space <= 9 && (space <= 4 || earth >= 1) && (space <= 7 || earth >= 2);
  // Earth starts after two space missions and, until space is done, never runs ahead of it.
  open.earth = earth <= 9 && (space >= 10 || (space >= 2 && space >= earth));
  open.bonus = offer != 0;
  return open;
}

namespace {

constexpr int kColumnX[3] = {100, 325, 550};
constexpr int kRowTop = 240, kRowCaption = 330, kRowMark = 500;

struct Draw {
  int item, y;
};

void draw_items(TForm1& f, int x, std::initializer_list<Draw> items) {
  for (const Draw& d : items) choose_list->Items[d.item].DrawPattern(f.DXDraw.Surface(), x, d.y, 0);
}

// The mark under an area column: finished (counter 10) or closed.
int closed_mark(uint8_t counter) { return counter == 10 ? 0 : 2; }

void draw_columns(TForm1& f, const TChooseColumns& open, uint8_t bonus_kind) {
  if (open.space) draw_items(f, kColumnX[0], {{1, kRowMark}, {3, kRowTop}, {9, kRowCaption}});
  else draw_items(f, kColumnX[0], {{4, kRowTop}, {10, kRowCaption}, {closed_mark(space_area), kRowMark}});
  if (open.earth) draw_items(f, kColumnX[1], {{5, kRowTop}, {11, kRowCaption}, {1, kRowMark}});
  else draw_items(f, kColumnX[1], {{closed_mark(earth_area), kRowMark}, {6, kRowTop}, {12, kRowCaption}});
  if (open.bonus) draw_items(f, kColumnX[2], {{7, kRowTop}, {13, kRowCaption}, {17 + bonus_kind, kRowMark}});
  else draw_items(f, kColumnX[2], {{20, kRowMark}, {8, kRowTop}, {14, kRowCaption}});
}

// Missions started and missions left under an area column, while the area is not finished.
void draw_counter(TForm1& f, int x, uint8_t counter) {
  if (counter >= 10) return;
  f.DXPutString(x, 536, std::to_string(counter));
  f.DXPutString(x, 552, std::to_string(10 - counter));
}

void remove_from_all(TForm1& f, int state) {
  const auto s = platform::TDXInputState(state);
  f.DXInput1.Remove(s);
  f.DXInput2.Remove(s);
  f.DXInput3.Remove(s);
}

bool menu_has(TForm1& f, int state) { return f.DXInput3.Has(platform::TDXInputState(state)); }

void start_bonus(TForm1& f, uint8_t kind) {
  switch (kind) {
    case 0:
      intro_timer = 150;
      f.clear_spriteengine();
      particles->expire_all();
      f.bonus_start();
      screen_timer = 1500;
      scroll_pos = 19200;
      superbonus = 0;
      bonus_lost = 0;
      game_state = state_bonus1;
      break;
    case 1:
      // level_start reads the files of the area last pointed at; the sprites it makes are
      // queued dead at once, and bonus_start makes the ships anew.
      f.level_start();
      flight_left = 0;
      intro_timer = 150;
      f.clear_spriteengine();
      particles->expire_all();
      f.bonus_start();
      screen_timer = 3000;
      scroll_pos = 19200;
      bonus_kills = 0;
      bonus_spawned = 0;
      bonus_waves = level_no / 3 + 5;
      bonus_wave_size = level_no / 10 + 4;
      bonus_waves_sent = 0;
      swarm_a_alive = 0;
      swarm_b_alive = 0;
      swarm_a_left = 0;
      swarm_b_left = 0;
      game_state = state_bonus2;
      break;
    default:
      f.bonus_start();
      intro_timer = 150;
      screen_timer = 2150;
      platform::NewSprite<tbutton>(RootSprite, uint8_t(0), 250.0L, 500.0L);
      platform::NewSprite<tbutton>(RootSprite, uint8_t(1), 500.0L, 500.0L);
      prev_state = state_bonus3;
      game_state = state_bonus3;
      break;
  }
}

void start_mission(TForm1& f, uint8_t& counter) {
  counter += 1;
  f.level_start();
  intro_timer = 100;
  game_state = state_level;
}

void choose(TForm1& f, const TChooseColumns& open) {
  if (choice_pos == 0) in_space = 1;
  if (choice_pos == 1) in_space = 0;
  if (choice_pos == 2 && open.bonus) {
    start_bonus(f, level_no % 3);
  } else if (choice_pos == 0 && open.space) {
    start_mission(f, space_area);
  } else if (choice_pos == 1 && open.earth) {
    start_mission(f, earth_area);
  } else if (space_area == 10 && earth_area == 10 && !open.bonus) {
    // A continue code can carry both areas finished: every column is closed, so the game is won.
    intro_timer = 100;
    game_state = state_finish;
  }
}

}  // namespace

void TForm1::Game_choose() {
  const TChooseColumns open = choose_columns(space_area, earth_area, bonus_offer);

  draw_hintergrund(0);
  menu_list->Items[2].DrawPattern(DXDraw.Surface(), 220, 10, 0);
  DXPutString3m(140, "choose your");
  DXPutString3m(180, "next mission");
  draw_columns(*this, open, level_no % 3);
  // The columns are 225 pixels apart, the marks step 224.
  choose_list->Items[15].DrawPattern(DXDraw.Surface(), 35 + 224 * choice_pos, 370, anim_frame);
  choose_list->Items[16].DrawPattern(DXDraw.Surface(), 246 + 224 * choice_pos, 370, anim_frame);
  draw_counter(*this, 210, space_area);
  draw_counter(*this, 435, earth_area);
  if (use3d) {
    emit_space_weather(100 - 20 * detail);
    draw_3d();
  }
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();

  if (P1RIGHT() || P2RIGHT() || menu_has(*this, input_right)) {
    play_wav(wav_menu_move, 0);
    choice_pos += 1;
    remove_from_all(*this, input_right);
    if (choice_pos > 2) choice_pos = 0;
  }
  if (P1LEFT() || P2LEFT() || menu_has(*this, input_left)) {
    play_wav(wav_menu_move, 0);
    choice_pos -= 1;
    remove_from_all(*this, input_left);
    if (choice_pos < 0) choice_pos = 2;
  }
  if (P1FIRE1() || P2FIRE1() || menu_has(*this, input_button1)) {
    remove_from_all(*this, input_button1);
    choose(*this, open);
  }
  level_no = in_space == 1 ? space_area : earth_area;
}
