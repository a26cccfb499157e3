/*
 * Draws panels, words, the logo, an icon and rank badges with cairo. Path builders such as
 * RoundedRect, WordPath, StarPath and Chevron only add to the context's current path; PaintPath,
 * FillMetal and plain fills then colour that path and use it up. A cairo context has one current
 * path, so a leftover outline would be painted together with the next shape, and the order of
 * building and painting matters. The logo, icon and badges are laid out in a unit derived from the
 * requested size, so their strokes scale with them.
 */
#include "ui_draw.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"

namespace assetgen::ui {

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The clamp lets k go above 1 to brighten a colour without leaving the range 0..1.
Rgb Scale(Rgb c, double k) {
  return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0), std::clamp(c.b * k, 0.0, 1.0)};
}

void Set(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

namespace {

void AddStop(cairo_pattern_t* p, double at, Rgb c) { cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b); }

}  // namespace

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side, or neighbouring corners would overlap: a bar of 30
  // by 5 with r = 4 gets 2.5.
  r = std::min({r, w / 2, h / 2});
  // A fresh sub-path keeps a line from running in from an earlier shape, so several shapes can
  // share one path. cairo itself joins the four arcs with the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void Panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb edge, double glow) {
  cairo_save(cr);
  // Dark rim first, the body inset by one pixel inside it.
  RoundedRect(cr, x, y, w, h, r);
  Set(cr, Mix(kNavy, edge, 0.18));
  cairo_fill(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(x, y, x + w * 0.35, y + h);
  // A lit panel brightens towards a clearer blue rather than towards its rim colour, so gold
  // words on it keep their contrast.
  const Rgb lit = Hex(0x3e6cc0);
  AddStop(body, 0, Mix(Mix(kPanelLit, lit, 0.6 * glow), edge, 0.05));
  AddStop(body, 0.55, Mix(kPanel, lit, 0.45 * glow));
  AddStop(body, 1, Mix(Scale(kPanel, 0.7), lit, 0.25 * glow));
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, r - 1);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  // The context holds its own reference to its source pattern, so ours can be dropped as soon as
  // the fill is done.
  cairo_pattern_destroy(body);
  // Bevel: bright along the top and left, fading along the bottom and right.
  cairo_pattern_t* bevel = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
  cairo_pattern_add_color_stop_rgba(bevel, 0, edge.r, edge.g, edge.b, 1);
  cairo_pattern_add_color_stop_rgba(bevel, 0.5, edge.r * 0.7, edge.g * 0.7, edge.b * 0.7, 1);
  cairo_pattern_add_color_stop_rgba(bevel, 1, edge.r * 0.35, edge.g * 0.35, edge.b * 0.35, 1);
  // The inset of 1.5 puts the 1-pixel stroke on whole pixels when x and y are whole: at x = 10 the
  // left line covers 11 to 12, the outermost column of the body.
  RoundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r - 1.5);
  cairo_set_source(cr, bevel);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_pattern_destroy(bevel);
  // A thin sheen across the upper third.
  cairo_pattern_t* sheen = cairo_pattern_create_linear(x, y, x, y + h * 0.45);
  cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, 0.10 + 0.06 * glow);
  cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0);
  // The shape starts 3 pixels down, but its gradient has already faded out at 0.45 h, so its last
  // 3 rows are fully transparent and no lower edge shows.
  RoundedRect(cr, x + 3, y + 3, w - 6, h * 0.45, r - 2);
  cairo_set_source(cr, sheen);
  cairo_fill(cr);
  cairo_pattern_destroy(sheen);
  cairo_restore(cr);
}

// The final number is the halo width. At 0, PaintPath skips the halo and its colour has no effect.
TextLook NormalText() { return {kWhite, Hex(0x8fd8ff), Hex(0x10284a), 1.5, kNavy, 0}; }
TextLook SelectedText() { return {Hex(0xfffbe0), Hex(0xffb431), Hex(0x4a2a04), 1.5, Hex(0xc07810), 5}; }
TextLook DimText() { return {Hex(0x8a98b0), Hex(0x56627a), Hex(0x141a28), 1.2, kNavy, 0}; }
TextLook WarnText() { return {Hex(0xffe0c0), Hex(0xff5030), Hex(0x400808), 1.5, Hex(0xa01808), 3}; }

