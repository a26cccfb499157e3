// The tile maps' layout and the rules every generated map must keep.
#pragma once

#include <array>
#include <cstdint>

namespace assetgen {

constexpr int kColumns = 10, kRows = 250, kCells = kColumns * kRows;
// One byte per cell, column after column: row 0 is the far end of the level, row 249 its start.
using TileMap = std::array<uint8_t, kCells>;
constexpr int Cell(int column, int row) { return kRows * column + row; }

// Front tiles stand in these rows: the rows below scroll in with the layer, and the top rows
// are shown over back rows 1 to 8 during the boss fight, which we keep for open sea.
constexpr int kFirstFrontRow = 10, kLastFrontRow = 243;

// The first and last back row that front row r is ever drawn over (columns line up).
struct RowSpan {
  int first = kRows, last = -1;
};
std::array<RowSpan, kRows> FrontOverBack();

// Cells where a front tile lies only over whole land tiles of both back maps, whichever is shown.
struct SafeCells {
  std::array<bool, kCells> ok{};
  bool at(int column, int row) const { return ok[Cell(column, row)]; }
};
SafeCells SafeFrontCells(const std::array<TileMap, 2>& back);

// Throws std::runtime_error naming the map, the cell and the rule when any map breaks a rule.
void CheckMaps(const std::array<TileMap, 2>& back, const std::array<TileMap, 3>& front);

}  // namespace assetgen
