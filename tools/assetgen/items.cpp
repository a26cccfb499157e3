// The pick-up list: 22 falling items, 8 cells of 30 x 30 each. Money spins, energy and the
// surprise pulse, the turbulence vortex turns, and the equipment tokens, letters and pills glint.
// Cell 0 is the pick-up mask, so every cell stays inside its outline.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "assetgen.h"
#include "pickup_draw.h"
#include "player_draw.h"

namespace assetgen {
namespace {

using namespace player;
using pickup::Token;

constexpr double kC = 15;    // centre of a 30 x 30 cell
constexpr double kR = 13.5;  // token radius

double GlintOf(int cell) { return Phase(cell, 8); }

// A coin turning about its upright axis; cell 0 shows its full face.
void Coin(cairo_t* cr, int cell, double r) {
  // Half a turn fills the loop, because the width depends on the absolute cosine, which repeats
  // every half turn.
  const double a = M_PI * Phase(cell, 8);
  // The floor keeps the edge-on coin visible and the scale away from zero, which cairo rejects as
  // an invalid matrix.
  const double sx = std::max(0.14, std::fabs(std::cos(a)));
  // The rim is absent at full face (sx 1) and at most 2.2 pixels thick. Being no more than r * (1
  // - sx), it keeps the shifted face and rim together within the full coin's width.
  const double edge = std::min(2.2, r * (1 - sx));
  const Rgb gold{1.0, 0.78, 0.22};
  if (edge > 0.1) {
    cairo_save(cr);
    cairo_translate(cr, kC + edge / 2, kC);
    cairo_scale(cr, r * sx, r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetRgb(cr, Darker(gold, 0.45));
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, kC - edge / 2, kC);
  cairo_scale(cr, sx, 1);
  cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
  cairo_restore(cr);
  ShadedFill(cr, gold, 1.0);
  // The squash applies only while the path is built. Restoring before the stroke keeps the ring's
  // line one pixel wide all round instead of thinning it at the sides.
  cairo_save(cr);
  cairo_translate(cr, kC - edge / 2, kC);
  cairo_scale(cr, sx, 1);
  cairo_arc(cr, 0, 0, r * 0.76, 0, 2 * M_PI);
  cairo_restore(cr);
  SetRgb(cr, Darker(gold, 0.3));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // The sign is left out once the face is squeezed to 0.3 of its width or less. Otherwise it is
  // squashed along with the coin and centred on its measured ink box.
  if (sx > 0.3) {
    cairo_save(cr);
    cairo_translate(cr, kC - edge / 2, kC);
    cairo_scale(cr, sx, 1);
    cairo_set_font_face(cr, BoldFace());
    cairo_set_font_size(cr, r * 1.35);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "$", &ext);
    cairo_move_to(cr, -ext.width / 2 - ext.x_bearing, -ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, "$");
    cairo_restore(cr);
    SetRgb(cr, Darker(gold, 0.5));
    cairo_fill(cr);
  }
  // The highlight's sideways offset shrinks with sx so that it stays on the narrowed face.
  Spark(cr, kC - r * 0.45 * sx, kC - r * 0.5, std::max(0.8, r * 0.12), 0.9);
}

void Money(cairo_t* cr, int cell) { Coin(cr, cell, 13); }
void SmallMoney(cairo_t* cr, int cell) { Coin(cr, cell, 8.5); }

// Only lays down the path; the caller fills and strokes it. The bolt reaches 7 * s above and below
// the centre, so a scale of 1.25 gives 8.75 pixels each way.
void LightningPath(cairo_t* cr, double cx, double cy, double s) {
  Polygon(cr, {{cx + 1.5 * s, cy - 7 * s},
               {cx - 4 * s, cy + 1 * s},
               {cx - 0.3 * s, cy + 1 * s},
               {cx - 1.8 * s, cy + 7 * s},
               {cx + 4 * s, cy - 1.5 * s},
               {cx + 0.3 * s, cy - 1.5 * s}});
}

void Energy(cairo_t* cr, int cell) {
  // A green energy orb with a lightning bolt; its halo ring breathes.
  const double pulse = 0.5 + 0.5 * std::cos(Phase(cell, 8) * 2 * M_PI);
  // The pulse changes the colour and never the radius, so the outline is the same in every cell,
  // as the mask from cell 0 requires. The ball of radius 11.5 then covers the middle and leaves a
  // ring 2 pixels wide.
  cairo_arc(cr, kC, kC, 13.5, 0, 2 * M_PI);
  SetRgb(cr, Mix(Darker(kGreen, 0.5), kGreen, pulse));
  cairo_fill(cr);
  Ball(cr, kC, kC, 11.5, Darker(kGreen, 0.15));
  LightningPath(cr, kC, kC, 1.25);
  cairo_set_source_rgb(cr, 1, 1, 0.85);
  // Keeps the path alive so that the outline below follows the same bolt.
  cairo_fill_preserve(cr);
  SetRgb(cr, Darker(kGreen, 0.5));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void EngineEmblem(cairo_t* cr) {
  // A nozzle with its flame pointing down, as on the ship.
  const Accent a = PlayerAccent(1);
  cairo_move_to(cr, kC - 4, 18);
  cairo_curve_to(cr, kC - 4, 22, kC - 1, 24.5, kC, 26);
  cairo_curve_to(cr, kC + 1, 24.5, kC + 4, 22, kC + 4, 18);
  cairo_close_path(cr);
  SetRgb(cr, a.main);
  cairo_fill(cr);
  cairo_move_to(cr, kC - 2.2, 18);
  cairo_curve_to(cr, kC - 2.2, 20.5, kC - 0.5, 22, kC, 23);
  cairo_curve_to(cr, kC + 0.5, 22, kC + 2.2, 20.5, kC + 2.2, 18);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 0.95, 0.75);
  cairo_fill(cr);
  // Drawn after the flame: the nozzle ends at y 18.5 and the flame starts at 18, so the overlap
  // hides the flame's flat top.
  Polygon(cr, {{kC - 3, 6}, {kC + 3, 6}, {kC + 5.5, 18.5}, {kC - 5.5, 18.5}});
  ShadedFill(cr, kSteel, 0.9);
  cairo_rectangle(cr, kC - 4.2, 11, 8.4, 1.6);
  SetRgb(cr, kCyan);
  cairo_fill(cr);
}

void ArmourEmblem(cairo_t* cr) {
  // A riveted plate crest.
  cairo_move_to(cr, kC - 7, 7);
  cairo_line_to(cr, kC + 7, 7);
  cairo_line_to(cr, kC + 7, 14);
  cairo_curve_to(cr, kC + 7, 19, kC + 3, 22, kC, 24);
  cairo_curve_to(cr, kC - 3, 22, kC - 7, 19, kC - 7, 14);
  cairo_close_path(cr);
  ShadedFill(cr, Mix(kSteelDark, kSteel, 0.4), 1.1);
  for (double x : {kC - 4.5, kC + 4.5}) Spark(cr, x, 9.5, 0.9, 0.9);
  // An open chevron, left unclosed because it is stroked rather than filled.
  cairo_move_to(cr, kC - 4, 13);
  cairo_line_to(cr, kC, 17);
  cairo_line_to(cr, kC + 4, 13);
  SetRgb(cr, kBlue);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

void WeaponEmblem(cairo_t* cr) {
  // Twin barrels firing upwards.
  for (double x : {kC - 3.5, kC + 3.5}) {
    Barrel(cr, x, 23, x, 9, 3.6, kSteel);
    Glow(cr, x, 6.5, 3.2, kGold);
  }
  // The mount goes on last to cover the lower ends of both barrels, which run down to y 23.
  RoundedRect(cr, kC - 7, 18, 14, 5, 1.5);
  ShadedFill(cr, kSteelDark, 0.8);
}

void WingsEmblem(cairo_t* cr) {
  // A pair of swept wings with cyan leading edges either side of a slim fuselage.
  for (double s : {1.0, -1.0}) {
    Polygon(cr, {{kC + s * 2, 9}, {kC + s * 11, 18}, {kC + s * 11, 22}, {kC + s * 2, 19.5}});
    ShadedFill(cr, kSteel, 0.9);
    // Shares the wing's front edge and is painted over it, so only a strip about 2 pixels deep
    // turns cyan. The factor s mirrors both shapes for the other side.
    Polygon(cr, {{kC + s * 2, 9}, {kC + s * 11, 18}, {kC + s * 11, 19.8}, {kC + s * 2, 11.5}});
    ShadedFill(cr, kCyan, 0);
  }
  MirroredPolygon(cr, {{kC, 4.5}, {kC + 1.8, 8}, {kC + 1.8, 24}, {kC, 25}}, kC);
  ShadedFill(cr, kSteelDark, 0.8);
}

void LaserEmblem(cairo_t* cr) {
  // An upright beam rising from an emitter.
  RoundedRect(cr, kC - 2.2, 4, 4.4, 18, 2.2);
  // The gradient runs across the beam, from x 12.8 to 17.2, with white in the middle and blue at
  // both sides.
  cairo_pattern_t* p = cairo_pattern_create_linear(kC - 2.2, 0, kC + 2.2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.6, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.2, 0.6, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the one from
  // creation.
  cairo_pattern_destroy(p);
  // Starts at y 21, one pixel above the beam's end, so the emitter hides the beam's rounded foot.
  RoundedRect(cr, kC - 5, 21, 10, 4.5, 1.5);
  ShadedFill(cr, kSteel, 0.8);
  Glow(cr, kC, 21, 4, kCyan);
}

void PierceEmblem(cairo_t* cr) {
  // An arrow driving through a broken plate.
  for (double s : {1.0, -1.0}) {
    // The halves stop at least 2.6 pixels from the centre line while the arrow's shaft is 2 pixels
    // to each side, which leaves the gap that reads as a break.
    Polygon(cr, {{kC + s * 2.6, 15}, {kC + s * 10, 14}, {kC + s * 10, 18}, {kC + s * 3.2, 18.5}});
    ShadedFill(cr, kSteelDark, 0.8);
  }
  Polygon(cr, {{kC, 4}, {kC + 5.5, 11}, {kC + 2, 11}, {kC + 2, 25}, {kC - 2, 25}, {kC - 2, 11}, {kC - 5.5, 11}});
  ShadedFill(cr, Lighter(kGreen, 0.3), 0.9);
}

// The fins come first so that the body covers their inner part. All offsets are multiples of s
// around the body's centre, and the body is a unit circle stretched to 3.2 by 4.3.
void MiniBomb(cairo_t* cr, double cx, double cy, double s) {
  Polygon(cr, {{cx - 3 * s, cy + 6 * s}, {cx, cy + 3 * s}, {cx + 3 * s, cy + 6 * s}});
  ShadedFill(cr, kSteelDark, 0.6);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 3.2 * s, 4.3 * s);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  ShadedFill(cr, kGold, 0.8);
  cairo_rectangle(cr, cx - 3 * s, cy + 0.8 * s, 6 * s, 1.1 * s);
  SetRgb(cr, Mix(kNavy, kGunmetal, 0.3));
  cairo_fill(cr);
  Spark(cr, cx - 1.2 * s, cy - 2.2 * s, 0.7 * s, 0.9);
}

// The positions keep all three inside the token: the outer fin tips of the lower pair lie about
// 11.7 pixels from its centre, against a radius of 13.5.
void BombsEmblem(cairo_t* cr) {
  MiniBomb(cr, kC, 9, 1.0);
  MiniBomb(cr, kC - 5.5, 17, 1.0);
  MiniBomb(cr, kC + 5.5, 17, 1.0);
}

// The crest reaches 4 * s above the given point but 5 * s below it, so that point is not its
// vertical middle.
void MiniCrest(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - 4 * s, cy - 4 * s);
  cairo_line_to(cr, cx + 4 * s, cy - 4 * s);
  cairo_line_to(cr, cx + 4 * s, cy);
  cairo_curve_to(cr, cx + 4 * s, cy + 2.5 * s, cx + 2 * s, cy + 4 * s, cx, cy + 5 * s);
  cairo_curve_to(cr, cx - 2 * s, cy + 4 * s, cx - 4 * s, cy + 2.5 * s, cx - 4 * s, cy);
  cairo_close_path(cr);
  ShadedFill(cr, kCyan, 0.8);
  Spark(cr, cx - 1.8 * s, cy - 2 * s, 0.7 * s, 0.9);
}

// The upper crest's tip ends at y 14.5, exactly where the lower two begin, so the three touch rows
// without overlapping.
void ShieldsEmblem(cairo_t* cr) {
  MiniCrest(cr, kC, 9.5, 1.0);
  MiniCrest(cr, kC - 5.3, 18.5, 1.0);
  MiniCrest(cr, kC + 5.3, 18.5, 1.0);
}

void SatelliteEmblem(cairo_t* cr) {
  // The escort in miniature: a core with two solar panels.
  SetRgb(cr, kSteelDark);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 6, kC);
  cairo_line_to(cr, 24, kC);
  cairo_stroke(cr);
  // These are left edges: panels 6 wide at 4.5 and 19.5 lie symmetrically about x 15. They and the
  // core are drawn over the boom, which shows only in the gaps.
  for (double x : {4.5, 19.5}) {
    cairo_rectangle(cr, x, kC - 4.5, 6, 9);
    ShadedFillPreserve(cr, kBlue);
    SetRgb(cr, kSteel);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  Ball(cr, kC, kC, 4.5, kSteel);
  cairo_arc(cr, kC, kC, 1.8, 0, 2 * M_PI);
  SetRgb(cr, kCyan);
  cairo_fill(cr);
}

void Surprise(cairo_t* cr, int cell) {
  // A magenta box with a question mark whose colour pulses.
  const double pulse = 0.5 + 0.5 * std::cos(Phase(cell, 8) * 2 * M_PI);
  RoundedRect(cr, 2.5, 2.5, 25, 25, 4);
  // Only the mix of purple and magenta varies, so the box keeps its outline through the loop.
  ShadedFill(cr, Mix({0.55, 0.15, 0.75}, kMagenta, pulse), 1.2);
  RoundedRect(cr, 5, 5, 20, 20, 2.5);
  SetRgb(cr, Lighter(kMagenta, 0.5), 0.7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_set_font_face(cr, BoldFace());
  cairo_set_font_size(cr, 21);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "?", &ext);
  // Subtracting the bearing as well as half the size centres the visible glyph, not its text
  // origin.
  cairo_move_to(cr, kC - ext.width / 2 - ext.x_bearing, kC - ext.height / 2 - ext.y_bearing);
  cairo_text_path(cr, "?");
  cairo_set_source_rgb(cr, 1, 1, 1 - 0.3 * pulse);
  cairo_fill_preserve(cr);
  SetRgb(cr, Darker(kMagenta, 0.6));
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

void Turbulence(cairo_t* cr, int cell) {
  // A purple vortex with three arms turning a third of a turn per loop (the arms repeat every
  // third of a turn, so the loop is seamless).
  cairo_arc(cr, kC, kC, 13.5, 0, 2 * M_PI);
  ShadedFill(cr, {0.40, 0.12, 0.55}, 1.0);
  cairo_save(cr);
  // The arms spiral out to radius 14, beyond the disc. The clip cuts them at 12.5 and leaves a
  // one-pixel rim of the disc, so turning them cannot change the silhouette.
  cairo_arc(cr, kC, kC, 12.5, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_translate(cr, kC, kC);
  cairo_rotate(cr, Phase(cell, 8) * 2 * M_PI / 3);
  for (int arm = 0; arm < 3; ++arm) {
    cairo_save(cr);
    cairo_rotate(cr, arm * 2 * M_PI / 3);
    cairo_move_to(cr, 0, 0);
    // Eleven points per arm; the slack in the limit keeps rounding in the repeated additions from
    // dropping the last one.
    for (double t = 0; t <= 1.0001; t += 0.1) {
      const double a = t * 2.6, rr = 1 + t * 13;
      cairo_line_to(cr, rr * std::cos(a), rr * std::sin(a));
    }
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetRgb(cr, Lighter(kMagenta, 0.25));
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // Ends the clip and the rotation together, so the glow and the white core are drawn upright
  // around the cell's centre.
  cairo_restore(cr);
  Glow(cr, kC, kC, 5, kMagenta);
  cairo_arc(cr, kC, kC, 2, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// An equipment item: its emblem on a token with a rim of `rim`, glinting.
std::function<void(cairo_t*, int)> OnToken(Rgb rim, void (*emblem)(cairo_t*)) {
  // Both values are captured by copy because the closure is called after OnToken has returned. The
  // emblem never receives the cell number, so the glint, painted last over it, is the only part
  // that moves.
  return [rim, emblem](cairo_t* cr, int cell) {
    Token(cr, kC, kC, kR, rim);
    emblem(cr);
    pickup::TokenGlint(cr, kC, kC, kR, GlintOf(cell));
  };
}

void MakeItems(const Output& out) {
  using Draw = std::function<void(cairo_t*, int)>;
  // The position in this list is the item's number in the written file, so inserting or reordering
  // an entry renumbers those after it. The first thirteen entries are items 0 to 12.
  std::vector<Draw> draws = {Money,
                             Energy,
                             OnToken(kCyan, EngineEmblem),
                             OnToken(kSteel, ArmourEmblem),
                             OnToken(kRed, WeaponEmblem),
                             OnToken(kBlue, WingsEmblem),
                             OnToken(kCyan, LaserEmblem),
                             OnToken(kGreen, PierceEmblem),
                             OnToken(kGold, BombsEmblem),
                             Surprise,
                             OnToken({0.30, 1.0, 0.75}, ShieldsEmblem),
                             OnToken(kBlue, SatelliteEmblem),
                             Turbulence};
  // The index is captured by value, since the drawing runs only after this loop has ended.
  for (int i = 0; i < 5; ++i)  // 13..17
    draws.push_back([i](cairo_t* cr, int cell) { pickup::LetterToken(cr, i, kC, kC, kR, GlintOf(cell)); });
  for (int i = 0; i < 3; ++i)  // 18..20
    draws.push_back([i](cairo_t* cr, int cell) { pickup::Pill(cr, i, kC, kC, 26, GlintOf(cell)); });
  draws.push_back(SmallMoney);  // 21
  std::vector<ItemData> items;
  // The drawing functions are run here, each for 8 cells of 30 x 30, and the results keep the
  // order of the list.
  for (const Draw& d : draws) items.push_back(MakeCells(30, 30, 8, 8, d));
  WriteList(out, "item", items);
}

}  // namespace

// Static initialisation only records the name and function; nothing is drawn until the registered
// function is run.
REGISTER_GENERATOR("items", MakeItems);

}  // namespace assetgen
