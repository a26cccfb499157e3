/*
 * Works out which back rows each front row passes over as the level scrolls, and uses that to pick
 * building sites and to test finished maps. The row spans come from replaying the scroll, and both
 * the site search and the final check rest on them, so the two agree on what lies beneath a front
 * tile. The final check tests the back maps before the front maps and throws at the first broken
 * rule, so a caller that writes afterwards writes nothing on failure.
 */
#include "map_rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "world_tiles.h"

namespace assetgen {
namespace {

using namespace world;

int TruncDiv(int a, int b) { return a / b; }  // C++ division truncates, as the game's does

// Whole land: a tile with no water in it.
bool WholeLand(int value) {
  auto t = DecodeBack(value);
  return t && t->coast == kAllCorners;
}

// Faults of a whole map, such as a wrong spawner count, are reported at column 0, row 0.
[[noreturn]] void Fail(const std::string& map, int c, int r, const std::string& what) {
  throw std::runtime_error(map + ": column " + std::to_string(c) + ", row " + std::to_string(r) + ": " + what);
}

// What a tile says about one of its corners; neighbours must say the same about a shared one.
struct CornerState {
  bool land = false;
  Theme theme = Theme::kTemperate;
  Inner inner = Inner::kNone;
  bool operator==(const CornerState& o) const {
    // Two water corners are equal whatever their theme or inner kind; those fields count only on
    // land.
    return land == o.land && (!land || (theme == o.theme && inner == o.inner));
  }
};

CornerState CornerOf(int value, int bit) {
  CornerState s;
  auto t = DecodeBack(value);
  if (!t || !(t->coast & bit)) return s;
  s.land = true;
  s.theme = t->theme;
  // A land corner outside the inner mask stays kNone, so a forest or rock corner cannot meet a
  // plain one.
  if (t->inner_mask & bit) s.inner = t->inner;
  return s;
}

void CheckBack(const TileMap& map, const std::string& name) {
  bool first_list = false, second_list = false;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const int v = map[Cell(c, r)];
      if (v != 0 && !DecodeBack(v)) Fail(name, c, r, "value " + std::to_string(v) + " has no tile");
      if (v != 0 && (r == 0 || r >= kRows - 2)) Fail(name, c, r, "rows 0, 248 and 249 must be open water");
      first_list |= v >= 1 && v <= 49;
      second_list |= v >= 51;
    }
  if (!first_list || !second_list) Fail(name, 0, 0, "the map must use tiles of both back lists");
  // Looking right and down covers each shared edge once. Diagonal neighbours agree through the
  // tile between them, as both must match it at the common corner.
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const int v = map[Cell(c, r)];
      if (c + 1 < kColumns) {
        const int e = map[Cell(c + 1, r)];
        if (!(CornerOf(v, kTopRight) == CornerOf(e, kTopLeft)) || !(CornerOf(v, kBottomRight) == CornerOf(e, kBottomLeft)))
          Fail(name, c, r, "does not join the tile to its right");
      }
      if (r + 1 < kRows) {
        const int s = map[Cell(c, r + 1)];
        if (!(CornerOf(v, kBottomLeft) == CornerOf(s, kTopLeft)) || !(CornerOf(v, kBottomRight) == CornerOf(s, kTopRight)))
          Fail(name, c, r, "does not join the tile below it");
      }
    }
}

