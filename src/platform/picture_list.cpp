/*
 * Works out once, when a picture is built, which pixels of each of its cells are drawn, so that
 * drawing and the opacity queries need not search for them again. The constructor turns every cell
 * row into runs of drawn pixels, then derives from the runs a bounding box per cell and a kind per
 * row. DrawPattern clips the cell and hands these tables to the active pixel kernel. Loading a
 * list builds a complete new collection before it replaces the current one.
 */
#include "platform/picture_list.h"

#include <algorithm>
#include <cstring>

#include "platform/binary_io.h"
#include "platform/dxg_format.h"
#include "platform/errors.h"

namespace platform {

// Only whole cells count: a picture 100 pixels wide with 32-pixel patterns has 3 columns, and its
// last 4 pixels belong to no cell. The cell sizes must stay declared before columns_ and rows_,
// whose initializers divide by them.
TPictureCollectionItem::TPictureCollectionItem(uint32_t width, uint32_t height, uint32_t pattern_width,
                                               uint32_t pattern_height, bool transparent, uint16_t key_colour,
                                               std::vector<uint16_t> pixels)
    : width_(static_cast<int>(width)),
      height_(static_cast<int>(height)),
      pattern_width_(static_cast<int>(pattern_width)),
      pattern_height_(static_cast<int>(pattern_height)),
      cell_w_(pattern_width ? static_cast<int>(pattern_width) : static_cast<int>(width)),
      cell_h_(pattern_height ? static_cast<int>(pattern_height) : static_cast<int>(height)),
      columns_(width_ / cell_w_),
      rows_(height_ / cell_h_),
      transparent_(transparent),
      key_(key_colour),
      pixels_(std::move(pixels)) {
  // Precompute the drawn runs of every cell row, so drawing copies spans instead of testing pixels.
  const int cells = PatternCount();
  row_runs_.reserve(size_t(cells) * cell_h_ + 1);
  for (int c = 0; c < cells; ++c) {
    const int ox = (c % columns_) * cell_w_, oy = (c / columns_) * cell_h_;
    for (int y = 0; y < cell_h_; ++y) {
      // A row without drawn pixels adds no runs, so its index equals the next row's and its range
      // is empty.
      row_runs_.push_back(static_cast<uint32_t>(runs_.size()));
      const uint16_t* row = pixels_.data() + size_t(oy + y) * width_ + ox;
      int x = 0;
      while (x < cell_w_) {
        if (transparent_ && row[x] == key_) {
          ++x;
          continue;
        }
        int start = x;
        while (x < cell_w_ && !(transparent_ && row[x] == key_)) ++x;
        // With key K, the row K K a b K c gives the runs {2, 2} and {5, 1}; an opaque item gives
        // one run of the cell's width.
        runs_.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x - start)});
      }
    }
  }
  // A row's runs end where the next row's begin, so the last row needs this closing entry.
  row_runs_.push_back(static_cast<uint32_t>(runs_.size()));
  // The shape of each cell and how each of its rows draws within it.
  shapes_.resize(size_t(cells));
  row_kinds_.resize(size_t(cells) * cell_h_, kRowEmpty);
  for (int c = 0; c < cells; ++c) {
    const size_t first_row = size_t(c) * cell_h_;
    // The box starts inside out, so the first row with runs sets all four edges.
    int x0 = cell_w_, x1 = 0, y0 = cell_h_, y1 = 0;
    for (int y = 0; y < cell_h_; ++y) {
      const uint32_t r0 = row_runs_[first_row + y], r1 = row_runs_[first_row + y + 1];
      if (r0 == r1) continue;
      x0 = std::min<int>(x0, runs_[r0].x);
      x1 = std::max<int>(x1, runs_[r1 - 1].x + runs_[r1 - 1].len);
      y0 = std::min(y0, y);
      y1 = y + 1;
    }
    // Nothing is drawn in this cell: its rows stay kRowEmpty.
    if (y0 >= y1) continue;
    shapes_[size_t(c)] = {static_cast<uint16_t>(x0), static_cast<uint16_t>(y0), static_cast<uint16_t>(x1),
                          static_cast<uint16_t>(y1)};
    for (int y = y0; y < y1; ++y) {
      const uint32_t r0 = row_runs_[first_row + y], r1 = row_runs_[first_row + y + 1];
      if (r0 == r1) continue;
      // Full is measured against the box, not the cell: with a box of columns 4 to 20, a single
      // run over just those columns is full and can be copied without key tests.
      const bool full = r1 - r0 == 1 && runs_[r0].x == x0 && runs_[r0].x + runs_[r0].len == x1;
      row_kinds_[first_row + y] = full ? kRowFull : kRowMixed;
    }
  }
}