double WordPath(cairo_t* cr, const std::string& s, double size, double cx, double cy, double max_w) {
  cairo_set_font_face(cr, BoldFace());
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext, cap;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_text_extents(cr, "H", &cap);
  // Only a word that is too long is squeezed, and only sideways: 300 wide with max_w = 240 gives
  // 0.8 at full height. A max_w of 0 means no limit.
  double sx = (max_w > 0 && ext.width > max_w) ? max_w / ext.width : 1.0;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, sx, 1);
  // Vertically the capital height is centred, not the ink, so words with and without descenders
  // share a baseline.
  cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, cap.height / 2);
  cairo_text_path(cr, s.c_str());
  // The path is not part of the state that restore brings back, so the outline stays where the
  // squeezed matrix put it, while later strokes use an unsqueezed pen.
  cairo_restore(cr);
  return cap.height;
}

void PaintPath(cairo_t* cr, const TextLook& look, double y0, double y1) {
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroking uses up the current path, so a copy is kept and appended again for each pass.
  cairo_path_t* path = cairo_copy_path(cr);
  // Halo: opaque strokes from wide and dark to narrow and bright.
  if (look.halo_w > 0) {
    // At least three passes keep steps - 1 above zero. A halo of 5 gives 7 passes, and with an
    // outline of 1.5 their widths run from 13 down to 3. The wide ones must come first, since a
    // later opaque stroke hides what lies under it.
    const int steps = std::max(3, static_cast<int>(look.halo_w * 1.5));
    for (int i = 0; i < steps; ++i) {
      double t = static_cast<double>(i) / (steps - 1);
      cairo_new_path(cr);
      cairo_append_path(cr, path);
      cairo_set_line_width(cr, 2 * (look.outline_w + look.halo_w * (1 - t)));
      Set(cr, Mix(Scale(look.halo, 0.22), look.halo, t * t));
      cairo_stroke(cr);
    }
  }
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  // A stroke straddles its path, hence the doubled width: the fill covers the inner half and
  // leaves outline_w showing outside the shape.
  cairo_set_line_width(cr, 2 * look.outline_w);
  Set(cr, look.outline);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(fill, 0, look.top);
  AddStop(fill, 0.45, Mix(look.top, look.bottom, 0.55));
  AddStop(fill, 1, look.bottom);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  cairo_path_destroy(path);
  cairo_restore(cr);
}

void Word(cairo_t* cr, const std::string& s, double size, double cx, double cy, const TextLook& look,
          double max_w) {
  // The gradient spans the capital height around cy, so words of one size get the same colours at
  // the same height, whatever their letters.
  double h = WordPath(cr, s, size, cx, cy, max_w);
  PaintPath(cr, look, cy - h / 2, cy + h / 2);
}

