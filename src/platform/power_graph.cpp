#include "platform/power_graph.h"

#include <algorithm>

#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/display.h"

namespace platform {

int TAGFImage::LoadAgf(const std::string& file_name) {
  size_ = pattern_count_ = 0;
  rgb_.clear();
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadWholeFile(file_name);
  } catch (const EFOpenError&) {
    return -1;
  }
  try {
    agf::TextureData tex = agf::Decode(bytes, file_name);
    size_ = static_cast<int>(tex.pattern_size);
    pattern_count_ = static_cast<int>(tex.pattern_count);
    rgb_ = std::move(tex.rgb);
  } catch (const EFormatError&) {
    return -2;
  }
  return 0;
}

const uint8_t* TAGFImage::Pattern(int n) const {
  n = std::clamp(n, 0, pattern_count_ - 1);
  return rgb_.data() + size_t(n) * size_ * size_ * 3;
}

TPowerGraph::TPowerGraph(TDXDraw* draw) : draw_(draw) {}

void TPowerGraph::RenderAdditive(const TAGFImage& image, int x, int y, int pattern) {
  if (image.Empty()) return;
  TDirectDrawSurface& dest = draw_->Surface();
  const int size = image.PatternWidth();
  const int x0 = std::max(0, -x), x1 = std::min(size, dest.Width() - x);
  const int y0 = std::max(0, -y), y1 = std::min(size, dest.Height() - y);
  if (x0 >= x1 || y0 >= y1) return;
  const uint8_t* src = image.Pattern(pattern);
  for (int ty = y0; ty < y1; ++ty) {
    const uint8_t* s = src + (size_t(ty) * size + x0) * 3;
    uint16_t* d = dest.Pixels() + size_t(y + ty) * dest.Width() + x + x0;
    for (int tx = x0; tx < x1; ++tx, s += 3, ++d) {
      if ((s[0] | s[1] | s[2]) == 0) continue;  // black adds nothing
      const uint16_t c = *d;
      // Each channel widened to 8 bits, added and saturated, then narrowed again.
      const unsigned r5 = c >> 11, g6 = (c >> 5) & 63, b5 = c & 31;
      const unsigned r = std::min(255u, ((r5 << 3) | (r5 >> 2)) + s[0]);
      const unsigned g = std::min(255u, ((g6 << 2) | (g6 >> 4)) + s[1]);
      const unsigned b = std::min(255u, ((b5 << 3) | (b5 >> 2)) + s[2]);
      *d = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }
  }
}

}  // namespace platform
