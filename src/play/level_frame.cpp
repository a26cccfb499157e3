// The frame pieces of a mission tick, shared with the play demo and the bonus levels.
#include "play/level_frame.h"

#include <cmath>
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/application.h"
#include "platform/random.h"
#include "play/star.h"

using platform::RandomBelow;

bool fill_under_water = false;

namespace {

constexpr int kWaterColumns = 11, kWaterFirstRow = -1, kWaterLastRow = 8, kWaterStep = 80;

// A pattern holds for 8 ticks and the cycle repeats after 64. At tick 13, column 2 gives 15 / 8 =
// 1 while column 3 already gives 16 / 8 = 2.
int water_pattern(int column) { return ((tick_count + column) / 8) % 8; }
// The offset runs from 0 to 79 and then drops back by one whole cell, so the grid lines up again
// at the wrap. Row -1 moves from -80 to -1 and fills the gap that opens above row 0.
int water_top(int row) { return kWaterStep * row + tick_count % 80; }

}  // namespace

void draw_water(TForm1& f) {
  const platform::TPictureCollectionItem& water = gwater_list->Items[0];
  for (int c = 0; c < kWaterColumns; ++c) {
    const int pattern = water_pattern(c);
    for (int r = kWaterFirstRow; r <= kWaterLastRow; ++r)
      water.DrawPattern(f.DXDraw.BackBuffer(), kWaterStep * c, water_top(r), pattern);
  }
}

// The answer depends on tick_count through the helpers shared with draw_water, so it holds only
// for water drawn before the tick changes.
bool water_covers_back_buffer(TForm1& f) {
  // Without a water picture the fill is made, and the water itself raises the list's error.
  if (gwater_list->Items.Count() == 0) return false;
  const platform::TPictureCollectionItem& water = gwater_list->Items[0];
  const platform::TDirectDrawSurface& back = f.DXDraw.BackBuffer();
  if (water.CellWidth() < kWaterStep || water.CellHeight() < kWaterStep) return false;
  // The last column starts at 800, so cells 80 wide reach to 880.
  if (kWaterStep * (kWaterColumns - 1) + water.CellWidth() < back.Width()) return false;
  if (water_top(kWaterFirstRow) > 0 || water_top(kWaterLastRow) + water.CellHeight() < back.Height()) return false;
  // One test per column is enough, because all rows of a column show the same pattern.
  for (int c = 0; c < kWaterColumns; ++c)
    if (!water.PatternOpaque(water_pattern(c))) return false;
  return true;
}

void clear_under_background(TForm1& f) {
  if (in_space != 1 && !fill_under_water && water_covers_back_buffer(f)) return;
  f.DXDraw.BackBuffer().FillSurface(0);
}

void draw_level_background(TForm1& f) {
  if (in_space == 1) {
    // A mission tick lowers scroll_pos by 2: detail 2 gives a divisor of 4 and a star every second
    // tick, detail 1 gives 5 and one every fifth.
    if (scroll_pos % (6 - detail) == 0) platform::NewSprite<tstar>(RootSprite);
    return;
  }
  draw_water(f);
  f.draw_tiles(0, -scroll_pos);
  // The front layer scrolls 1.2 times as fast as the back one: at scroll_pos 1000 the offsets are
  // -1200 and -1000.
  f.draw_tiles2(0, -static_cast<long double>(scroll_pos) * 1.2L);
}

void draw_debug_texts(TForm1& f) {
  if (!show_fps) return;
  f.DXPutString(200, 0, "fps " + std::to_string(f.DXTimer.FramesPerSecond()));
  f.DXPutString(200, 10, "detail " + std::to_string(detail));
  if (use3d) f.DXPutString(200, 20, "hardware on");
  else f.DXPutString(0, 20, "hardware off");
}

void draw_boss_bar(TForm1& f) {
  if (scroll_pos >= 320 || boss_energy <= 0) return;
  menu_list->Items[7].DrawPattern(f.DXDraw.BackBuffer(), 200, 0, 0);
  // Without a boss of this mission yet, only the full bar shows.
  if (boss_energy_max <= 0) return;
  // The product is formed in 64 bits before dividing. With 50 of 200 energy left, 150 * 175 / 200
  // = 131 pixels are blacked out, from 352 to 483.
  const int64_t w = static_cast<int64_t>(boss_energy_max - boss_energy) * 175 / boss_energy_max;
  f.DXDraw.BackBuffer().FillRectangle({352, 35, static_cast<int>(352 + w), 47}, 0);
}

void emit_falling(int chance, uint8_t first_kind) {
  if (RandomBelow(chance) != 0) return;
  // Separate statements fix the order of the draws; C++ leaves the evaluation order of call
  // arguments open.
  const int32_t x = RandomBelow(700);
  const int32_t vy = 2 + RandomBelow(2);
  const int32_t kind = first_kind + RandomBelow(7);
  particles->emit(static_cast<uint8_t>(kind), x, -100, 0, vy);
}

void emit_space_weather(int chance) {
  emit_falling(chance, particle_lava);
  emit_falling(chance, particle_space);
}

void emit_weather(int chance) {
  if (in_space != 1) emit_falling(chance, particle_cloud);
  else emit_space_weather(chance);
}

void emit_damage_smoke(TForm1& f, const TPlayerRec& p, int alarm_period) {
  if (p.energy >= 50 || p.dead != 0) return;
  const int32_t dx = RandomBelow(30);
  const long double x = std::nearbyint(p.ship_x + 10 + dx);
  const int32_t dy = RandomBelow(30);
  const long double y = std::nearbyint(p.ship_y + 16 + dy);
  particles->emit(particle_smoke, x, y, 0, 0);
  // With scroll_pos falling by 2 a tick, a period of 150 sounds the alarm every 75 ticks.
  if (scroll_pos % alarm_period == 0) f.play_wav(wav_alarm, 0);
}

void present_frame(TForm1& f) {
  f.DXDraw.BackBuffer().ReleaseCanvas();
  f.DXDraw.PresentFrame();
}

bool run_pause(TForm1& f) {
  f.DXInput3.Remove(platform::TDXInputState(input_button3));
  f.DXPutString2m(100, "pause");
  present_frame(f);
  f.DXTimer.Enabled = false;
  // The states are edge-latched: a pause key still held from the first press does not count.
  for (;;) {
    platform::Application.HandleMessage();
    // The timer stays disabled on this way out.
    if (platform::Application.Terminated()) return false;
    f.DXInput3.PollInput();
    if (f.DXInput3.Has(platform::TDXInputState(input_button3))) break;
  }
  f.DXInput3.ClearStates();
  f.DXTimer.Enabled = true;
  f.cdinit();
  return true;
}