void StarPath(cairo_t* cr, double cx, double cy, double r_out, double r_in, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, outer and inner in turn; the first points straight up when
    // turn is 0.
    double a = -M_PI / 2 + turn + i * M_PI / 5;
    double r = (i % 2) ? r_in : r_out;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void Spark(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.3, c.r, c.g, c.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r * 0.2, c.g * 0.2, c.b * 0.2, 0.6);
  // cairo would draw a line from an existing current point to the start of the arc, so the path
  // has to be empty on entry.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Logo(cairo_t* cr, double w, double h) {
  // One unit equals one pixel at a height of 130; at 260 the widest ring stroke, 9 units, is 18
  // pixels.
  const double u = h / 130.0;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Orbit swoosh behind the word: a tilted ellipse, bright where it passes in front on the right.
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.56);
  cairo_rotate(cr, -0.12);
  cairo_scale(cr, w * 0.47, h * 0.27);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The matrix goes back before any stroke: the unit circle has become a tilted ellipse, but the
  // pen keeps an even width all the way round.
  cairo_restore(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_path_t* ring = cairo_copy_path(cr);
    cairo_set_line_width(cr, (9 - 2 * i) * u);
    Set(cr, Mix(Hex(0x081838), Hex(0x38b4ff), i / 3.0));
    cairo_stroke(cr);
    // The last pass puts the path back as well, so it has to be cleared after the loop or the ring
    // would become part of the word.
    cairo_append_path(cr, ring);
    cairo_path_destroy(ring);
  }
  cairo_new_path(cr);
  // The word, slanted forward, with a chrome fill.
  cairo_set_font_face(cr, BoldFace());
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "dravost", &e);
  const double skew = -0.18;
  const double target_w = w * 0.86, target_h = h * 0.62;
  // The slant adds |skew| times the height to the width, so a word of 400 by 80 takes up 414.4.
  // The smaller ratio satisfies both limits.
  const double s = std::min(target_w / (e.width + std::abs(skew) * e.height), target_h / e.height);
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.50);
  cairo_matrix_t shear;
  // x becomes x - 0.18 * y. As y grows downwards, points above the centre move right and those
  // below it move left.
  cairo_matrix_init(&shear, 1, 0, skew, 1, 0, 0);
  cairo_transform(cr, &shear);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
  cairo_text_path(cr, "dravost");
  cairo_restore(cr);
  cairo_path_t* word = cairo_copy_path(cr);
  const double top = h * 0.50 - e.height * s / 2, bottom = h * 0.50 + e.height * s / 2;
  for (int i = 0; i < 8; ++i) {
    double t = i / 7.0;
    cairo_new_path(cr);
    cairo_append_path(cr, word);
    // The widths shrink from 14 u to 4 u while the blue brightens. The dark outline drawn next is
    // also 4 u wide and covers the last pass.
    cairo_set_line_width(cr, (4 + 10 * (1 - t)) * u);
    Set(cr, Mix(Hex(0x06102a), Hex(0x1c6cd8), t * t));
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_append_path(cr, word);
  cairo_set_line_width(cr, 4 * u);
  Set(cr, Hex(0x040a1e));
  cairo_stroke_preserve(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, top, 0, bottom);
  AddStop(fill, 0, Hex(0xffffff));
  AddStop(fill, 0.48, Hex(0xa8e2ff));
  // The steep change between 0.48 and 0.52 gives the chrome its hard horizon line.
  AddStop(fill, 0.52, Hex(0x2a6cc8));
  AddStop(fill, 0.8, Hex(0x4ea4ec));
  AddStop(fill, 1, Hex(0xc8f0ff));
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  // Inner bevel: light along the upper-left edges of the strokes.
  cairo_save(cr);
  cairo_append_path(cr, word);
  cairo_clip(cr);
  // The clip stays on the word while the copy drawn next moves 2 u right and down. Its upper-left
  // edges then fall inside the letters, and the lower-right ones fall mostly outside and are cut
  // away.
  cairo_translate(cr, 2 * u, 2 * u);
  cairo_append_path(cr, word);
  cairo_set_line_width(cr, 2.5 * u);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_path_destroy(word);
  // The orbit passes in front of the word at the lower right, ending in a star flare.
  cairo_save(cr);
  cairo_translate(cr, w / 2, h * 0.56);
  cairo_rotate(cr, -0.12);
  cairo_scale(cr, w * 0.47, h * 0.27);
  // Angles run clockwise on screen, so 0.15 to 1.25 retraces the lower right of the first ellipse.
  // Both need the same centre, tilt and scale to line up.
  cairo_arc(cr, 0, 0, 1, 0.15, 1.25);
  cairo_restore(cr);
  cairo_path_t* front = cairo_copy_path(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_new_path(cr);
    cairo_append_path(cr, front);
    cairo_set_line_width(cr, (8 - 2 * i) * u);
    Set(cr, Mix(Hex(0x0a2050), Hex(0xb0ecff), i / 3.0));
    cairo_stroke(cr);
  }
  cairo_path_destroy(front);
  // Approximates the start of the front arc, angle 0.15 on the ellipse tilted by -0.12, with sin
  // 0.12 taken as 0.12. A change to the arc's start, tilt or scale has to be carried over here.
  const double fx = w / 2 + w * 0.47 * std::cos(0.15 - 0.12) * 0.995, fy = h * 0.56 + h * 0.27 * std::sin(0.15) - 0.12 * w * 0.47 * std::cos(0.15);
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2;
    cairo_move_to(cr, fx, fy);
    cairo_line_to(cr, fx + 16 * u * std::cos(a) + 2 * u * std::cos(a + M_PI / 2), fy + 16 * u * std::sin(a) + 2 * u * std::sin(a + M_PI / 2));
    cairo_line_to(cr, fx + 16 * u * std::cos(a) - 2 * u * std::cos(a + M_PI / 2), fy + 16 * u * std::sin(a) - 2 * u * std::sin(a + M_PI / 2));
    cairo_close_path(cr);
  }
  Set(cr, Hex(0xe8f8ff));
  cairo_fill(cr);
  Spark(cr, fx, fy, 7 * u, Hex(0x60d0ff));
  cairo_restore(cr);
}

