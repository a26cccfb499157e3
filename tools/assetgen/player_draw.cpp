/*
 * Shades shapes by deriving tints of one base colour through Mix and painting them as cairo
 * gradients. The path helpers append to the current path and ShadedFill consumes it, so callers
 * alternate the two. Glow, Ball and Spark expect an empty path, since cairo_arc joins on to an
 * existing one. The painters leave their source set on the context.
 */
#include "player_draw.h"

#include <algorithm>
#include <cmath>

namespace assetgen::player {

// t is not clamped: 0 gives a, 1 gives b, and values outside that range overshoot.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) { return Mix(c, kWhite, t); }
Rgb Darker(Rgb c, double t) { return Mix(c, kNavy, t); }

void SetRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

Accent PlayerAccent(int player) {
  if (player == 0) return {kCyan, kBlue, {0.55, 0.90, 1.0}};
  return {kOrange, kRed, {1.0, 0.75, 0.35}};
}

// The gradient follows the diagonal of the path's bounding box, so it scales with the shape: for a
// box from (0, 0) to (10, 20) the pure base colour falls at (4.5, 9).
void ShadedFillPreserve(cairo_t* cr, Rgb base) {
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  Rgb hi = Lighter(base, 0.45), lo = Darker(base, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void ShadedFill(cairo_t* cr, Rgb base, double outline) {
  ShadedFillPreserve(cr, base);
  if (outline > 0) {
    SetRgb(cr, Darker(base, 0.55));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // Clears the path even when no outline was drawn, so the next shape is not filled together with
  // this one.
  cairo_new_path(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double strength) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  double s = std::clamp(strength, 0.0, 1.0);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, s);
  cairo_pattern_add_color_stop_rgba(p, 0.3, Lighter(colour, 0.5).r, Lighter(colour, 0.5).g,
                                    Lighter(colour, 0.5).b, s);
  cairo_pattern_add_color_stop_rgba(p, 0.65, colour.r, colour.g, colour.b, 0.8 * s);
  // Alpha reaches zero just where the arc ends, so the disc shows no edge; strength 0.5 gives
  // alphas 0.5, 0.5, 0.4 and 0.
  cairo_pattern_add_color_stop_rgba(p, 1.0, colour.r, colour.g, colour.b, 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Ball(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
  Rgb hi = Lighter(colour, 0.6), lo = Darker(colour, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, Darker(colour, 0.6));
  // The floor keeps small balls outlined: r 5 would give 0.6 and gets 0.8, while r 10 gets 1.2.
  cairo_set_line_width(cr, std::max(0.8, r * 0.12));
  cairo_stroke(cr);
  Spark(cr, cx - r * 0.38, cy - r * 0.42, std::max(0.8, r * 0.22));
}

void Spark(cairo_t* cr, double x, double y, double r, double alpha) {
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: w 10, h 4, r 3 uses 2, and the short ends become
  // semicircles.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
  if (points.empty()) return;
  cairo_move_to(cr, points[0].first, points[0].second);
  for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
  cairo_close_path(cr);
}

void MirroredPolygon(cairo_t* cr, const std::vector<std::pair<double, double>>& right, double axis) {
  std::vector<std::pair<double, double>> all = right;
  // With axis 40, the points (40, 4), (48, 50), (40, 72) gain only (32, 50). The axis test is
  // exact, so a point slightly off it is mirrored too.
  for (auto it = right.rbegin(); it != right.rend(); ++it) {
    if (it->first == axis) continue;  // points on the axis are already there
    all.emplace_back(2 * axis - it->first, it->second);
  }
  Polygon(cr, all);
}

void Barrel(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
  double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  // A zero length has no direction and would divide by zero below.
  if (len <= 0) return;
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Polygon(cr, {{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}});
  ShadedFill(cr, colour, 0.8);
  // Muzzle ring: a short, slightly wider collar just behind the tip.
  double ux = dx / len, uy = dy / len, m = std::min(2.5, len / 3);
  // The collar reuses the barrel's normal, scaled up: length 6 and width 2 give a collar 2 deep
  // and 2.7 wide.
  double mx = nx * 1.35, my = ny * 1.35;
  Polygon(cr, {{x1 + mx, y1 + my}, {x1 - ux * m + mx, y1 - uy * m + my},
               {x1 - ux * m - mx, y1 - uy * m - my}, {x1 - mx, y1 - my}});
  ShadedFill(cr, Darker(colour, 0.3), 0.6);
}

}  // namespace assetgen::player
