// The three bitmap fonts: one glyph per item, cell 0, placed by the game on a fixed advance equal to
// the cell width, so every glyph is centred in its cell on one shared baseline. Letters are drawn
// as capitals: at 8 pixels they read far better than lower case, and the game never asks for case.
#include <cairo-ft.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "assetgen.h"
#include "ui_draw.h"

namespace assetgen {
namespace {

using ui::Rgb;

// Glyph order of each list: digits, letters, then the font's own punctuation.
std::string Charset(const std::string& extra) {
  std::string s = "0123456789abcdefghijklmnopqrstuvwxyz";
  return s + extra;
}

std::string Shape(char c) { return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(c)))); }

// Where a glyph's ink goes: inside the box [x0, x1] x [top, base] at cap height, but glyphs that
// reach beyond (parentheses, '$', ',') are scaled or moved to stay inside the cell's box.
struct GlyphFit {
  double size;     // font size giving the wanted cap height
  double sx;       // horizontal squeeze for wide glyphs
  double ox, oy;   // origin of the text in cell coordinates
  double scale;    // extra uniform scale about the origin for overtall glyphs
};

GlyphFit FitGlyph(cairo_t* cr, const std::string& g, double x0, double x1, double top, double base,
                  double box_bottom) {
  cairo_set_font_face(cr, BoldFace());
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t h;
  cairo_text_extents(cr, "H", &h);
  const double size = 100 * (base - top) / h.height;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, g.c_str(), &e);
  GlyphFit f{size, 1.0, 0, base, 1.0};
  const double avail_w = x1 - x0;
  if (e.width > avail_w) f.sx = avail_w / e.width;
  // Ink rows relative to the baseline: y_bearing (negative up) .. y_bearing + height.
  double ink_top = e.y_bearing, ink_bot = e.y_bearing + e.height;
  const double room_top = top - base - (base - top) * 0.04, room_bot = box_bottom - base;
  if (ink_bot - ink_top > room_bot - room_top) {
    f.scale = (room_bot - room_top) / (ink_bot - ink_top);
    ink_top *= f.scale;
    ink_bot *= f.scale;
  }
  if (ink_bot > room_bot) f.oy -= ink_bot - room_bot;
  if (ink_top < room_top) f.oy += room_top - ink_top;
  const double cx = (x0 + x1) / 2;
  f.ox = cx - (e.x_bearing + e.width / 2) * f.sx * f.scale;
  return f;
}

void GlyphPath(cairo_t* cr, const std::string& g, const GlyphFit& f) {
  cairo_save(cr);
  cairo_translate(cr, f.ox, f.oy);
  cairo_scale(cr, f.sx * f.scale, f.scale);
  cairo_set_font_face(cr, BoldFace());
  cairo_set_font_size(cr, f.size);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, g.c_str());
  cairo_restore(cr);
}

// ---- small font: hinted 8-pixel capitals, rendered pixel by pixel ----

constexpr int kSmallCell = 10;

