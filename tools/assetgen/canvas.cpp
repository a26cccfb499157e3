/*
 * Turns Cairo drawings into 16-bit picture-list items and writes lists of them to disk. A
 * generator calls MakeCells or MakeSingle, which draw on a temporary Canvas and pass it to ToItem
 * for reduction to RGB565 with black as the key; the finished items then go to WriteList together,
 * in the order they are to have in the list. WriteList encodes them under grafik and, when asked,
 * lays them out again in a PNG sheet. The text helper and the noise serve the drawing callbacks,
 * and the font face is the one object kept from call to call.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/binary_io.h"

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // A failed Cairo creation returns an error surface, not null, so only the status reveals it.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo surface failed");
}

Canvas::~Canvas() {
  // The context holds its own reference to the surface, so both have to be released before the
  // pixels are freed.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

constexpr uint16_t kDarkestVisible = (1 << 11) | (1 << 5) | 1;

// Drops the low bits, so near-black falls to 0: (255, 128, 7) gives 31, 32 and 0, or 0xFC00.
// Arguments must be 0 to 255, or they spill into the neighbouring field.
uint16_t To565(uint32_t r, uint32_t g, uint32_t b) {
  return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

}  // namespace

ItemData ToItem(const Canvas& canvas, uint32_t pattern_w, uint32_t pattern_h, bool transparent) {
  cairo_surface_flush(canvas.surface());
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  ItemData item;
  item.width = static_cast<uint32_t>(canvas.width());
  item.height = static_cast<uint32_t>(canvas.height());
  item.pattern_width = pattern_w;
  item.pattern_height = pattern_h;
  item.transparent = transparent;
  item.key_colour = 0;
  item.pixels.resize(size_t{item.width} * item.height);
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      uint32_t argb = row[x];
      uint32_t a = argb >> 24;
      // Premultiplied channels are exactly the picture composited over black.
      uint16_t c = To565((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff);
      if (transparent) {
        // Alpha 128 is kept: half-transparent white arrives as 128 per channel and becomes 0x8410.
        // A visible colour that rounds to 0 is lifted, or it would turn into a hole.
        if (a < 128) c = 0;
        else if (c == 0) c = kDarkestVisible;
      }
      item.pixels[size_t(y) * item.width + x] = c;
    }
  }
  return item;
}

ItemData MakeCells(int cell_w, int cell_h, int cells, int columns,
                   const std::function<void(cairo_t*, int)>& draw, bool transparent) {
  if (columns > cells) columns = cells;
  // Rounds up, so 5 cells in 4 columns take 2 rows. Both counts must be at least 1, since this
  // divides by columns.
  const int rows = (cells + columns - 1) / columns;
  Canvas canvas(cell_w * columns, cell_h * rows);
  for (int i = 0; i < cells; ++i) {
    cairo_t* cr = canvas.cr();
    // Colours, line settings and transforms set by one cell are undone before the next. The
    // current path is not part of the saved state, so draw must not leave one behind to join the
    // next clip.
    cairo_save(cr);
    cairo_translate(cr, (i % columns) * cell_w, (i / columns) * cell_h);
    cairo_rectangle(cr, 0, 0, cell_w, cell_h);
    cairo_clip(cr);
    draw(cr, i);
    cairo_restore(cr);
  }
  return ToItem(canvas, static_cast<uint32_t>(cell_w), static_cast<uint32_t>(cell_h), transparent);
}

ItemData MakeSingle(int w, int h, const std::function<void(cairo_t*)>& draw, bool transparent) {
  return MakeCells(w, h, 1, 1, [&](cairo_t* cr, int) { draw(cr); }, transparent);
}

ItemData Placeholder(int w, int h) {
  return MakeSingle(w, h, [&](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

cairo_font_face_t* BoldFace() {
  // The Cairo face keeps using the FreeType face, so neither it nor the library may be closed
  // here.
  static cairo_font_face_t* face = [] {
    static FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) throw std::runtime_error("FreeType failed to start");
    FT_Face ft;
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    if (FT_New_Face(lib, path, 0, &ft) != 0) {
      throw std::runtime_error(std::string("cannot load the font ") + path + " (package fonts-dejavu-core)");
    }
    return cairo_ft_font_face_create_for_ft_face(ft, 0);
  }();
  return face;
}

void TextCentred(cairo_t* cr, const std::string& s, double size, double cx, double cy) {
  cairo_set_font_face(cr, BoldFace());
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  // Subtracting the bearing centres the ink, not the pen: width 20 and bearing 1 around cx 50
  // start the pen at 39 and the ink at 40.
  cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
  cairo_show_text(cr, s.c_str());
}

uint64_t Noise::Next() {
  // splitmix64
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

namespace {

// With ASSETGEN_PREVIEW=dir, every list is also written as dir/name.png: its items side by side,
// each cell framed, key-coloured pixels shown as a grey checker, so the art can be looked at.
void WritePreview(const std::string& dir, const std::string& name, const std::vector<ItemData>& items) {
  const int gap = 6;
  const int max_row_w = 1600;
  int x = gap, y = gap, row_h = 0, sheet_w = 0;
  std::vector<std::pair<int, int>> pos;
  for (const ItemData& it : items) {
    int w = static_cast<int>(it.width), h = static_cast<int>(it.height);
    // An item wider than the row limit still gets a row of its own, because a row wraps only when
    // it already holds something.
    if (x + w + gap > max_row_w && x > gap) {
      x = gap;
      y += row_h + gap;
      row_h = 0;
    }
    pos.emplace_back(x, y);
    x += w + gap;
    row_h = std::max(row_h, h);
    sheet_w = std::max(sheet_w, x);
  }
  Canvas sheet(std::max(sheet_w, 1), y + row_h + gap);
  cairo_set_source_rgb(sheet.cr(), 0.12, 0.12, 0.16);
  cairo_paint(sheet.cr());
  cairo_surface_flush(sheet.surface());
  unsigned char* data = cairo_image_surface_get_data(sheet.surface());
  int stride = cairo_image_surface_get_stride(sheet.surface());
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemData& it = items[i];
    for (uint32_t py = 0; py < it.height; ++py) {
      auto* row = reinterpret_cast<uint32_t*>(data + (pos[i].second + py) * stride);
      for (uint32_t px = 0; px < it.width; ++px) {
        uint16_t c = it.pixels[size_t(py) * it.width + px];
        uint32_t argb;
        if (it.transparent && c == it.key_colour) {
          argb = (((px / 4) + (py / 4)) % 2) ? 0xff505058 : 0xff383840;
        } else {
          uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
          argb = 0xff000000 | ((r * 255 / 31) << 16) | ((g * 255 / 63) << 8) | (b * 255 / 31);
        }
        row[pos[i].first + px] = argb;
      }
    }
  }
  // Tells Cairo that the pixels changed behind its back, so the frames below are drawn over them.
  cairo_surface_mark_dirty(sheet.surface());
  cairo_t* cr = sheet.cr();
  cairo_set_line_width(cr, 1);
  for (size_t i = 0; i < items.size(); ++i) {
    const ItemData& it = items[i];
    int cw = it.pattern_width ? static_cast<int>(it.pattern_width) : static_cast<int>(it.width);
    int ch = it.pattern_height ? static_cast<int>(it.pattern_height) : static_cast<int>(it.height);
    cairo_set_source_rgba(cr, 1, 0.2, 0.8, 0.5);
    for (int cy = 0; cy + ch <= static_cast<int>(it.height); cy += ch)
      for (int cx = 0; cx + cw <= static_cast<int>(it.width); cx += cw) {
        cairo_rectangle(cr, pos[i].first + cx - 0.5, pos[i].second + cy - 0.5, cw + 1, ch + 1);
        cairo_stroke(cr);
      }
  }
  std::filesystem::create_directories(dir);
  cairo_surface_write_to_png(sheet.surface(), (dir + "/" + name + ".png").c_str());
}

}  // namespace

void WriteList(const Output& out, const std::string& name, const std::vector<ItemData>& items) {
  // out.root is joined as it stands, so it must end in a separator or be empty.
  std::filesystem::create_directories(out.root + "grafik");
  platform::WriteWholeFile(out.root + "grafik/" + name + ".dxg", platform::dxg::Encode(items));
  if (const char* dir = std::getenv("ASSETGEN_PREVIEW")) WritePreview(dir, name, items);
}

}  // namespace assetgen
