// The five tile maps of the earth missions: two back maps of islands in the sea and three front
// maps of installations standing on them. Every map is grown from fixed seeds and checked before
// it is written; a broken rule stops the run.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "assetgen.h"
#include "map_rules.h"
#include "platform/binary_io.h"
#include "world_draw.h"
#include "world_tiles.h"

namespace assetgen {
namespace {

using namespace world;

// ---- Back maps -------------------------------------------------------------------------------

// Land every map keeps: a block of whole land tiles (columns c0..c1, rows r0..r1) that the front
// maps build on. Between and around them each map grows islands of its own.
struct Core {
  int c0, c1, r0, r1;
};
constexpr Core kCores[] = {
    {1, 4, 12, 20},  {5, 9, 28, 36},   {0, 3, 45, 54},   {4, 8, 62, 70},
    {1, 5, 80, 90},  {5, 9, 98, 106},  {0, 4, 115, 124}, {4, 8, 132, 140},
    {0, 3, 150, 158}, {5, 9, 166, 175}, {2, 6, 184, 192},
};

// Corner grid: (kColumns + 1) x (kRows + 1) corners; tile (c, r) has corners (c..c+1, r..r+1).
template <typename T>
struct Corners {
  std::vector<T> v = std::vector<T>(size_t(kColumns + 1) * (kRows + 1));
  T& at(int c, int r) { return v[size_t(r) * (kColumns + 1) + c]; }
  T at(int c, int r) const { return v[size_t(r) * (kColumns + 1) + c]; }
};

int MaskAt(const Corners<uint8_t>& g, int c, int r) {
  return (g.at(c, r) ? kTopLeft : 0) | (g.at(c + 1, r) ? kTopRight : 0) | (g.at(c + 1, r + 1) ? kBottomRight : 0) |
         (g.at(c, r + 1) ? kBottomLeft : 0);
}

bool IsDiagonal(int mask) { return mask == (kTopLeft | kBottomRight) || mask == (kTopRight | kBottomLeft); }

// Corners that must stay water: tile rows 0, 248 and 249 are never seen and stay open sea.
bool ForcedWater(int r) { return r <= 1 || r >= kRows - 2; }

// Diagonal pieces pinch; fill them in (or, where the sea is forced, drain them) until none is left.
void RemoveDiagonals(Corners<uint8_t>& g, bool fill) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        int m = MaskAt(g, c, r);
        if (!IsDiagonal(m)) continue;
        for (int k = 0; k < 4; ++k) {
          int cc = c + (k == 1 || k == 2), rr = r + (k >= 2);
          bool upper = g.at(cc, rr) != 0;
          if (fill && !upper && !ForcedWater(rr)) g.at(cc, rr) = 1;
          if (!fill && upper) g.at(cc, rr) = 0;
        }
        changed = true;
      }
  }
}

struct BackStyle {
  uint64_t seed;
  // A land component is arctic when its mean row lies on this side of the split row.
  int split_row;
  bool arctic_far_end;
};

constexpr BackStyle kBackStyles[2] = {{0xB0A7, 110, true}, {0xB1C3, 140, false}};

