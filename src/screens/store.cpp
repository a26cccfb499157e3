// The store: one player at a time spends credit on equipment, row by row, and leaves on the last
// row, to player 2's turn in a two-player game or to the mission choice.
#include <string>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/level_frame.h"
#include "screens/store_table.h"

using platform::RandomBelow;

namespace {

// Row r is drawn at y = 107 + 30 * r, so the leave row, 13, sits at 497.
constexpr int kRowX = 70, kNextX = 320, kRowTop = 107, kRowStep = 30;
constexpr platform::TRect kBigPicture{570, 87, 730, 246};

platform::TDXImageList* list_of(TStoreList list) {
  switch (list) {
    case TStoreList::ship: return ship_list;
    case TStoreList::menu: return menu_list;
    case TStoreList::satellite: return satelite_list;
    case TStoreList::store: break;
  }
  return store_list;
}

// kNoPicture is -1 and must not reach the Items index; rows without a picture at some level rely
// on this test.
void draw_store(TForm1& f, int item, int x, int y, int pattern = 0) {
  if (item == kNoPicture) return;
  store_list->Items[item].DrawPattern(f.DXDraw.Surface(), x, y, pattern);
}

// Cell 0 of the big picture, stretched opaquely into its frame. The source rectangle leaves out
// the cell's last column and row.
void draw_big_picture(TForm1& f, const TStorePicture& big) {
  const platform::TPictureCollectionItem& item = list_of(big.list)->Items[big.item];
  const platform::TRect source{0, 0, item.CellWidth() - 1, item.CellHeight() - 1};
  f.DXDraw.Surface().BlitScaled(kBigPicture, item.PatternSurface(0), source);
}

void draw_rows(TForm1& f, const TPlayerRec& p) {
  for (int row = 0; row < kStoreRows; ++row)
    draw_store(f, store_offer(p, row).picture, kRowX, kRowTop + kRowStep * row);
}

// The buy or leave mark, and the reasons a purchase fails.
void draw_marks(TForm1& f, const TPlayerRec& p, const TStoreOffer& o) {
  draw_store(f, 99, 560, 400);
  const bool on_leave = cursor_pos == kStoreLeaveRow;
  // A row at its cap has cost 0, which keeps the buy mark off although store_can_pay would accept
  // it; every price below a cap is above 0.
  if (!on_leave && o.cost > 0 && store_can_pay(p, o)) draw_store(f, 98, 560, 500, anim_frame);
  if (on_leave) draw_store(f, 97, 560, 500, anim_frame);
  if (p.credit < o.cost) draw_store(f, 94, 400, 520);
  if (p.rank < o.min_rank) draw_store(f, 106 + o.min_rank, 200, 520);
  draw_store(f, 100 + p.rank, 0, 520);
}

void emit_smoke_puff() {
  const int32_t x = 310 + RandomBelow(130);
  // The puff follows the selected row: on row 2 it starts at y 170 to 179.
  const int32_t y = 110 + RandomBelow(10) + kRowStep * cursor_pos;
  particles->emit(particle_smoke, x, y, 0, 0);
}

// The offer is taken from cursor_pos before this tick's input is read, so a move or a purchase
// shows on the next frame.
void draw_frame(TForm1& f, const TPlayerRec& p) {
  f.draw_hintergrund(0);
  scroll_pos -= 2;
  draw_store(f, 54, 540, 60);
  const TStoreOffer o = store_offer(p, cursor_pos);
  draw_big_picture(f, o.big);
  draw_store(f, o.label, 570, 280);
  f.DXPutString(550, 25, "cost " + std::to_string(o.cost));
  f.DXPutString(550, 5, "credit " + std::to_string(p.credit));
  draw_store(f, active_player == 1 ? 57 : 58, 0, 0);
  draw_store(f, 87, 30, 60);
  draw_store(f, 78, 280, 60);
  draw_rows(f, p);
  draw_store(f, o.next_picture, kNextX, kRowTop + kRowStep * cursor_pos);
  if (use3d && scroll_pos % 2 == 0 && cursor_pos != kStoreLeaveRow) emit_smoke_puff();
  draw_marks(f, p, o);
  if (use3d) {
    // More detail means more particles: detail 0 gives each try 1 chance in 100, detail 2 gives 1
    // in 60.
    emit_space_weather(100 - 20 * detail);
    f.draw_3d();
  }
  present_frame(f);
}

bool menu_has(TForm1& f, int state) { return f.DXInput3.Has(platform::TDXInputState(state)); }

void remove_from_all(TForm1& f, int state) {
  const auto s = platform::TDXInputState(state);
  f.DXInput1.Remove(s);
  f.DXInput2.Remove(s);
  f.DXInput3.Remove(s);
}

// Player 2's turn needs no change of game_state, only a new active player and the cursor back on
// row 0. A dead player 2 is not caught here but by the check at the top of the next Game_store.
void leave() {
  prev_state = state_store;
  intro_timer = 100;
  if (two_players == 1 && active_player == 1) {
    active_player = 2;
    cursor_pos = 0;
  } else {
    choice_pos = 0;
    game_state = state_choose;
  }
}

}  // namespace

void TForm1::Game_store() {
  bonus_spawned = 0;
  // A player out of play has no turn.
  if (active_player == 1 && player1.dead != 0) {
    active_player = 2;
    intro_timer = 100;
  }
  // Tested after the hand-over above, so with both players out one call passes from player 1
  // through player 2 to the mission choice.
  if (active_player == 2 && player2.dead != 0) {
    intro_timer = 100;
    game_state = state_choose;
  }
  const bool first = active_player == 1;
  TPlayerRec& p = first ? player1 : player2;

  draw_frame(*this, p);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();

  if ((first ? P1DOWN() : P2DOWN()) || menu_has(*this, input_down)) {
    cursor_pos += 1;
    play_wav(wav_menu_move, 0);
    remove_from_all(*this, input_down);
    // 13 is kStoreLeaveRow written out, here and in the upward wrap; both must change with the
    // number of rows.
    if (cursor_pos > 13) cursor_pos = 0;
  }
  if ((first ? P1UP() : P2UP()) || menu_has(*this, input_up)) {
    cursor_pos -= 1;
    play_wav(wav_menu_move, 0);
    remove_from_all(*this, input_up);
    if (cursor_pos < 0) cursor_pos = 13;
  }
  if ((first ? P1FIRE1() : P2FIRE1()) || menu_has(*this, input_button1)) {
    play_wav(wav_menu_select, 0);
    remove_from_all(*this, input_button1);
    // Fire comes last and acts on the row the moves above left selected. store_buy does its own
    // check, so an unaffordable row changes nothing, though the select sound has already played.
    if (cursor_pos == kStoreLeaveRow) leave();
    else store_buy(p, cursor_pos);
  }
}
