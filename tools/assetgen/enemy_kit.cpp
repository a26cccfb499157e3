/*
 * Paints shaded shapes and ready-made parts onto a cairo context and packs animation frames into
 * one sheet. A caller builds a path with helpers such as Ellipse, Poly or Smooth, then hands it to
 * Solid, Orb, Flat or Line, which paint and clear it; the context's current path is the state that
 * links the two steps. Parts such as Glow, Canopy and Barrel begin with cairo_new_path, so a
 * pending path is lost when they are called. AnimatedCells runs the caller's draw function on a
 * new canvas per frame and copies the pixels through a mask taken from frame 0.
 */
#include "enemy_kit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace assetgen::enemy {

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate past them.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }

Rgb Darker(Rgb c, double f) {
  // Deep shades lean to navy rather than black, so they never fall to the key colour.
  return {std::max(c.r * f, 0.04), std::max(c.g * f, 0.045), std::max(c.b * f, 0.09)};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

namespace {

void AddStop(cairo_pattern_t* p, double at, Rgb c, double alpha = 1) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

// Extents of the current path in device space, so that the light stays at the top-left even when
// the shape is drawn mirrored or rotated.
void DeviceExtents(cairo_t* cr, double& x1, double& y1, double& x2, double& y2) {
  double ux1, uy1, ux2, uy2;
  cairo_path_extents(cr, &ux1, &uy1, &ux2, &uy2);
  // The four corners of the user-space box are transformed one by one, because under rotation any
  // of them may become the device minimum or maximum. For a rotated shape the result can be larger
  // than its true extents.
  double xs[4] = {ux1, ux2, ux1, ux2}, ys[4] = {uy1, uy1, uy2, uy2};
  x1 = y1 = 1e9;
  x2 = y2 = -1e9;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    x1 = std::min(x1, xs[i]);
    y1 = std::min(y1, ys[i]);
    x2 = std::max(x2, xs[i]);
    y2 = std::max(y2, ys[i]);
  }
}

// Takes over the caller's reference to fill and releases it here. The fill must preserve the path
// because the stroke reuses it; with no outline the path is cleared by hand, so it is consumed
// either way.
void FillAndOutline(cairo_t* cr, cairo_pattern_t* fill, Rgb base, double outline) {
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  if (outline > 0) {
    SetColour(cr, Darker(base, 0.4));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

}  // namespace

void Solid(cairo_t* cr, Rgb base, double outline) {
  double x1, y1, x2, y2;
  DeviceExtents(cr, x1, y1, x2, y2);
  cairo_save(cr);
  // With the identity matrix the outline width also counts in device pixels, whatever scale the
  // caller has set. The final restore brings back the caller's matrix, source and line settings,
  // but not the path.
  cairo_identity_matrix(cr);  // the path is kept in device space; gradient and outline follow it
  cairo_pattern_t* g = cairo_pattern_create_linear(x1, y1, x2, y2);
  AddStop(g, 0, Lighter(base, 0.45));
  AddStop(g, 0.45, base);
  AddStop(g, 1, Darker(base, 0.5));
  FillAndOutline(cr, g, base, outline);
  cairo_restore(cr);
}

void Orb(cairo_t* cr, Rgb base, double outline) {
  double x1, y1, x2, y2;
  DeviceExtents(cr, x1, y1, x2, y2);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  const double w = x2 - x1, h = y2 - y1;
  // The light sits up and left of the centre. A 40 by 40 box at the origin gets its centre at (14,
  // 12) and radius 34, so the plain base colour is reached 15.3 from that point.
  const double cx = x1 + 0.35 * w, cy = y1 + 0.3 * h;
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 0.85 * std::max(w, h));
  AddStop(g, 0, Lighter(base, 0.55));
  AddStop(g, 0.45, base);
  AddStop(g, 1, Darker(base, 0.45));
  FillAndOutline(cr, g, base, outline);
  cairo_restore(cr);
}

void Flat(cairo_t* cr, Rgb c, double alpha) {
  SetColour(cr, c, alpha);
  cairo_fill(cr);
}

void Line(cairo_t* cr, Rgb c, double width, double alpha) {
  SetColour(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double strength) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
  // Strength above 1 widens the bright core instead of overflowing: at 2 the first three stops all
  // have alpha 1. The last stop is transparent exactly at radius r, so the disc shows no hard
  // edge.
  AddStop(g, 0, {1, 1, 1}, std::min(1.0, strength));
  AddStop(g, 0.25, Lighter(c, 0.35), std::min(1.0, 0.95 * strength));
  AddStop(g, 0.6, c, std::min(1.0, 0.5 * strength));
  AddStop(g, 1, c, 0);
  cairo_set_source(cr, g);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Eye(cairo_t* cr, double x, double y, double r, Rgb c, double strength) {
  const double s = std::clamp(strength, 0.0, 1.0);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r * 1.3, 0, 2 * kPi);
  Flat(cr, pal::kNavy);
  const Rgb lit = Mix(Darker(c, 0.3), c, s);  // an unlit lamp keeps a dull tint of its colour
  cairo_pattern_t* g = cairo_pattern_create_radial(x - 0.25 * r, y - 0.25 * r, 0, x, y, r);
  // At strength 0 the centre gets no white and stays the dull tint, while the highlight below
  // still shows at alpha 0.4.
  AddStop(g, 0, Lighter(lit, 0.8 * s));
  AddStop(g, 0.55, lit);
  AddStop(g, 1, Darker(lit, 0.45));
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Shine(cr, x - 0.35 * r, y - 0.4 * r, 0.3 * r, 0.22 * r, 0.4 + 0.45 * s);
}

void Shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
  cairo_new_path(cr);
  Ellipse(cr, x, y, rx, ry);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Starting a new sub-path keeps the arc from being joined by a line to whatever was drawn
  // before.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // Restoring before any stroke keeps the scale out of the pen, so outlines have even width. Both
  // radii must be non-zero, since scaling by 0 puts the cairo context into an error state.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void Poly(cairo_t* cr, const std::vector<Pt>& pts) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

namespace {

// Appends the reflected points in reverse order so the loop goes down one side and back up the
// other. With axis 10, the half (10,0), (16,5), (10,12) gains only (4,5). A doubled axis point
// would give Smooth a zero-length segment and distort the curve there.
std::vector<Pt> MirrorOutline(double axis, const std::vector<Pt>& half) {
  std::vector<Pt> all = half;
  for (size_t i = half.size(); i-- > 0;) {
    Pt m{2 * axis - half[i].x, half[i].y};
    if (std::fabs(m.x - half[i].x) < 1e-9) continue;  // points on the axis are not doubled
    all.push_back(m);
  }
  return all;
}

}  // namespace

void MirrorPoly(cairo_t* cr, double axis, const std::vector<Pt>& half) { Poly(cr, MirrorOutline(axis, half)); }

void Smooth(cairo_t* cr, const std::vector<Pt>& p) {
  const size_t n = p.size();
  if (n < 3) return;
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i < n; ++i) {
    // Indices wrap around the closed loop; adding n before subtracting 1 avoids unsigned underflow
    // at i = 0.
    const Pt& p0 = p[(i + n - 1) % n];
    const Pt& p1 = p[i];
    const Pt& p2 = p[(i + 1) % n];
    const Pt& p3 = p[(i + 2) % n];
    // Each control point lies a sixth of the chord between the neighbours away from its end point.
    // For p0 (0,0), p1 (6,0), p2 (6,6) the first one is (7,1), so the curve can bulge outside the
    // polygon.
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void MirrorSmooth(cairo_t* cr, double axis, const std::vector<Pt>& half) { Smooth(cr, MirrorOutline(axis, half)); }

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius so opposite corners cannot overlap: a 10 by 4 box with r = 3 uses 2 and gets
  // semicircular ends.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

// f must consume the paths it builds, because save and restore do not cover the path. In the
// second pass x becomes 2 * axis - x, so 20 maps to 12 for axis 16. Solid and Orb keep their light
// at the top-left, but the highlights of Eye and Canopy are mirrored too.
void Mirrored(cairo_t* cr, double axis, const std::function<void()>& f) {
  cairo_save(cr);
  f();
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 2 * axis, 0);
  cairo_scale(cr, -1, 1);
  f();
  cairo_restore(cr);
}

void Flame(cairo_t* cr, double x, double y, double w, double len, int dir_y) {
  const double tip = y + dir_y * len;
  cairo_new_path(cr);
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 2, y + dir_y * len * 0.45, x - w * 0.15, y + dir_y * len * 0.8, x, tip);
  cairo_curve_to(cr, x + w * 0.15, y + dir_y * len * 0.8, x + w / 2, y + dir_y * len * 0.45, x + w / 2, y);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x, tip);
  AddStop(g, 0, {1, 1, 0.92});
  AddStop(g, 0.3, pal::kYellow);
  AddStop(g, 0.65, pal::kOrange);
  AddStop(g, 1, {0.85, 0.16, 0.10});
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Canopy(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_new_path(cr);
  Ellipse(cr, cx, cy, rx, ry);
  cairo_pattern_t* g = cairo_pattern_create_linear(cx - rx, cy - ry, cx + rx, cy + ry);
  AddStop(g, 0, Lighter(pal::kCanopy, 0.55));
  AddStop(g, 0.5, pal::kCanopy);
  AddStop(g, 1, Darker(pal::kCanopy, 0.35));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, Darker(pal::kCanopy, 0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  Shine(cr, cx - rx * 0.35, cy - ry * 0.4, rx * 0.3, ry * 0.25, 0.8);
}

void Propeller(cairo_t* cr, double cx, double cy, double r, int blades, double angle, Rgb blade) {
  // The blur ring is kept opaque enough to survive the key threshold.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
  // Alpha 0.7 is about 179 of 255, above the 128 that AnimatedCells demands.
  SetColour(cr, Lighter(blade, 0.1), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < blades; ++i) {
    const double a = angle + 2 * kPi * i / blades;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    cairo_new_path(cr);
    // The ellipse spans 0 to r along the rotated x axis, from hub to tip, and the floor of 1.3
    // keeps small blades visible.
    Ellipse(cr, r * 0.5, 0, r * 0.5, std::max(1.3, r * 0.085));
    Solid(cr, blade, 0.8);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, std::max(2.0, r * 0.15), 0, 2 * kPi);
  Orb(cr, Lighter(blade, 0.2), 1);
}

void Barrel(cairo_t* cr, double x, double y, double dx, double dy, double len, double w, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Direction (0, 1) gives no rotation and (1, 0) a quarter turn back; only the angle of (dx, dy)
  // counts, not its length.
  cairo_rotate(cr, std::atan2(dy, dx) - kPi / 2);  // local +y runs along the barrel
  cairo_new_path(cr);
  cairo_rectangle(cr, -w / 2, 0, w, len);
  Solid(cr, c, 1);
  cairo_new_path(cr);
  cairo_rectangle(cr, -w * 0.7, len - w * 0.9, w * 1.4, w * 0.9);  // muzzle ring
  Solid(cr, Lighter(c, 0.1), 1);
  cairo_restore(cr);
}

ItemData AnimatedCells(int w, int h, int cells, int columns, const std::function<void(cairo_t*, int)>& draw) {
  columns = std::min(columns, cells);
  // Rounds up, so 10 cells in 4 columns take 3 rows. Both cells and columns must be at least 1, as
  // this divides by columns.
  const int rows = (cells + columns - 1) / columns;
  Canvas sheet(w * columns, h * rows);
  cairo_surface_flush(sheet.surface());
  unsigned char* dst = cairo_image_surface_get_data(sheet.surface());
  const int dst_stride = cairo_image_surface_get_stride(sheet.surface());
  std::vector<bool> mask(size_t(w) * h);
  for (int i = 0; i < cells; ++i) {
    Canvas cell(w, h);
    draw(cell.cr(), i);
    cairo_surface_flush(cell.surface());
    const unsigned char* src = cairo_image_surface_get_data(cell.surface());
    const int src_stride = cairo_image_surface_get_stride(cell.surface());
    const int ox = (i % columns) * w, oy = (i / columns) * h;
    for (int y = 0; y < h; ++y) {
      const auto* s = reinterpret_cast<const uint32_t*>(src + y * src_stride);
      // The stride counts bytes, so the row is found before the cast; ox counts pixels and is
      // added after it.
      auto* d = reinterpret_cast<uint32_t*>(dst + (oy + y) * dst_stride) + ox;
      for (int x = 0; x < w; ++x) {
        const bool opaque = (s[x] >> 24) >= 128;  // the same threshold as the key in ToItem
        // Cell 0 must be handled first, since later cells read the mask it fills. They may leave
        // masked pixels transparent but cannot add any outside; cell 0 also loses its own pixels
        // below the threshold.
        if (i == 0) mask[size_t(y) * w + x] = opaque;
        d[x] = mask[size_t(y) * w + x] ? s[x] : 0;
      }
    }
  }
  // Tells cairo that the pixels were written directly, behind its drawing calls.
  cairo_surface_mark_dirty(sheet.surface());
  return ToItem(sheet, static_cast<uint32_t>(w), static_cast<uint32_t>(h));
}

}  // namespace assetgen::enemy
