/*
 * Writes 16-bit pixels straight into the surface's row-major buffer: both fills go through
 * FillRow, which counts in pixels, while the rectangle fill and the scaled copy first clip to the
 * surface.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#include "platform/pixel_rows.h"

namespace platform {

namespace {

// A colour whose two bytes are equal (black among them) is a byte fill, which memset does best.
void FillRow(uint16_t* d, size_t n, uint16_t colour) {
  if ((colour & 0xFF) == (colour >> 8)) std::memset(d, colour & 0xFF, n * sizeof(uint16_t));
  else ActiveKernels().fill(d, n, colour);
}

}  // namespace

void TDirectDrawSurface::FillSurface(uint16_t colour) { FillRow(pixels_.data(), pixels_.size(), colour); }

void TDirectDrawSurface::FillRectangle(const TRect& rect, uint16_t colour) {
  const int x0 = std::max(rect.Left, 0), x1 = std::min(rect.Right, width_);
  const int y0 = std::max(rect.Top, 0), y1 = std::min(rect.Bottom, height_);
  // A rectangle clipped away entirely must stop here, since a negative x1 - x0 would become a huge
  // size_t count.
  if (x0 >= x1 || y0 >= y1) return;
  for (int y = y0; y < y1; ++y) FillRow(pixels_.data() + size_t(y) * width_ + x0, size_t(x1 - x0), colour);
}

void TDirectDrawSurface::BlitScaled(const TRect& dest_rect, const TSurfaceView& src, const TRect& src_rect) {
  const int dw = dest_rect.Width(), dh = dest_rect.Height();
  const int sw = src_rect.Width(), sh = src_rect.Height();
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const int x0 = std::max(dest_rect.Left, 0), x1 = std::min(dest_rect.Right, width_);
  const int y0 = std::max(dest_rect.Top, 0), y1 = std::min(dest_rect.Bottom, height_);
  // Offsets count from the unclipped edge of dest_rect, so clipping does not shift the picture.
  // Two source rows over four destination rows give (1, 3, 5, 7) * 2 / 8 = 0, 0, 1, 1.
  for (int y = y0; y < y1; ++y) {
    // Sample at the centre of each destination pixel.
    const int sy = src_rect.Top + static_cast<int>((int64_t(y - dest_rect.Top) * 2 + 1) * sh / (2 * int64_t(dh)));
    // A row sampled outside the source leaves the destination pixels as they were.
    if (sy < 0 || sy >= src.height) continue;
    uint16_t* row = pixels_.data() + size_t(y) * width_;
    for (int x = x0; x < x1; ++x) {
      const int sx = src_rect.Left + static_cast<int>((int64_t(x - dest_rect.Left) * 2 + 1) * sw / (2 * int64_t(dw)));
      if (sx < 0 || sx >= src.width) continue;
      row[x] = src.At(sx, sy);
    }
  }
}

}  // namespace platform