TileMap MakeBackMap(const BackStyle& style) {
  const PeriodicFbm islands(style.seed, 512, 80, 3);
  const PeriodicFbm forests(style.seed + 1, 512, 90, 2), crags(style.seed + 2, 512, 110, 2);

  // Land: the shared cores, each padded by a wobbly margin of its own, and islands from noise
  // that thin out towards the start of the level.
  Corners<uint8_t> land;
  Noise rng(style.seed + 3);
  std::vector<std::array<double, 4>> pads;
  for (size_t i = 0; i < std::size(kCores); ++i)
    pads.push_back({rng.Range(0.5, 2.5), rng.Range(0.5, 2.5), rng.Range(0.5, 2.0), rng.Range(0.5, 2.0)});
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      double threshold = r > 200 ? 0.66 : 0.63;
      bool is_land = islands.At(c * 1.3, r * 1.3) > threshold;
      for (size_t i = 0; i < std::size(kCores); ++i) {
        const Core& k = kCores[i];
        const auto& p = pads[i];
        double cx = (k.c0 + k.c1 + 1) / 2.0, cy = (k.r0 + k.r1 + 1) / 2.0;
        double rx = (k.c1 + 1 - k.c0) / 2.0 + (c < cx ? p[0] : p[1]);
        double ry = (k.r1 + 1 - k.r0) / 2.0 + (r < cy ? p[2] : p[3]);
        double dx = (c - cx) / rx, dy = (r - cy) / ry;
        if (dx * dx * dx * dx + dy * dy * dy * dy <= 1) is_land = true;
      }
      land.at(c, r) = is_land && !ForcedWater(r);
    }
  for (const Core& k : kCores)
    for (int r = k.r0; r <= k.r1 + 1; ++r)
      for (int c = k.c0; c <= k.c1 + 1; ++c) land.at(c, r) = 1;
  RemoveDiagonals(land, true);

  // Themes by 8-connected land component (so that no tile holds corners of two themes).
  Corners<int> component;
  std::fill(component.v.begin(), component.v.end(), -1);
  std::vector<Theme> themes;
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      if (!land.at(c, r) || component.at(c, r) >= 0) continue;
      const int id = static_cast<int>(themes.size());
      std::vector<std::pair<int, int>> stack{{c, r}}, members;
      component.at(c, r) = id;
      while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        members.push_back({x, y});
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx > kColumns || ny > kRows) continue;
            if (!land.at(nx, ny) || component.at(nx, ny) >= 0) continue;
            component.at(nx, ny) = id;
            stack.push_back({nx, ny});
          }
      }
      double mean = 0;
      for (auto& m : members) mean += m.second;
      mean /= members.size();
      bool far = mean < style.split_row;
      themes.push_back(far == style.arctic_far_end ? Theme::kArctic : Theme::kTemperate);
    }

  // Forests and crags grow on corners whose every tile is whole land; a corner next to one kind
  // never takes the other, so no tile mixes them.
  auto whole_land_around = [&](int c, int r) {
    for (int rr = r - 1; rr <= r; ++rr)
      for (int cc = c - 1; cc <= c; ++cc) {
        if (cc < 0 || rr < 0 || cc >= kColumns || rr >= kRows) continue;
        if (MaskAt(land, cc, rr) != kAllCorners) return false;
      }
    return true;
  };
  Corners<uint8_t> forest, rock;
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      if (!land.at(c, r) || !whole_land_around(c, r)) continue;
      if (forests.At(c * 1.9, r * 1.9) > 0.55) forest.at(c, r) = 1;
    }
  RemoveDiagonals(forest, false);
  for (int r = 0; r <= kRows; ++r)
    for (int c = 0; c <= kColumns; ++c) {
      if (!land.at(c, r) || !whole_land_around(c, r) || crags.At(c * 1.6, r * 1.6) <= 0.58) continue;
      bool near_forest = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = c + dx, ny = r + dy;
          if (nx >= 0 && ny >= 0 && nx <= kColumns && ny <= kRows && forest.at(nx, ny)) near_forest = true;
        }
      if (!near_forest) rock.at(c, r) = 1;
    }
  RemoveDiagonals(rock, false);

  TileMap map{};
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      BackTile t;
      t.coast = MaskAt(land, c, r);
      if (t.coast == 0) continue;
      for (int k = 0; k < 4; ++k) {
        int id = component.at(c + (k & 1), r + (k >> 1));
        if (id >= 0) t.theme = themes[id];
      }
      if (t.coast == kAllCorners) {
        if (int m = MaskAt(forest, c, r)) {
          t.inner = Inner::kForest, t.inner_mask = m;
        } else if (int m2 = MaskAt(rock, c, r)) {
          t.inner = Inner::kRock, t.inner_mask = m2;
        } else if (Hash01(style.seed + 4, c, r) < 0.09) {
          const int n = kVariantCount[t.theme == Theme::kArctic];
          t.variant = 1 + static_cast<int>(Hash01(style.seed + 5, c, r) * n);
        }
      }
      map[Cell(c, r)] = static_cast<uint8_t>(EncodeBack(t));
    }
  return map;
}

// ---- Front maps ------------------------------------------------------------------------------

struct FrontStyle {
  uint64_t seed;
  int spawners;  // how many spawner tiles to aim for
  int skip;      // every third land block, counted from this one, is left bare
};

constexpr FrontStyle kFrontStyles[3] = {{0xF0A1, 14, 2}, {0xF1B7, 18, 0}, {0xF2C9, 22, 1}};

constexpr int kBuildings[] = {kCommandPost, kHangar, kFuelTanks, kRadar, kMast};

class FrontBuilder {
 public:
  FrontBuilder(const FrontStyle& style, const SafeCells& safe) : style_(style), safe_(safe), rng_(style.seed) {}

  TileMap Build() {
    std::vector<std::vector<std::pair<int, int>>> blocks = Blocks();
    std::vector<size_t> used;
    for (size_t i = 0; i < blocks.size(); ++i)
      if (static_cast<int>(i % 3) != style_.skip || blocks.size() < 6) used.push_back(i);
    // Spawners first, dealt out over the blocks in turn so every base gets its guns.
    for (int placed = 0, round = 0; placed < style_.spawners && round < 40; ++round)
      for (size_t b : used)
        if (placed < style_.spawners && PlaceSpawner(blocks[b])) ++placed;
    for (size_t b : used) {
      PlaceRun(blocks[b], kWallTower, kWallAcross, kWallAlong);
      if (rng_.Unit() < 0.6) PlaceRun(blocks[b], kPumpHouse, kPipeAcross, kPipeAlong);
      if (rng_.Unit() < 0.35) PlaceRun(blocks[b], kBridgeHead, kBridge, -1);
      for (auto [c, r] : blocks[b])
        if (Free(c, r) && rng_.Unit() < 0.25) Put(c, r, kBuildings[rng_.Next() % std::size(kBuildings)]);
    }
    return map_;
  }