namespace {

void Bolt(cairo_t* cr, double cx, double cy, double len, double wid) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, wid, len);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  // The gradient stays circular with radius len, so the narrow sides end partway along it. With
  // len 5.2 and wid 3 they stop at 0.58, still fairly bright, while the tips reach the dark blue.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, len);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.45, 0.9, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.35, 0.8);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

}  // namespace

void AutofireIcon(cairo_t* cr, double x, double y, double size) {
  const double u = size / 80.0;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, u, u);
  // Repeat ring: an almost closed circle with an arrow head.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    // Leaves 0.75 radians open at the top, from 0.25 left of it to 0.5 right of it.
    cairo_arc(cr, 40, 40, 33, -M_PI / 2 + 0.5, -M_PI / 2 + 2 * M_PI - 0.25);
    cairo_set_line_width(cr, 7 - 2 * i);
    Set(cr, Mix(Hex(0x0a3050), Hex(0x60d8ff), i / 2.0));
    cairo_stroke(cr);
  }
  // The point where the ring ends, written without the full turn. The head points right, the way a
  // clockwise stroke travels near the top.
  double ax = 40 + 33 * std::cos(-M_PI / 2 - 0.25), ay = 40 + 33 * std::sin(-M_PI / 2 - 0.25);
  cairo_move_to(cr, ax + 9, ay);
  cairo_line_to(cr, ax - 3, ay - 8);
  cairo_line_to(cr, ax - 3, ay + 8);
  cairo_close_path(cr);
  PaintPath(cr, {kWhite, Hex(0x60d8ff), Hex(0x0a3050), 1.0}, ay - 8, ay + 8);
  // Ship nose at the bottom.
  cairo_move_to(cr, 40, 50);
  cairo_curve_to(cr, 46, 54, 50, 62, 52, 72);
  cairo_line_to(cr, 28, 72);
  cairo_curve_to(cr, 30, 62, 34, 54, 40, 50);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xf4f8ff), Hex(0x8898b8), Hex(0x202a40), 1.0}, 50, 72);
  cairo_move_to(cr, 40, 56);
  cairo_curve_to(cr, 43, 58, 44, 62, 44, 66);
  cairo_line_to(cr, 36, 66);
  cairo_curve_to(cr, 36, 62, 37, 58, 40, 56);
  Set(cr, Hex(0x30c0ff));
  cairo_fill(cr);
  // The stream of shots.
  for (int i = 0; i < 4; ++i) Bolt(cr, 40, 43 - i * 10.5, 5.2, 3.0);
  cairo_restore(cr);
}

