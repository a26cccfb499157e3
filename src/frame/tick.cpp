// One tick of the frame timer: the shared animation clocks, then the message overlay or exactly
// one screen handler chosen by game_state.
#include "frame/form.h"
#include "frame/globals.h"

void TForm1::DXTimerTimer(TObject*, int) {
  // A late tick is one tick: the lag count is ignored.
  tick_count += 1;
  if (tick_count % 5 == 0) {
    anim_frame += 1;
    shot_frame += 1;
    if (anim_frame > 7) anim_frame = 0;
    if (shot_frame > 3) shot_frame = 0;
  }
  if (intro_timer > 0) {
    intro();
    return;
  }
  switch (game_state) {
    case state_menu: Game_menu(); break;
    case state_level: Game_level(); break;
    case state_tally: game_geschafft(); break;
    case state_choose: Game_choose(); break;
    case state_store: Game_store(); break;
    default:  // a value without a handler runs nothing
      break;
  }
}
