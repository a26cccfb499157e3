// The two plain screen backgrounds: black, or the earth backdrop behind the overlay.
#include "screens/backgrounds.h"

#include "frame/form.h"
#include "frame/globals.h"
#include "play/level_frame.h"

void draw_earth_backdrop(TForm1& f) {
  draw_water(f);
  f.draw_tiles(0, -scroll_pos);
  f.draw_tiles2(0, -static_cast<long double>(scroll_pos) * 1.2L);
}

void TForm1::draw_hintergrund(uint8_t kind) {
  // The screen's countdown runs with every background, drawn or not, so an overlay shortens the
  // coming screen's time by its own length.
  screen_timer -= 1;
  if (!DXDraw.ReadyToDraw()) return;
  if (kind == 0 || kind == 2) DXDraw.BackBuffer().FillSurface(0);
  if (kind == 2) draw_earth_backdrop(*this);
}