const char* RankName(int rank) {
  static const char* const kNames[7] = {"private", "officer", "captain", "colonel",
                                        "major", "squadron leader", "chief marshall"};
  // Ranks out of range take the nearest name, -1 private and 9 chief marshall. Insignia clamps the
  // same way, so name and badge agree.
  return kNames[std::clamp(rank, 0, 6)];
}

namespace {

// Metal for the badges: silver for the three lower ranks, gold from colonel up.
struct Metal {
  Rgb hi, lo, rim;
};
Metal MetalFor(int rank) {
  if (rank < 3) return {Hex(0xffffff), Hex(0x8fa6c0), Hex(0x2a3448)};
  return {Hex(0xfff6c8), Hex(0xd8901c), Hex(0x4a2c06)};
}

void FillMetal(cairo_t* cr, const Metal& m, double y0, double y1, double rim_w) {
  // The ramp runs between fixed heights, so shapes gathered on one path share a single sweep of
  // light. The fill covers the inner half of the rim, leaving rim_w / 2 visible.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(g, 0, m.hi);
  AddStop(g, 1, m.lo);
  cairo_set_line_width(cr, rim_w);
  Set(cr, m.rim);
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// An upward chevron of width w and arm thickness t with its tip at (cx, y).
void Chevron(cairo_t* cr, double cx, double y, double w, double h, double t) {
  // t is measured straight down rather than across the arm, so the shape stands h + t tall, which
  // the callers use for stacking.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, y);
  cairo_line_to(cr, cx + w / 2, y + h);
  cairo_line_to(cr, cx + w / 2, y + h + t);
  cairo_line_to(cr, cx, y + t);
  cairo_line_to(cr, cx - w / 2, y + h + t);
  cairo_line_to(cr, cx - w / 2, y + h);
  cairo_close_path(cr);
}

// Two laurel branches curving up around (cx, cy).
void Wreath(cairo_t* cr, double cx, double cy, double r, double u, const Metal& m) {
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      // Counted from the bottom: the first leaf sits 0.35 radians up its side and the sixth 2.15,
      // which leaves the wreath open at the top.
      double a = M_PI / 2 + side * (0.35 + i * 0.36);
      double lx = cx + r * std::cos(a), ly = cy + r * std::sin(a);
      cairo_save(cr);
      cairo_translate(cr, lx, ly);
      // pi / 2.6 is about 69 degrees from the radius, short of the 90 of a tangent, so the leaves
      // lean outwards.
      cairo_rotate(cr, a + side * M_PI / 2.6);
      cairo_scale(cr, 3.4 * u, 1.6 * u);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
    }
  }
  FillMetal(cr, m, cy - r, cy + r, 0.8 * u);
}

}  // namespace