void CheckFront(const TileMap& map, const std::string& name, const std::array<TileMap, 2>& back,
                const std::array<RowSpan, kRows>& spans) {
  int spawners = 0;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      const int v = map[Cell(c, r)];
      if (v == 0) continue;
      if (v > kFrontItemCount) Fail(name, c, r, "value " + std::to_string(v) + " is no front tile of ours");
      if (r == 0 || r > kLastFrontRow) Fail(name, c, r, "rows 0 and 244 to 249 must stay empty");
      const int item = v - 1;
      for (int s : kSpawnerItems) spawners += item == s;
      // Both back maps are tested because either may lie under this front map.
      for (int b = 0; b < 2; ++b)
        for (int rb = spans[r].first; rb <= spans[r].last; ++rb)
          if (!WholeLand(back[b][Cell(c, rb)]))
            Fail(name, c, r, "is shown over water or coast at row " + std::to_string(rb) + " of back" + std::to_string(b));
      const FrontLinks links = LinksOf(item);
      const int dc[4] = {0, 1, 0, -1}, dr[4] = {-1, 0, 1, 0};
      for (int side = 0; side < 4; ++side) {
        if (links.needs[side] == Link::kNone) continue;
        const int nc = c + dc[side], nr = r + dr[side];
        const bool inside = nc >= 0 && nc < kColumns && nr >= 0 && nr < kRows;
        const int n = inside ? map[Cell(nc, nr)] : 0;
        // The range test comes before LinksOf because the neighbour may not have been checked yet.
        // Sides run up, right, down, left, so (side + 2) % 4 is the facing side: a need on side 1
        // must meet an offer on side 3. Beyond the map edge n is 0, so a need there fails.
        if (n == 0 || n > kFrontItemCount || LinksOf(n - 1).offers[(side + 2) % 4] != links.needs[side])
          Fail(name, c, r, "its wall, pipe, road or pad is not continued on side " + std::to_string(side));
      }
    }
  if (spawners < 10 || spawners > 25) Fail(name, 0, 0, std::to_string(spawners) + " spawner tiles, not 10 to 25");
}

}  // namespace

std::array<RowSpan, kRows> FrontOverBack() {
  std::array<RowSpan, kRows> spans;
  // The front layer is first drawn at scroll position 16332 and has left the screen well before
  // -1000; the back layer stops with row 1 at the top.
  for (int scroll = 16332; scroll >= -1000; scroll -= 2) {
    // The front layer moves 1.2 pixels for each pixel of the back layer, so a front row drifts
    // across several back rows and needs a span, not a single row.
    const double y = -1.2 * scroll;
    if (y < -19600) continue;
    // At scroll 16332, y is -19598.4 and q is -244, so rows from 243 are tried; row 243 ends above
    // the screen and row 244 shows its last 2 pixels. The back layer then starts at row 204, 12
    // pixels above the top.
    const int q = TruncDiv(static_cast<int>(std::nearbyint(y)), 80);
    const int back_y = std::min(-scroll, -80);
    const int first_back = -TruncDiv(back_y, 80);
    for (int r = -1 - q; r <= 8 - q; ++r) {
      if (r <= 0 || r >= kRows) continue;
      const int top = static_cast<int>(std::nearbyint(80.0 * r + y));
      const int seen_top = std::max(top, 0), seen_bottom = std::min(top + 80, 600);
      if (seen_top >= seen_bottom) continue;
      for (int rb = first_back; rb <= first_back + 8 && rb < kRows; ++rb) {
        const int bt = 80 * rb + back_y;
        // Strict comparisons: rows that only touch at an edge do not overlap.
        if (bt < seen_bottom && bt + 80 > seen_top) {
          spans[r].first = std::min(spans[r].first, rb);
          spans[r].last = std::max(spans[r].last, rb);
        }
      }
    }
  }
  return spans;
}

SafeCells SafeFrontCells(const std::array<TileMap, 2>& back) {
  const auto spans = FrontOverBack();
  SafeCells safe;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 1; r < kRows; ++r) {
      // A row that is never drawn keeps last at -1; without this test the loops below would run
      // zero times and pass it as safe.
      bool ok = spans[r].last >= 0;
      for (int b = 0; b < 2 && ok; ++b)
        for (int rb = spans[r].first; rb <= spans[r].last && ok; ++rb) ok = WholeLand(back[b][Cell(c, rb)]);
      safe.ok[Cell(c, r)] = ok;
    }
  return safe;
}

void CheckMaps(const std::array<TileMap, 2>& back, const std::array<TileMap, 3>& front) {
  for (int b = 0; b < 2; ++b) CheckBack(back[b], "back" + std::to_string(b) + ".lev");
  if (back[0] == back[1]) Fail("back1.lev", 0, 0, "is the same map as back0.lev");
  const auto spans = FrontOverBack();
  for (int f = 0; f < 3; ++f) CheckFront(front[f], "front" + std::to_string(f) + ".lev", back, spans);
}

}  // namespace assetgen
