// The earth background: the animated water and the three tile lists drawn over it.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assetgen.h"
#include "front_draw.h"
#include "terrain_draw.h"
#include "world_draw.h"
#include "world_tiles.h"

namespace assetgen {
namespace {

using namespace world;

constexpr int kWaterFrames = 8;

// Light ripples on deep water: the borders of cells around drifting points, like the caustic
// net of sunlight in the sea. Points loop round small circles over the eight frames; those
// near the left and right borders stay put, so every frame shows the same water at its left and
// right edges (the game shows neighbouring columns one frame apart now and then). Each frame
// repeats vertically, and the net repeats every tile because the points do.
class Ripples {
 public:
  Ripples(uint64_t seed, int cells, double swing) : cells_(cells), size_(kTileSize / double(cells)) {
    Noise n(seed);
    std::vector<double> x, y, phase, reach;
    for (int i = 0; i < cells * cells; ++i) {
      x.push_back((i % cells + n.Range(0.15, 0.85)) * size_);
      y.push_back((i / cells + n.Range(0.15, 0.85)) * size_);
      phase.push_back(n.Range(0, 2 * M_PI));
      reach.push_back(swing * SmoothStep(size_ * 0.9, size_ * 1.7, std::min(x.back(), kTileSize - x.back())));
    }
    for (int f = 0; f < kWaterFrames; ++f) {
      const double turn = 2 * M_PI * f / kWaterFrames;
      for (int i = 0; i < cells * cells; ++i)
        frames_[f].push_back({x[i] + reach[i] * std::cos(turn + phase[i]), y[i] + reach[i] * 0.7 * std::sin(turn + phase[i])});
    }
  }

  // Distance between the nearest and second nearest point: small on the net's lines.
  double Gap(double x, double y, int frame) const {
    const int ci = static_cast<int>(std::floor(x / size_)), cj = static_cast<int>(std::floor(y / size_));
    double d1 = 1e9, d2 = 1e9;
    for (int dj = -1; dj <= 1; ++dj)
      for (int di = -1; di <= 1; ++di) {
        const int a = ci + di, b = cj + dj;
        const int wa = ((a % cells_) + cells_) % cells_, wb = ((b % cells_) + cells_) % cells_;
        const auto& p = frames_[frame][size_t(wb) * cells_ + wa];
        const double d = std::hypot(p.first + (a - wa) * size_ - x, p.second + (b - wb) * size_ - y);
        if (d < d1) {
          d2 = d1;
          d1 = d;
        } else if (d < d2) {
          d2 = d;
        }
      }
    return d2 - d1;
  }

 private:
  int cells_;
  double size_;
  std::array<std::vector<std::pair<double, double>>, kWaterFrames> frames_;  // the points, frame by frame
};

ItemData WaterItem() {
  const PeriodicFbm depth(201, kTileSize, 2, 3);
  const PeriodicNoise grain(204, kTileSize, 20);
  const PeriodicFbm patches(207, kTileSize, 3, 2);
  const PeriodicFbm warp_x(202, kTileSize, 2, 2), warp_y(203, kTileSize, 2, 2);
  const Ripples big(205, 4, 4.0), small(206, 7, 2.5);
  return MakeCells(kTileSize, kTileSize, kWaterFrames, kWaterFrames, [&](cairo_t* cr, int frame) {
    PaintPixels(cr, kTileSize, kTileSize, [&](double x, double y) {
      // The last pixels at the borders come from frame 0, so the edges match exactly.
      const double edge = std::min(x, kTileSize - x);
      const int f = edge < 2 ? 0 : frame;
      // Warping the lookup bends the net's straight lines into wavy ones.
      const double wx = x + 10 * (warp_x.At(x, y) - 0.5), wy = y + 10 * (warp_y.At(x, y) - 0.5);
      const double line = 1 - SmoothStep(0.0, 3.5, big.Gap(wx, wy, f));
      const double fine = 1 - SmoothStep(0.0, 2.0, small.Gap(wx, wy, f));
      Rgb c = Mix(C255(16, 50, 94), C255(24, 70, 116), SmoothStep(0.3, 0.7, depth.At(x, y)));
      c = Scale(c, 0.97 + 0.06 * grain.At(x, y));
      // Only patches of the net catch the light, so the repeat of the tile does not show.
      const double lit = SmoothStep(0.4, 0.68, patches.At(x, y));
      c = Mix(c, C255(44, 100, 150), 0.15 * fine);
      c = Mix(c, C255(96, 164, 204), 0.6 * line * line * lit);
      return Rgba{c, 1};
    }, 2);
  }, false);
}

std::vector<ItemData> BackList(Theme theme) {
  std::vector<ItemData> items;
  const int base = kThemeBase[theme == Theme::kArctic];
  for (int value = base + 1; value <= base + kBackItems[theme == Theme::kArctic]; ++value)
    items.push_back(BackTileItem(*DecodeBack(value)));
  return items;
}

void MakeTiles(const Output& out) {
  WriteList(out, "gwater", {WaterItem()});
  WriteList(out, "back", BackList(Theme::kTemperate));
  WriteList(out, "back2", BackList(Theme::kArctic));
  std::vector<ItemData> front;
  for (int i = 0; i < kFrontItemCount; ++i) front.push_back(FrontTileItem(i));
  WriteList(out, "front", front);
}

}  // namespace

REGISTER_GENERATOR("tiles", MakeTiles);

}  // namespace assetgen
