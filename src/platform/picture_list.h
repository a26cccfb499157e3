// Picture lists: the items of a .dxg file, each a picture cut into equal cells (patterns),
// numbered row by row, drawn colour-keyed when the item is transparent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pixel_rows.h"
#include "platform/surface.h"

namespace platform {

class TPictureCollectionItem {
 public:
  TPictureCollectionItem(uint32_t width, uint32_t height, uint32_t pattern_width, uint32_t pattern_height,
                         bool transparent, uint16_t key_colour, std::vector<uint16_t> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pattern size as stored; 0 when the item has none.
  int PatternWidth() const { return pattern_width_; }
  int PatternHeight() const { return pattern_height_; }
  // The size of one cell: the pattern size, or the whole picture when there is none.
  int CellWidth() const { return cell_w_; }
  int CellHeight() const { return cell_h_; }
  int PatternCount() const { return columns_ * rows_; }
  bool Transparent() const { return transparent_; }
  uint16_t TransparentColor() const { return key_; }

  // Copies cell `pattern` with its top-left at (x, y), clipped to dest, leaving out key-coloured
  // pixels when the item is transparent. A pattern below 0 or past the last draws nothing.
  void DrawPattern(TDirectDrawSurface& dest, int x, int y, int pattern) const;

  // The pixels of cell n (n is clamped into range).
  TSurfaceView PatternSurface(int n) const;

  // Whether pixel (px, py) of cell `pattern` is drawn (inside the cell and not key-coloured).
  bool Opaque(int pattern, int px, int py) const;
  // Whether every pixel of cell `pattern` is drawn; false for a cell out of range.
  bool PatternOpaque(int pattern) const;

  // The drawn pixels of one cell row as runs [x, x + len), left to right.
  struct Run {
    uint16_t x, len;
  };
  struct RunSpan {
    const Run* begin;
    const Run* end;
  };
  // Row py of cell `pattern`; an empty span outside the cell or the cells. Inline: the pixel
  // tests of the collision scan ask for every row two pictures share.
  RunSpan RowRuns(int pattern, int py) const {
    if (pattern < 0 || pattern >= PatternCount() || py < 0 || py >= cell_h_) return {nullptr, nullptr};
    const size_t row = size_t(pattern) * cell_h_ + py;
    return {runs_.data() + row_runs_[row], runs_.data() + row_runs_[row + 1]};
  }

 private:
  int width_, height_, pattern_width_, pattern_height_, cell_w_, cell_h_, columns_, rows_;
  bool transparent_;
  uint16_t key_;
  std::vector<uint16_t> pixels_;
  // Runs of drawn pixels, per cell row: row_runs_[(cell * cell_h + y)] .. [+1] index runs_.
  std::vector<uint32_t> row_runs_;
  std::vector<Run> runs_;
  // For drawing: the shape of every cell, and the kind of every cell row in the order above.
  std::vector<TCellShape> shapes_;
  std::vector<TRowKind> row_kinds_;
};

// Items[n] of a list; an index past the end raises the list-index error.
class TPictureCollection {
 public:
  TPictureCollectionItem& operator[](int index);
  const TPictureCollectionItem& operator[](int index) const;
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  void Add(std::unique_ptr<TPictureCollectionItem> item) { items_.push_back(std::move(item)); }
  // The file the items came from, which the list-index error names.
  void SetFile(std::string file) { file_ = std::move(file); }

 private:
  [[noreturn]] void RaiseIndex(int index) const;
  std::vector<std::unique_ptr<TPictureCollectionItem>> items_;
  std::string file_;
};

class TDXImageList {
 public:
  explicit TDXImageList(std::string name) : name_(std::move(name)) {}
  TPictureCollection Items;

  // Replaces the items from a .dxg file. A missing file raises EFOpenError, a short or corrupt
  // one EFormatError, both naming the file; the list keeps its old items then.
  void LoadListFile(const std::string& path);
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace platform