// Coverage of one glyph rendered through FreeType's hinter, one byte per pixel of the cell. The
// glyph box is columns 1..8 and rows 1..8 (the drop shadow takes column and row 9). Letters, digits
// and the tall signs are sized so their ink spans exactly rows 1..8 (Q and J lose their descent
// that way instead of shrinking); the digit zero is kept narrower than the letter O.
std::vector<unsigned char> HintedMask(const std::string& g) {
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(g[0])));
  const bool tall = std::isalnum(static_cast<unsigned char>(c)) || std::string("()/$").find(c) != std::string::npos;
  const double max_w = c == '0' ? 6 : std::isdigit(static_cast<unsigned char>(c)) ? 7 : 8;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, kSmallCell, kSmallCell);
  cairo_t* cr = cairo_create(s);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_FULL);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, opt);
  cairo_set_font_face(cr, BoldFace());
  // Measure unhinted at a large size, then scale to the box.
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t h, e;
  cairo_text_extents(cr, "H", &h);
  cairo_text_extents(cr, g.c_str(), &e);
  double sy = 8.0 / h.height;  // cap height of 8 pixels
  if (tall) sy = 8.0 / e.height;
  double sx = 8.0 / h.height;
  if (e.width * sx > max_w) sx = max_w / e.width;
  // Two shapes lose their point at this size: J's hook needs width, the comma needs length.
  if (c == 'j') sx = 6.0 / e.width;
  if (c == ',') sx = sy = 14.0 / h.height;
  cairo_matrix_t m;
  cairo_matrix_init_scale(&m, 100 * sx, 100 * sy);
  cairo_set_font_matrix(cr, &m);
  // Whole-pixel origin so the hinter's grid fitting lines up with the cell's pixels; the ink is
  // then re-centred by whole pixels from what the hinted rendering actually covers.
  double oy = tall ? std::round(1 - e.y_bearing * sy) : 9;
  double ox = std::round(5 - (e.x_bearing + e.width / 2) * sx);
  cairo_move_to(cr, ox, oy);
  cairo_show_text(cr, g.c_str());
  cairo_surface_flush(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<unsigned char> mask(kSmallCell * kSmallCell, 0);
  int minx = kSmallCell, maxx = -1, miny = kSmallCell, maxy = -1;
  for (int y = 0; y < kSmallCell; ++y)
    for (int x = 0; x < kSmallCell; ++x) {
      mask[y * kSmallCell + x] = d[y * stride + x];
      if (d[y * stride + x] > 60) {
        minx = std::min(minx, x), maxx = std::max(maxx, x);
        miny = std::min(miny, y), maxy = std::max(maxy, y);
      }
    }
  cairo_font_options_destroy(opt);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  if (maxx >= 0) {
    int dx = static_cast<int>(std::floor((1 + 8 - (minx + maxx)) / 2.0));
    int dy = tall ? 1 - miny : std::min(0, (c == ',' ? 9 : 8) - maxy);
    std::vector<unsigned char> moved(mask.size(), 0);
    for (int y = 0; y < kSmallCell; ++y)
      for (int x = 0; x < kSmallCell; ++x) {
        int nx = x + dx, ny = y + dy;
        if (nx >= 0 && nx < 9 && ny >= 0 && ny < 10) moved[ny * kSmallCell + nx] = mask[y * kSmallCell + x];
      }
    mask.swap(moved);
  }
  return mask;
}

void DrawSmallGlyph(cairo_t* cr, const std::string& g) {
  const std::vector<unsigned char> mask = HintedMask(g);
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSmallCell, kSmallCell);
  cairo_surface_flush(img);
  unsigned char* d = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  auto put = [&](int x, int y, Rgb c) {
    auto* px = reinterpret_cast<uint32_t*>(d + y * stride) + x;
    *px = 0xff000000u | (static_cast<uint32_t>(c.r * 255 + 0.5) << 16) |
          (static_cast<uint32_t>(c.g * 255 + 0.5) << 8) | static_cast<uint32_t>(c.b * 255 + 0.5);
  };
  auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= kSmallCell || y >= kSmallCell) ? 0 : mask[y * kSmallCell + x]; };
  constexpr int kInk = 80;  // coverage from which a pixel belongs to the letter
  // Drop shadow one pixel down-right, so the text holds over bright backgrounds.
  for (int y = 0; y < kSmallCell; ++y)
    for (int x = 0; x < kSmallCell; ++x)
      if (at(x - 1, y - 1) >= kInk || (at(x - 1, y) >= kInk && at(x, y - 1) >= kInk)) put(x, y, ui::Hex(0x0c1430));
  for (int y = 0; y < kSmallCell; ++y)
    for (int x = 0; x < kSmallCell; ++x) {
      int m = at(x, y);
      if (m < kInk) continue;
      Rgb base = ui::Mix(ui::kWhite, ui::Hex(0x9edcff), std::clamp((y - 1) / 7.0, 0.0, 1.0));
      // Partial coverage keeps a little of its softness without turning into mud.
      put(x, y, ui::Scale(base, 0.55 + 0.45 * std::min(1.0, m / 200.0)));
    }
  cairo_surface_mark_dirty(img);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(img);
}