 private:
  bool Free(int c, int r) const {
    return c >= 0 && c < kColumns && r >= kFirstFrontRow && r <= kLastFrontRow && safe_.at(c, r) &&
           map_[Cell(c, r)] == 0;
  }
  void Put(int c, int r, int item) { map_[Cell(c, r)] = static_cast<uint8_t>(FrontValue(item)); }

  // Connected groups of safe cells, in map order.
  std::vector<std::vector<std::pair<int, int>>> Blocks() const {
    std::vector<std::vector<std::pair<int, int>>> blocks;
    std::vector<uint8_t> seen(kCells);
    for (int r = kLastFrontRow; r >= kFirstFrontRow; --r)
      for (int c = 0; c < kColumns; ++c) {
        if (!Free(c, r) || seen[Cell(c, r)]) continue;
        std::vector<std::pair<int, int>> block, stack{{c, r}};
        seen[Cell(c, r)] = 1;
        while (!stack.empty()) {
          auto [x, y] = stack.back();
          stack.pop_back();
          block.push_back({x, y});
          const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
          for (auto& s : d) {
            int nx = x + s[0], ny = y + s[1];
            if (Free(nx, ny) && !seen[Cell(nx, ny)]) {
              seen[Cell(nx, ny)] = 1;
              stack.push_back({nx, ny});
            }
          }
        }
        std::sort(block.begin(), block.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
        blocks.push_back(block);
      }
    return blocks;
  }

  // A spawner on a free cell with no other spawner beside it; the launch pad takes two cells.
  bool PlaceSpawner(const std::vector<std::pair<int, int>>& block) {
    for (int attempt = 0; attempt < 12; ++attempt) {
      auto [c, r] = block[rng_.Next() % block.size()];
      if (!Free(c, r) || SpawnerNear(c, r)) continue;
      int item = kSpawnerItems[rng_.Next() % kSpawnerItems.size()];
      if (item == kLaunchPadTop) {
        if (!Free(c, r + 1)) continue;
        Put(c, r + 1, kLaunchPadBottom);
      }
      Put(c, r, item);
      return true;
    }
    return false;
  }

  bool SpawnerNear(int c, int r) const {
    for (int dr = -1; dr <= 1; ++dr)
      for (int dc = -1; dc <= 1; ++dc) {
        int cc = c + dc, rr = r + dr;
        if (cc < 0 || cc >= kColumns || rr < 0 || rr >= kRows) continue;
        int v = map_[Cell(cc, rr)];
        for (int s : kSpawnerItems)
          if (v == FrontValue(s)) return true;
      }
    return false;
  }

  // A straight run hub, piece, ..., hub of three to five free cells, across or (when `along` is
  // not -1) up the map.
  void PlaceRun(const std::vector<std::pair<int, int>>& block, int hub, int across, int along) {
    for (int attempt = 0; attempt < 10; ++attempt) {
      auto [c, r] = block[rng_.Next() % block.size()];
      const bool vertical = along >= 0 && rng_.Unit() < 0.5;
      const int len = 3 + static_cast<int>(rng_.Next() % 3);
      int n = 0;
      while (n < len && Free(c + (vertical ? 0 : n), r + (vertical ? n : 0))) ++n;
      if (n < 3) continue;
      for (int i = 0; i < n; ++i) {
        int item = (i == 0 || i == n - 1) ? hub : (vertical ? along : across);
        Put(c + (vertical ? 0 : i), r + (vertical ? i : 0), item);
      }
      return;
    }
  }

  const FrontStyle& style_;
  const SafeCells& safe_;
  Noise rng_;
  TileMap map_{};
};

void WriteMap(const Output& out, const std::string& name, const TileMap& map) {
  std::filesystem::create_directories(out.root + "level");
  platform::WriteWholeFile(out.root + "level/" + name + ".lev", std::vector<uint8_t>(map.begin(), map.end()));
}

void MakeMaps(const Output& out) {
  const std::array<TileMap, 2> back = {MakeBackMap(kBackStyles[0]), MakeBackMap(kBackStyles[1])};
  const SafeCells safe = SafeFrontCells(back);
  std::array<TileMap, 3> front;
  for (int f = 0; f < 3; ++f) front[f] = FrontBuilder(kFrontStyles[f], safe).Build();
  CheckMaps(back, front);
  for (int b = 0; b < 2; ++b) WriteMap(out, "back" + std::to_string(b), back[b]);
  for (int f = 0; f < 3; ++f) WriteMap(out, "front" + std::to_string(f), front[f]);
}

}  // namespace

REGISTER_GENERATOR("maps", MakeMaps);

}  // namespace assetgen
