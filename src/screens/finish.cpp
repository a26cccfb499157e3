// The finish screen of a won game: the win picture, four lines and, with the effects, fireworks
// of a creeping fountain and bursts at random points. Only back leads on, to name entry.
#include "screens/finish.h"

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/level_frame.h"

using platform::RandomBelow;

int32_t fountain_x;
int32_t burst_y;

namespace {

void fountain() {
  if (RandomBelow(100) == 0) {
    const int32_t kind = particle_spark + RandomBelow(7);
    firework_kind = static_cast<uint8_t>(kind);
  }
  if (RandomBelow(5) == 0) {
    fountain_x += 10;
    if (fountain_x > 690) fountain_x = 0;
  }
  const int32_t dx = RandomBelow(10);
  const int32_t vx = RandomBelow(9) - 4;
  const int32_t vy = -10 - RandomBelow(15);
  particles->emit(firework_kind, fountain_x + dx, 598, vx, vy);
}

void burst() {
  for (int i = 0; i < detail + 11; ++i) {
    const int32_t dx = RandomBelow(10);
    const int32_t dy = RandomBelow(10);
    const int32_t vx = RandomBelow(15) - 7;
    const int32_t vy = RandomBelow(18) - 8;
    particles->emit(firework_kind, burst_x + dx, burst_y + dy, vx, vy);
  }
  if (RandomBelow(15) == 0) {
    const int32_t x = 20 + RandomBelow(750);
    const int32_t y = 100 + RandomBelow(300);
    burst_x = x;
    burst_y = y;
  }
}

}  // namespace

void TForm1::game_finish() {
  if (!DXDraw.ReadyToDraw()) return;
  DXDraw.BackBuffer().FillSurface(0);
  choose_list->Items[23].DrawPattern(DXDraw.BackBuffer(), 80, 60, 0);
  DXPutString3m(250, "you did it");
  DXPutString3m(300, "earth is save");
  DXPutString3m(350, "you win");
  DXPutString3m(550, "press esc");
  if (use3d) {
    if (tick_count % 2 == 0) fountain();
    else burst();
    draw_3d();
  }
  present_frame(*this);
  DXInput3.PollInput();
  // No time-out and no fire: only back leaves, and the sparks in the air die out in the overlay.
  if (DXInput3.Has(platform::TDXInputState(input_button2))) {
    intro_timer = 100;
    active_player = 1;
    game_state = state_name_entry;
  }
}
