// Drawing helpers shared by every generator: Cairo surfaces turned into picture-list items.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generator.h"
#include "platform/dxg_format.h"

namespace assetgen {

using platform::dxg::ItemData;

// An ARGB32 Cairo surface with its context; released with the object.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Turns a canvas into an item. Transparent items use key colour 0 (black): a pixel whose alpha is
// below 50% becomes the key, every other pixel is the picture composited over black and lifted to
// the darkest non-key RGB565 value when it would otherwise be taken for the key. Opaque items keep
// every pixel as drawn over black. pattern_w/h are stored as given (0 = no pattern size).
ItemData ToItem(const Canvas& canvas, uint32_t pattern_w, uint32_t pattern_h, bool transparent = true);

// Draws `cells` cells of cell_w x cell_h, laid out row by row in a sheet `columns` cells wide,
// calling draw(cr, cell) with the origin moved to the cell's top-left and drawing clipped to it.
ItemData MakeCells(int cell_w, int cell_h, int cells, int columns,
                   const std::function<void(cairo_t*, int)>& draw, bool transparent = true);

// A single-cell item of w x h drawn by draw(cr); it stores its pattern size (= its size).
ItemData MakeSingle(int w, int h, const std::function<void(cairo_t*)>& draw, bool transparent = true);

// A small, plainly marked picture for list indices that the game never draws.
ItemData Placeholder(int w = 8, int h = 8);

// DejaVu Sans Bold as a Cairo font face (loaded once through FreeType).
cairo_font_face_t* BoldFace();

// Text helpers with DejaVu Sans Bold: draws s so that its ink box is centred on (cx, cy).
void TextCentred(cairo_t* cr, const std::string& s, double size, double cx, double cy);

// Deterministic noise for textures: the same sequence on every run and machine.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }

 private:
  uint64_t state_;
};

void WriteList(const Output& out, const std::string& name, const std::vector<ItemData>& items);

}  // namespace assetgen