void Insignia(cairo_t* cr, int rank, double x, double y, double w, double h) {
  rank = std::clamp(rank, 0, 6);
  const double u = w / 40.0;  // drawn on a 40-wide grid
  const Metal m = MetalFor(rank);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Shoulder board: rounded, with a pointed top that carries the button.
  const double bx = 3 * u, bw = w - 6 * u, top = 2 * u, bottom = h - 2 * u;
  cairo_new_path(cr);
  cairo_move_to(cr, bx, top + 9 * u);
  cairo_line_to(cr, w / 2, top);
  cairo_line_to(cr, bx + bw, top + 9 * u);
  cairo_line_to(cr, bx + bw, bottom - 4 * u);
  cairo_arc(cr, bx + bw - 4 * u, bottom - 4 * u, 4 * u, 0, M_PI / 2);
  cairo_arc(cr, bx + 4 * u, bottom - 4 * u, 4 * u, M_PI / 2, M_PI);
  cairo_close_path(cr);
  cairo_pattern_t* cloth = cairo_pattern_create_linear(0, top, w * 0.4, bottom);
  AddStop(cloth, 0, Hex(0x34508a));
  AddStop(cloth, 1, Hex(0x141c34));
  cairo_set_source(cr, cloth);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(cloth);
  cairo_set_line_width(cr, 2 * u);
  Set(cr, Mix(m.lo, m.rim, 0.3));
  cairo_stroke(cr);
  // Button.
  cairo_arc(cr, w / 2, top + 8 * u, 3 * u, 0, 2 * M_PI);
  FillMetal(cr, m, top + 5 * u, top + 11 * u, 0.8 * u);

  const double cx = w / 2;
  const double area_top = top + 13 * u, area_bot = bottom - 3 * u;
  cairo_new_path(cr);
  switch (rank) {
    case 0:
    case 1:
    case 2: {
      const int n = rank + 1;
      const double ch = 9 * u, t = 5.5 * u, gap = 1.5 * u;
      // One chevron is 14.5 u tall, and three with their gaps are 46.5 u. The area between button
      // and foot is h - 20 u, so three fit once h is at least 66.5 u.
      const double total = n * (ch + t) + (n - 1) * gap;
      double y0 = (area_top + area_bot) / 2 - total / 2;
      for (int i = 0; i < n; ++i) Chevron(cr, cx, y0 + i * (ch + t + gap), 30 * u, ch, t);
      FillMetal(cr, m, y0, y0 + total, 0.9 * u);
      break;
    }
    case 3: {
      double y0 = area_top;
      // Counted from the top of the area, not centred. The third chevron ends at 18 + 12.5 = 30.5
      // u, just above the bar, which runs from 31 u to 36 u, where the gradient ends too.
      for (int i = 0; i < 3; ++i) Chevron(cr, cx, y0 + i * 9 * u, 30 * u, 8 * u, 4.5 * u);
      RoundedRect(cr, cx - 15 * u, y0 + 31 * u, 30 * u, 5 * u, 1 * u);
      FillMetal(cr, m, y0, y0 + 36 * u, 0.9 * u);
      break;
    }
    case 4: {
      StarPath(cr, cx, area_top + 10 * u, 10 * u, 4.2 * u);
      RoundedRect(cr, cx - 15 * u, area_top + 24 * u, 30 * u, 5 * u, 1 * u);
      RoundedRect(cr, cx - 15 * u, area_top + 32 * u, 30 * u, 5 * u, 1 * u);
      // Star and bars form one path, so the star catches the light end of the ramp and the lower
      // bar the dark end.
      FillMetal(cr, m, area_top, area_top + 37 * u, 0.9 * u);
      break;
    }
    case 5: {
      // The wreath is painted first with its own gradient, so the stars lie on top of it.
      Wreath(cr, cx, area_top + 19 * u, 14 * u, u, m);
      cairo_new_path(cr);
      StarPath(cr, cx, area_top + 11 * u, 7.5 * u, 3.1 * u);
      StarPath(cr, cx, area_top + 25 * u, 7.5 * u, 3.1 * u);
      FillMetal(cr, m, area_top, area_top + 32 * u, 0.9 * u);
      break;
    }
    default: {
      Wreath(cr, cx, area_top + 19 * u, 14 * u, u, m);
      cairo_new_path(cr);
      StarPath(cr, cx, area_top + 10 * u, 6.5 * u, 2.7 * u);
      StarPath(cr, cx - 7 * u, area_top + 22 * u, 6.5 * u, 2.7 * u);
      StarPath(cr, cx + 7 * u, area_top + 22 * u, 6.5 * u, 2.7 * u);
      FillMetal(cr, m, area_top, area_top + 24 * u, 0.9 * u);
      // A gold braid along the board's foot marks the highest rank.
      RoundedRect(cr, bx + 3 * u, area_bot - 1 * u, bw - 6 * u, 3 * u, 1 * u);
      // The braid gets a ramp of its own across its 3 u. The stars' ramp ends at 24 u, and
      // anything below that would take one flat dark shade.
      FillMetal(cr, m, area_bot - 1 * u, area_bot + 2 * u, 0.6 * u);
      break;
    }
  }
  cairo_restore(cr);
}

}  // namespace assetgen::ui
