// Looks for a picture cell in a presented frame.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/picture_list.h"
#include "platform/surface.h"

namespace screens_test {

// Whether `frame` (800 x 600) shows cell `pattern` of `item` with its top-left at (x, y): every
// drawn pixel of the cell that lies on the screen and outside the `skip` rectangles has the
// cell's colour, and there is at least one such pixel.
inline bool Shows(const std::vector<uint16_t>& frame, const platform::TPictureCollectionItem& item, int x, int y,
                  int pattern = 0, std::initializer_list<platform::TRect> skip = {}) {
  if (frame.size() != 800u * 600u) return false;
  const platform::TSurfaceView cell = item.PatternSurface(pattern);
  int compared = 0;
  for (int py = 0; py < item.CellHeight(); ++py) {
    for (int px = 0; px < item.CellWidth(); ++px) {
      const int sx = x + px, sy = y + py;
      if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600 || !item.Opaque(pattern, px, py)) continue;
      bool skipped = false;
      for (const platform::TRect& r : skip)
        skipped |= sx >= r.Left && sx < r.Right && sy >= r.Top && sy < r.Bottom;
      if (skipped) continue;
      if (frame[size_t(sy) * 800 + sx] != cell.At(px, py)) return false;
      ++compared;
    }
  }
  return compared > 0;
}

}  // namespace screens_test