// ---- big and middle fonts: chrome-gradient capitals with outline and glow ----

struct FontLook {
  int cell;
  double margin;     // left free on each side for outline and glow
  double outline_w;  // stroke half-width
  double glow_w;
  Rgb glow, outline;
  Rgb stops[4];  // top, just above the middle, just below it, bottom
};

void DrawFancyGlyph(cairo_t* cr, const std::string& g, const FontLook& look) {
  const double c = look.cell, m = look.margin;
  const double top = m + 1, base = c - m;
  GlyphFit f = FitGlyph(cr, g, m, c - m, top, base, c - m + look.glow_w * 0.3);
  GlyphPath(cr, g, f);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Glow: opaque strokes stepping from wide and dark to narrow and bright (the key colour would
  // cut a true fade to transparency at half alpha anyway).
  const int steps = std::max(3, static_cast<int>(look.glow_w * 1.5));
  for (int i = 0; i < steps; ++i) {
    double t = static_cast<double>(i) / (steps - 1);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, 2 * (look.outline_w + look.glow_w * (1 - t)));
    ui::Set(cr, ui::Mix(ui::Scale(look.glow, 0.18), look.glow, t * t));
    cairo_stroke(cr);
  }
  cairo_append_path(cr, path);
  cairo_set_line_width(cr, 2 * look.outline_w);
  ui::Set(cr, look.outline);
  cairo_stroke(cr);
  // Chrome fill: bright top, a hard horizon in the middle, a lighter rim of reflected light below.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, base);
  const double at[4] = {0, 0.5, 0.54, 1};
  for (int i = 0; i < 4; ++i) cairo_pattern_add_color_stop_rgb(fill, at[i], look.stops[i].r, look.stops[i].g, look.stops[i].b);
  cairo_append_path(cr, path);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  // Bevel: inside the letter, a light edge along its upper-left sides and a dark one along its
  // lower-right sides (the outline stroked again, shifted, and clipped to the letter).
  const double d = look.outline_w * 0.9;
  for (int side = 0; side < 2; ++side) {
    cairo_save(cr);
    cairo_append_path(cr, path);
    cairo_clip(cr);
    cairo_translate(cr, side ? -d : d, side ? -d : d);
    cairo_append_path(cr, path);
    cairo_set_line_width(cr, d * 1.3);
    if (side) cairo_set_source_rgba(cr, look.outline.r, look.outline.g, look.outline.b, 0.45);
    else cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_path_destroy(path);
}

std::vector<ItemData> FontItems(const std::string& chars, const std::function<void(cairo_t*, const std::string&)>& draw,
                                int cell) {
  std::vector<ItemData> items;
  for (char ch : chars) items.push_back(MakeSingle(cell, cell, [&](cairo_t* cr) { draw(cr, Shape(ch)); }));
  return items;
}

void MakeFonts(const Output& out) {
  WriteList(out, "sprtext", FontItems(Charset(".:()/$,"), DrawSmallGlyph, kSmallCell));

  const FontLook big{80, 9, 2.6, 6, ui::Hex(0xff7a10), ui::Hex(0x3a1602),
                     {ui::Hex(0xfffff0), ui::Hex(0xffd860), ui::Hex(0xd8600c), ui::Hex(0xffc040)}};
  WriteList(out, "sprtext2",
            FontItems(Charset(""), [&](cairo_t* cr, const std::string& g) { DrawFancyGlyph(cr, g, big); }, 80));

  const FontLook middle{40, 4.5, 1.4, 2.6, ui::Hex(0x1c78e0), ui::Hex(0x06122e),
                        {ui::Hex(0xffffff), ui::Hex(0xb4e6ff), ui::Hex(0x3c84dc), ui::Hex(0xa8e4ff)}};
  WriteList(out, "sprtext3",
            FontItems(Charset(".:()$-"), [&](cairo_t* cr, const std::string& g) { DrawFancyGlyph(cr, g, middle); }, 40));
}

}  // namespace

REGISTER_GENERATOR("fonts", MakeFonts);

}  // namespace assetgen