void TPictureCollectionItem::DrawPattern(TDirectDrawSurface& dest, int x, int y, int pattern) const {
  if (pattern < 0 || pattern >= PatternCount()) return;
  const int dw = dest.Width(), dh = dest.Height();
  // The visible part in cell coordinates: a 32-pixel cell at x = -5 shows columns 5 to 32, and at
  // x = 630 on a 640-pixel surface columns 0 to 10.
  const int y0 = std::max(0, -y), y1 = std::min(cell_h_, dh - y);
  const int x_lo = std::max(0, -x), x_hi = std::min(cell_w_, dw - x);
  if (y0 >= y1 || x_lo >= x_hi) return;
  const int ox = (pattern % columns_) * cell_w_, oy = (pattern / columns_) * cell_h_;
  // Both pixel pointers start at the first visible pixel, while the shape and the row kinds still
  // count from the cell's corner; the kernel uses x_lo and y_lo to relate the two.
  const TCellDraw cell{pixels_.data() + size_t(oy + y0) * width_ + ox + x_lo,
                       width_,
                       dest.Pixels() + size_t(y + y0) * dw + (x + x_lo),
                       dw,
                       x_lo,
                       x_hi,
                       y0,
                       y1,
                       shapes_[size_t(pattern)],
                       row_kinds_.data() + size_t(pattern) * cell_h_,
                       transparent_,
                       key_};
  ActiveKernels().draw_cell(cell);
}

// The view points into this item's own pixels, so it must not outlive the item; its pitch is the
// whole picture's width.
TSurfaceView TPictureCollectionItem::PatternSurface(int n) const {
  n = std::clamp(n, 0, PatternCount() - 1);
  const int ox = (n % columns_) * cell_w_, oy = (n / columns_) * cell_h_;
  return {pixels_.data() + size_t(oy) * width_ + ox, width_, cell_w_, cell_h_};
}

bool TPictureCollectionItem::Opaque(int pattern, int px, int py) const {
  if (pattern < 0 || pattern >= PatternCount() || px < 0 || py < 0 || px >= cell_w_ || py >= cell_h_) return false;
  if (!transparent_) return true;
  const int ox = (pattern % columns_) * cell_w_, oy = (pattern / columns_) * cell_h_;
  return pixels_[size_t(oy + py) * width_ + ox + px] != key_;
}

bool TPictureCollectionItem::PatternOpaque(int pattern) const {
  if (pattern < 0 || pattern >= PatternCount()) return false;
  const TCellShape& s = shapes_[size_t(pattern)];
  // Full rows only fill the box, so the box must first be the whole cell.
  if (s.x0 != 0 || s.y0 != 0 || s.x1 != cell_w_ || s.y1 != cell_h_) return false;
  const TRowKind* kinds = row_kinds_.data() + size_t(pattern) * cell_h_;
  return std::all_of(kinds, kinds + cell_h_, [](TRowKind k) { return k == kRowFull; });
}

void TPictureCollection::RaiseIndex(int index) const {
  RaiseListIndex(index, Count(), file_.empty() ? "picture list" : "picture list \"" + file_ + "\"");
}

TPictureCollectionItem& TPictureCollection::operator[](int index) {
  if (index < 0 || index >= Count()) RaiseIndex(index);
  return *items_[size_t(index)];
}

const TPictureCollectionItem& TPictureCollection::operator[](int index) const {
  if (index < 0 || index >= Count()) RaiseIndex(index);
  return *items_[size_t(index)];
}

void TDXImageList::LoadListFile(const std::string& path) {
  LoadingFile(path, [&] {
    std::vector<dxg::ItemData> data = dxg::Decode(ReadWholeFile(path), path);
    TPictureCollection fresh;
    fresh.SetFile(path);
    for (dxg::ItemData& d : data) {
      fresh.Add(std::make_unique<TPictureCollectionItem>(d.width, d.height, d.pattern_width, d.pattern_height,
                                                         d.transparent, d.key_colour, std::move(d.pixels)));
    }
    // Reached only when reading, decoding and building have all succeeded. References to the old
    // items end here.
    Items = std::move(fresh);
  });
}

}  // namespace platform

