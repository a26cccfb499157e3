/*
 * Draws the 80-pixel tiles of a military front with cairo and returns the tile a caller asks for
 * by item number. The item number selects a drawing function, which paints one picture in tile
 * coordinates out of shared primitives: lit solids, domes, lamps, bolts and hazard stripes. The
 * picture goes onto a canvas wider than the tile, and a final pixel pass cuts out the tile and
 * adds its shadow. Nothing is kept between calls. Within a picture the order of painting is the
 * depth order, so whatever lies on top must be drawn later.
 */
#include "front_draw.h"

#include <cmath>
#include <functional>
#include <utility>
#include <initializer_list>

#include "world_draw.h"
#include "world_tiles.h"

namespace assetgen::world {
namespace {

// Base colours only: the helpers below derive the lit, shaded and outline tones from them, so
// changing one entry recolours a whole material consistently.
constexpr Rgb kConcrete = C255(152, 148, 134);
constexpr Rgb kOlive = C255(98, 108, 62);
constexpr Rgb kKhaki = C255(172, 160, 108);
constexpr Rgb kRust = C255(150, 84, 52);
constexpr Rgb kGunmetal = C255(84, 92, 104);
constexpr Rgb kAsphalt = C255(64, 66, 70);
constexpr Rgb kHazard = C255(228, 184, 40);
constexpr Rgb kShadow = C255(26, 30, 34);
constexpr Rgb kRedLight = C255(255, 70, 50);

// Three tones from one base, which keep the light coming from the top-left across the tiles. For
// the concrete red of 152, Lit gives about 175, Shaded about 103 and Edge about 68.
Rgb Lit(Rgb c) { return Mix(c, C255(255, 255, 255), 0.22); }
Rgb Shaded(Rgb c) { return Scale(c, 0.68); }
Rgb Edge(Rgb c) { return Scale(c, 0.45); }

// The new sub-path stops cairo from joining an earlier current point to the first corner. Each arc
// call adds the straight side from the previous corner itself. The radius r must not exceed half
// the shorter side, or the corners overlap.
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

// The half step turns the corners to 22.5 degrees, 67.5 degrees and so on, so flat sides face the
// four borders. Here r reaches to the corners; the flats lie at about 0.92 r, so r = 25 gives
// sides 23.1 from the centre.
void OctagonPath(cairo_t* cr, double cx, double cy, double r) {
  for (int i = 0; i < 8; ++i) {
    double a = (i + 0.5) * M_PI / 4;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Fills the current path lit from the top-left and outlines it with a darker shade.
void Solid(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double outline = 1.5) {
  // The two points only place the gradient and need not match the path. Callers swap them to put
  // the dark end at the top-left, which makes the same shape read as sunken.
  LinearSource(cr, x0, y0, x1, y1, Lit(base), Shaded(base));
  cairo_fill_preserve(cr);
  SetRgb(cr, Edge(base));
  // The stroke straddles the path, so half of the outline width falls outside the shape. It also
  // clears the path, leaving the next primitive a fresh start.
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

// Fills the current path flat and outlines it.
void Flat(cairo_t* cr, Rgb base, double outline = 0.8) {
  SetRgb(cr, base);
  cairo_fill_preserve(cr);
  SetRgb(cr, Edge(base));
  cairo_set_line_width(cr, outline);
  cairo_stroke(cr);
}

void Box(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base) {
  RoundRectPath(cr, x, y, w, h, r);
  Solid(cr, base, x, y, x + w, y + h);
}

void Disc(cairo_t* cr, double cx, double cy, double r, Rgb base) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Solid(cr, base, cx - r, cy - r, cx + r, cy + r);
}

// A dome: radial light off-centre towards the top-left.
void Dome(cairo_t* cr, double cx, double cy, double r, Rgb base) {
  // The small bright circle sits about 0.5 r from the centre and has a radius of 0.1 r, so it
  // stays inside the outer circle. That keeps the gradient defined over the full disc.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  Rgb a = Mix(base, C255(255, 255, 255), 0.4), b = Shaded(base);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  // This gives up only our own reference; the context holds another for as long as the pattern is
  // its source.
  cairo_pattern_destroy(p);
  SetRgb(cr, Edge(base));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// The halo reaches 2.2 r and the bright core 0.6 r, so the default r of 2.2 gives radii of about
// 4.8 and 1.3. Draw lamps after the surface they sit on, or it paints over them.
void Lamp(cairo_t* cr, double x, double y, Rgb c, double r = 2.2) {
  Glow(cr, x, y, r * 2.2, Mix(c, C255(255, 255, 255), 0.6), c, 0.9);
  SetRgb(cr, Mix(c, C255(255, 255, 255), 0.7));
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
  cairo_fill(cr);
}

// The dark disc is smaller and shifted down-right over the light one, which leaves a bright
// crescent at the top-left.
void Bolt(cairo_t* cr, double x, double y) {
  SetRgb(cr, C255(200, 200, 196));
  cairo_arc(cr, x - 0.4, y - 0.4, 1.1, 0, 2 * M_PI);
  cairo_fill(cr);
  SetRgb(cr, C255(60, 62, 66));
  cairo_arc(cr, x + 0.5, y + 0.5, 0.9, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Diagonal yellow and black stripes clipped to the rectangle.
void Hazard(cairo_t* cr, double x, double y, double w, double h) {
  // A clip can only shrink, so without the matching restore everything drawn later would be
  // confined to this rectangle.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetRgb(cr, kHazard);
  cairo_paint(cr);
  SetRgb(cr, C255(34, 32, 30));
  // Stripes are 4 wide with a period of 8 and lean right by the full height h, so the loop must
  // start more than h to the left to fill the upper left corner. For a 12 x 12 patch at x = 8, s
  // runs -12, -4, 4, 12, 20; the stripe at -4 is the one whose top begins at x = 8.
  for (double s = x - h - 8; s < x + w + 8; s += 8) {
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + h, y);
    cairo_line_to(cr, s + h + 4, y);
    cairo_line_to(cr, s + 4, y + h);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- Pieces that join their neighbours. Everything that meets a border is drawn past it, so
// both the piece and its shadow run on unbroken into the next tile.

constexpr double kWall0 = 32, kWall1 = 48;  // the wall band across a tile
// Of the 16 pixels of the band, 10 are lit top and 6 shaded face. Both wall directions use these
// numbers, and the band is centred on 40, so walls meet in line at a tower and across borders.
constexpr double kWallFace = 42;            // where its lit top meets its shaded face

void WallAcross(cairo_t* cr, double x0, double x1) {
  cairo_rectangle(cr, x0, kWall0, x1 - x0, kWallFace - kWall0);
  LinearSource(cr, 0, kWall0, 0, kWallFace, Lit(kConcrete), kConcrete);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, kWallFace, x1 - x0, kWall1 - kWallFace);
  SetRgb(cr, Shaded(kConcrete));
  cairo_fill(cr);
  SetRgb(cr, Edge(kConcrete));
  cairo_set_line_width(cr, 1);
  // The half pixel centres a one-pixel line on a pixel row, here 32 and below 47; on whole
  // coordinates it would smear over two rows.
  cairo_move_to(cr, x0, kWall0 + 0.5);
  cairo_line_to(cr, x1, kWall0 + 0.5);
  cairo_move_to(cr, x0, kWall1 - 0.5);
  cairo_line_to(cr, x1, kWall1 - 0.5);
  // Joints fall at 20 and 60. Their spacing of 40 divides the tile size, so the next joint, at
  // 100, is the neighbour's own joint at 20 and the rhythm carries on over the border.
  for (double x = 20; x < x1; x += 40)
    if (x > x0) {
      cairo_move_to(cr, x + 0.5, kWall0);
      cairo_line_to(cr, x + 0.5, kWall1);
    }
  cairo_stroke(cr);
}

// The same band turned upright, with the lit part on the left and the shaded face on the right, so
// the light still comes from the top-left. A rotated WallAcross would not guarantee that.
void WallAlong(cairo_t* cr, double y0, double y1) {
  cairo_rectangle(cr, kWall0, y0, kWallFace - kWall0, y1 - y0);
  LinearSource(cr, kWall0, 0, kWallFace, 0, Lit(kConcrete), kConcrete);
  cairo_fill(cr);
  cairo_rectangle(cr, kWallFace, y0, kWall1 - kWallFace, y1 - y0);
  SetRgb(cr, Shaded(kConcrete));
  cairo_fill(cr);
  SetRgb(cr, Edge(kConcrete));
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, kWall0 + 0.5, y0);
  cairo_line_to(cr, kWall0 + 0.5, y1);
  cairo_move_to(cr, kWall1 - 0.5, y0);
  cairo_line_to(cr, kWall1 - 0.5, y1);
  for (double y = 20; y < y1; y += 40)
    if (y > y0) {
      cairo_move_to(cr, kWall0, y + 0.5);
      cairo_line_to(cr, kWall1, y + 0.5);
    }
  cairo_stroke(cr);
}

// Both walls run right through, so the tower joins neighbours on all four sides. The octagon is
// painted afterwards and hides the crossing, where one wall would otherwise simply overlie the
// other.
void WallTower(cairo_t* cr) {
  WallAcross(cr, -20, 100);
  WallAlong(cr, -20, 100);
  OctagonPath(cr, 40, 40, 25);
  Solid(cr, kConcrete, 15, 15, 65, 65, 2);
  OctagonPath(cr, 40, 40, 18);
  Solid(cr, Scale(kConcrete, 0.8), 58, 58, 22, 22, 1.2);  // sunken platform: dark at top-left
  for (int i = 0; i < 8; ++i) {                           // merlons on the rim
    double a = i * M_PI / 4;
    cairo_save(cr);
    cairo_translate(cr, 40 + 21.5 * std::cos(a), 40 + 21.5 * std::sin(a));
    cairo_rotate(cr, a);
    cairo_rectangle(cr, -2.5, -3.5, 5, 7);
    // The current path is not part of the state that cairo_save keeps, so the turned rectangle
    // survives the restore and is then painted in plain tile coordinates.
    cairo_restore(cr);
    Flat(cr, Lit(kConcrete));
  }
  Lamp(cr, 40, 40, kRedLight, 2.5);
}

// Two pipes side by side, with flanges and feet every 40 px.
constexpr double kPipeA = 30, kPipeB = 49, kPipeR = 6;

// Each pipe is built from the bottom up: feet, tube, flanges. The tubes cover 24..36 and 43..55.
// Feet and flanges share the positions 20 and 60, so they too keep their 40-pixel spacing across
// tile borders.
void PipeRun(cairo_t* cr, bool across, double from, double to) {
  for (double centre : {kPipeA, kPipeB}) {
    // A foot is 4 pixels wider than the tube, so 2 pixels show on each side once the tube is
    // painted over it.
    for (double p = 20; p < to; p += 40) {  // feet
      if (p < from) continue;
      if (across) cairo_rectangle(cr, p - 4, centre - kPipeR - 2, 8, 2 * kPipeR + 4);
      else cairo_rectangle(cr, centre - kPipeR - 2, p - 4, 2 * kPipeR + 4, 8);
      SetRgb(cr, Scale(kGunmetal, 0.7));
      cairo_fill(cr);
    }
    if (across) {
      cairo_rectangle(cr, from, centre - kPipeR, to - from, 2 * kPipeR);
      // The gradient is fixed to this tube's position, so each tube needs its own. The highlight
      // lies at 30 percent of the width, at y = 27.6 for the upper tube, which puts it on the lit
      // side instead of the middle.
      cairo_pattern_t* p = cairo_pattern_create_linear(0, centre - kPipeR, 0, centre + kPipeR);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.44, 0.48);
      cairo_pattern_add_color_stop_rgb(p, 0.3, 0.82, 0.84, 0.86);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.28, 0.32);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    } else {
      cairo_rectangle(cr, centre - kPipeR, from, 2 * kPipeR, to - from);
      cairo_pattern_t* p = cairo_pattern_create_linear(centre - kPipeR, 0, centre + kPipeR, 0);
      cairo_pattern_add_color_stop_rgb(p, 0, 0.42, 0.44, 0.48);
      cairo_pattern_add_color_stop_rgb(p, 0.3, 0.82, 0.84, 0.86);
      cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.28, 0.32);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
    }
    for (double p = 20; p < to; p += 40) {  // flanges in rust red
      if (p < from) continue;
      if (across) cairo_rectangle(cr, p - 2, centre - kPipeR - 1.5, 4, 2 * kPipeR + 3);
      else cairo_rectangle(cr, centre - kPipeR - 1.5, p - 2, 2 * kPipeR + 3, 4);
      Flat(cr, kRust);
    }
  }
}

// As with the wall tower, two full runs cross and the building hides the crossing: the pipes meet
// within 24..55, and the roof covers 17..63.
void PumpHouse(cairo_t* cr) {
  PipeRun(cr, true, -20, 100);
  PipeRun(cr, false, -20, 100);
  Box(cr, 17, 17, 46, 46, 3, kOlive);
  Box(cr, 22, 22, 36, 36, 2, Scale(kOlive, 1.12));
  // A valve wheel on the roof.
  SetRgb(cr, Edge(kRust));
  // The wider dark ring under the 2.2-pixel rust ring leaves a rim of about 0.65 pixel on either
  // side.
  cairo_set_line_width(cr, 3.5);
  cairo_arc(cr, 40, 40, 10, 0, 2 * M_PI);
  cairo_stroke(cr);
  SetRgb(cr, kRust);
  cairo_set_line_width(cr, 2.2);
  cairo_arc(cr, 40, 40, 10, 0, 2 * M_PI);
  // Three full diameters, 60 degrees apart, make six spokes; the hub drawn last covers the point
  // where they cross.
  for (int i = 0; i < 3; ++i) {
    double a = i * M_PI / 3;
    cairo_move_to(cr, 40 - 10 * std::cos(a), 40 - 10 * std::sin(a));
    cairo_line_to(cr, 40 + 10 * std::cos(a), 40 + 10 * std::sin(a));
  }
  cairo_stroke(cr);
  Dome(cr, 40, 40, 3.5, kGunmetal);
}

// A raised road: kerbs, asphalt and a dashed middle line repeating every 20 px.
constexpr double kDeck0 = 22, kDeck1 = 58;

// The dash period of 20 and the post spacing of 10 both divide the tile size, so adjoining bridge
// tiles line up. Dashes start at 4, 24, 44 and 64 and the next one, at 84, is the neighbour's dash
// at 4. A new spacing has to divide 80 as well.
void Deck(cairo_t* cr, double x0, double x1) {
  cairo_rectangle(cr, x0, kDeck0, x1 - x0, kDeck1 - kDeck0);
  SetRgb(cr, kAsphalt);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, kDeck0, x1 - x0, 4);
  LinearSource(cr, 0, kDeck0, 0, kDeck0 + 4, Lit(kConcrete), kConcrete);
  cairo_fill(cr);
  cairo_rectangle(cr, x0, kDeck1 - 5, x1 - x0, 5);
  LinearSource(cr, 0, kDeck1 - 5, 0, kDeck1, kConcrete, Shaded(kConcrete));
  cairo_fill(cr);
  SetRgb(cr, C255(226, 222, 200));
  for (double x = 4; x < x1; x += 20)
    if (x + 10 > x0) cairo_rectangle(cr, x, 39, 10, 2);
  cairo_fill(cr);
  SetRgb(cr, Edge(kConcrete));  // railing posts
  for (double x = 5; x < x1; x += 10)
    if (x > x0) {
      cairo_rectangle(cr, x, kDeck0 + 0.5, 2, 2);
      cairo_rectangle(cr, x, kDeck1 - 3.5, 2, 2);
    }
  cairo_fill(cr);
}

// The deck runs out on both sides and the block stands on it, 10 pixels beyond each kerb. The
// stripes and lamps come last because they lie on the block's edges.
void BridgeHead(cairo_t* cr) {
  Deck(cr, -20, 100);
  Box(cr, 16, 12, 48, 56, 3, kConcrete);
  Box(cr, 22, 18, 36, 44, 2, Scale(kConcrete, 0.9));
  Box(cr, 28, 26, 24, 28, 2, kOlive);  // guard house
  SetRgb(cr, C255(40, 70, 90));
  cairo_rectangle(cr, 31, 30, 18, 4);  // its window
  cairo_fill(cr);
  Hazard(cr, 16, 12, 48, 3);
  Hazard(cr, 16, 65, 48, 3);
  Lamp(cr, 19, 15, kRedLight, 1.8);
  Lamp(cr, 61, 65, kRedLight, 1.8);
}

// ---- Standalone buildings

void CommandPost(cairo_t* cr) {
  // The roof is painted next and covers this wall down to about y = 54, so only the strip below
  // stays visible. The windows at 55..58 are placed to fall inside that strip.
  cairo_rectangle(cr, 12, 52, 56, 8);  // south wall in shade
  SetRgb(cr, Shaded(kKhaki));
  cairo_fill(cr);
  Box(cr, 12, 16, 56, 38, 2, kKhaki);
  cairo_rectangle(cr, 15, 19, 50, 32);
  SetRgb(cr, Scale(kKhaki, 0.86));
  cairo_fill(cr);
  SetRgb(cr, C255(40, 70, 90));  // windows in the south wall
  // Gives six windows, starting at 17, 26, 35, 44, 53 and 62; the last ends at 67, just inside the
  // wall's edge at 68.
  for (double x = 17; x < 64; x += 9) cairo_rectangle(cr, x, 55, 5, 3);
  cairo_fill(cr);
  Box(cr, 20, 24, 14, 10, 1.5, kGunmetal);  // air units
  Box(cr, 20, 37, 14, 10, 1.5, kGunmetal);
  // The fan centres are the middles of the two air units, 24 + 5 and 37 + 5, so they must move
  // with those boxes.
  for (double y : {29.0, 42.0}) {
    SetRgb(cr, Scale(kGunmetal, 0.6));
    cairo_arc(cr, 27, y, 3.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  Box(cr, 42, 26, 12, 12, 1.5, Scale(kKhaki, 1.1));  // hatch
  SetRgb(cr, Scale(kGunmetal, 0.9));  // antenna
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 58, 44);
  cairo_line_to(cr, 58, 22);
  cairo_stroke(cr);
  Lamp(cr, 58, 22, kRedLight);
}

void Hangar(cairo_t* cr) {
  // A vaulted roof running left-right, lit along its upper flank.
  cairo_rectangle(cr, 8, 14, 64, 50);
  // The brightest stop is at 0.3, or y = 29, with plain olive above and a dark tone towards y =
  // 64. A peak off the middle is what makes the flat rectangle look vaulted.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 14, 0, 64);
  Rgb a = Mix(kOlive, C255(255, 255, 255), 0.3), b = kOlive, c = Scale(kOlive, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, b.r, b.g, b.b);
  cairo_pattern_add_color_stop_rgb(p, 0.3, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, Edge(kOlive));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  SetRgb(cr, Scale(kOlive, 0.7), 0.8);
  for (double x = 16; x < 72; x += 8) {  // ribs
    cairo_move_to(cr, x + 0.5, 15);
    cairo_line_to(cr, x + 0.5, 63);
  }
  cairo_stroke(cr);
  cairo_rectangle(cr, 4, 24, 5, 30);  // doors at both ends
  cairo_rectangle(cr, 71, 24, 5, 30);
  // Both doors are one path and share one gradient laid over the left door, so the right door's
  // top corner already lies about 36 percent along it and looks darker.
  Solid(cr, kGunmetal, 4, 24, 9, 54, 1);
  SetRgb(cr, C255(240, 236, 220));  // a faded marking on the roof
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, 40, 36, 7, 0, 2 * M_PI);
  cairo_stroke(cr);
}

void FuelTanks(cairo_t* cr) {
  RoundRectPath(cr, 6, 10, 68, 60, 4);  // bund wall around the tanks
  SetRgb(cr, Scale(kConcrete, 0.8));
  cairo_fill_preserve(cr);
  SetRgb(cr, Lit(kConcrete));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The connecting pipe ends inside both tanks, so it has to be drawn before the domes that hide
  // its ends.
  SetRgb(cr, kGunmetal);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 27, 32);
  cairo_line_to(cr, 53, 50);
  cairo_stroke(cr);
  Dome(cr, 26, 30, 16, kKhaki);
  Dome(cr, 54, 50, 15, kRust);
  // These centres repeat those of the two domes above; move them together, or the rings and bolts
  // slip off the tanks.
  for (auto [x, y] : {std::pair{26.0, 30.0}, std::pair{54.0, 50.0}}) {
    SetRgb(cr, C255(60, 58, 52), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
    cairo_stroke(cr);
    Bolt(cr, x, y);
  }
}

void Radar(cairo_t* cr) {
  Box(cr, 10, 40, 28, 26, 2, kOlive);  // equipment cabin
  SetRgb(cr, C255(40, 70, 90));
  cairo_rectangle(cr, 14, 60, 20, 3);
  cairo_fill(cr);
  Disc(cr, 48, 40, 14, kConcrete);  // turntable
  // The dish is a circle squashed to 62 percent and tilted. Restoring before painting matters: the
  // path keeps its shape, while the outline gets an even width and the gradient runs in tile
  // coordinates.
  cairo_save(cr);
  cairo_translate(cr, 48, 36);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 1.0, 0.62);
  cairo_arc(cr, 0, 0, 24, 0, 2 * M_PI);
  cairo_restore(cr);
  Solid(cr, C255(214, 216, 214), 30, 20, 66, 52, 1.5);
  cairo_save(cr);
  cairo_translate(cr, 49, 37);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 1.0, 0.62);
  cairo_arc(cr, 0, 0, 18, 0, 2 * M_PI);
  cairo_restore(cr);
  // The gradient runs from light at the lower right to dark at the upper left, the reverse of the
  // rim, so the inside looks hollow.
  LinearSource(cr, 60, 50, 34, 24, C255(236, 238, 236), C255(130, 134, 138));  // the bowl
  cairo_fill(cr);
  SetRgb(cr, C255(60, 62, 66));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 38, 30);
  cairo_line_to(cr, 46, 28);
  cairo_move_to(cr, 58, 44);
  cairo_line_to(cr, 46, 28);
  cairo_stroke(cr);
  Dome(cr, 46, 28, 3, kGunmetal);
  Lamp(cr, 14, 44, kRedLight, 1.8);
}

void Mast(cairo_t* cr) {
  const double anchors[3][2] = {{14, 18}, {68, 30}, {26, 68}};
  // The wires are drawn first so that the anchors and base cover their ends. They cross bare
  // ground, where WithShadow drops pixels below half alpha; at 0.9 opacity a pixel needs roughly
  // 56 percent coverage to remain.
  SetRgb(cr, C255(190, 194, 196), 0.9);  // guy wires
  cairo_set_line_width(cr, 1);
  for (const auto& a : anchors) {
    cairo_move_to(cr, 40, 40);
    cairo_line_to(cr, a[0], a[1]);
  }
  cairo_stroke(cr);
  for (const auto& a : anchors) Box(cr, a[0] - 3, a[1] - 3, 6, 6, 1, kConcrete);
  Box(cr, 30, 30, 20, 20, 2, kConcrete);
  // The lattice seen from above: a triangle with crossed struts, red and white.
  cairo_move_to(cr, 40, 31);
  cairo_line_to(cr, 49, 47);
  cairo_line_to(cr, 31, 47);
  cairo_close_path(cr);
  SetRgb(cr, C255(220, 70, 50));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  SetRgb(cr, C255(236, 236, 230));
  cairo_set_line_width(cr, 1);
  // Each strut joins a corner to the middle of the opposite side; (35.5, 39), for instance, is
  // halfway between (40, 31) and (31, 47). They cross near (40, 41.7), under the lamp.
  cairo_move_to(cr, 40, 31);
  cairo_line_to(cr, 40, 47);
  cairo_move_to(cr, 35.5, 39);
  cairo_line_to(cr, 49, 47);
  cairo_move_to(cr, 44.5, 39);
  cairo_line_to(cr, 31, 47);
  cairo_stroke(cr);
  Lamp(cr, 40, 41, kRedLight, 2.6);
}

// ---- Spawner tiles: the ground on which the ground enemies stand.

void GunPit(cairo_t* cr) {
  // Sandbags in a ring.
  for (int i = 0; i < 18; ++i) {
    // The 18 bags stand 20 degrees apart, about 10.8 pixels along the ring, but are 13 long, so
    // neighbours overlap and the ring has no gaps.
    double a = i * 2 * M_PI / 18;
    cairo_save(cr);
    cairo_translate(cr, 40 + 31 * std::cos(a), 40 + 31 * std::sin(a));
    cairo_rotate(cr, a + M_PI / 2);
    RoundRectPath(cr, -6.5, -4, 13, 8, 3.5);
    cairo_restore(cr);
    // The gradient is placed after the restore, in tile coordinates around the bag's centre. Set
    // inside the rotation, it would turn with the bag and the light would circle the pit.
    Solid(cr, kKhaki, 40 + 31 * std::cos(a) - 6, 40 + 31 * std::sin(a) - 6, 40 + 31 * std::cos(a) + 6,
          40 + 31 * std::sin(a) + 6, 1);
  }
  cairo_arc(cr, 40, 40, 26, 0, 2 * M_PI);
  LinearSource(cr, 60, 60, 20, 20, Scale(kOlive, 0.8), Scale(kOlive, 0.5));  // sunken floor
  cairo_fill(cr);
  Disc(cr, 40, 40, 17, kGunmetal);  // turret ring
  cairo_arc(cr, 40, 40, 12, 0, 2 * M_PI);
  SetRgb(cr, Scale(kGunmetal, 0.55));
  cairo_fill(cr);
  for (int i = 0; i < 8; ++i) Bolt(cr, 40 + 14.5 * std::cos(i * M_PI / 4), 40 + 14.5 * std::sin(i * M_PI / 4));
}

void Hardstand(cairo_t* cr) {
  Box(cr, 5, 5, 70, 70, 3, kConcrete);
  SetRgb(cr, Edge(kConcrete), 0.5);  // slab joints
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 40.5, 7);
  cairo_line_to(cr, 40.5, 73);
  cairo_move_to(cr, 7, 40.5);
  cairo_line_to(cr, 73, 40.5);
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{8.0, 8.0}, std::pair{60.0, 8.0}, std::pair{8.0, 60.0}, std::pair{60.0, 60.0}}) {
    Hazard(cr, x, y, 12, 12);
    // Hazard uses up its path and lifts its clip, so the rectangle is built again for the outline.
    cairo_rectangle(cr, x, y, 12, 12);
    SetRgb(cr, Edge(kConcrete));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  SetRgb(cr, C255(236, 232, 214));
  cairo_set_line_width(cr, 2.5);
  cairo_arc(cr, 40, 40, 20, 0, 2 * M_PI);
  cairo_stroke(cr);
  SetRgb(cr, C255(90, 88, 84), 0.6);  // scorch left by the things it carries
  cairo_arc(cr, 42, 42, 10, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Bunker(cairo_t* cr) {
  OctagonPath(cr, 40, 40, 36);
  Solid(cr, kConcrete, 6, 6, 74, 74, 2);
  OctagonPath(cr, 40, 40, 29);
  // The swapped gradient points make the inner octagon look recessed within the outer one.
  Solid(cr, Scale(kConcrete, 0.9), 70, 70, 10, 10, 1);
  // The firing slit runs round the top.
  SetRgb(cr, C255(30, 32, 34));
  cairo_set_line_width(cr, 3);
  cairo_arc(cr, 40, 40, 24, 0, 2 * M_PI);
  cairo_stroke(cr);
  Disc(cr, 40, 40, 19, Scale(kOlive, 0.9));
  Disc(cr, 40, 40, 10, kGunmetal);
  // The quarter-turn offset puts the lamps on the middles of the diagonal sides, which lie about
  // 33.3 from the centre, and not on corners.
  for (int i = 0; i < 4; ++i) Lamp(cr, 40 + 33 * std::cos(i * M_PI / 2 + M_PI / 4), 40 + 33 * std::sin(i * M_PI / 2 + M_PI / 4), kRedLight, 1.5);
}

// The launch pad is one 80 x 160 platform; its upper and lower tiles are the two halves.
void LaunchPad(cairo_t* cr) {
  // The centre at y = 80 is exactly the seam between the tiles. Each half draws this whole picture
  // and keeps its own part, so gradients, pit and shadow match at the seam without extra care.
  Box(cr, 4, 5, 72, 150, 4, kConcrete);
  Hazard(cr, 8, 9, 6, 142);
  Hazard(cr, 66, 9, 6, 142);
  cairo_arc(cr, 40, 80, 27, 0, 2 * M_PI);  // blast pit
  Solid(cr, Scale(kGunmetal, 0.9), 62, 102, 18, 58, 2);
  cairo_arc(cr, 40, 80, 20, 0, 2 * M_PI);
  LinearSource(cr, 24, 64, 56, 96, C255(30, 30, 32), C255(90, 86, 80));
  cairo_fill(cr);
  // Radius 23.5 is midway across the pit's rim, between the hole at 20 and the edge at 27.
  for (int i = 0; i < 12; ++i) Bolt(cr, 40 + 23.5 * std::cos(i * M_PI / 6), 80 + 23.5 * std::sin(i * M_PI / 6));
  SetRgb(cr, C255(236, 232, 214));  // guide markings
  cairo_set_line_width(cr, 2);
  for (double y : {20.0, 30.0, 130.0, 140.0}) {
    cairo_move_to(cr, 26, y);
    cairo_line_to(cr, 54, y);
  }
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{18.0, 14.0}, std::pair{62.0, 14.0}, std::pair{18.0, 146.0}, std::pair{62.0, 146.0}})
    Lamp(cr, x, y, kRedLight, 1.8);
}

void Helipad(cairo_t* cr) {
  Disc(cr, 40, 40, 35, kConcrete);
  cairo_arc(cr, 40, 40, 28, 0, 2 * M_PI);
  SetRgb(cr, kHazard);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  SetRgb(cr, C255(236, 232, 214));
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 4; ++i) {  // cross-hair ticks
    double a = i * M_PI / 2;
    cairo_move_to(cr, 40 + 12 * std::cos(a), 40 + 12 * std::sin(a));
    cairo_line_to(cr, 40 + 22 * std::cos(a), 40 + 22 * std::sin(a));
  }
  cairo_stroke(cr);
  // The lamps at radius 32 sit on the bare band between the yellow ring, which ends at 29.5, and
  // the rim at 35.
  for (int i = 0; i < 8; ++i) Lamp(cr, 40 + 32 * std::cos(i * M_PI / 4), 40 + 32 * std::sin(i * M_PI / 4), C255(120, 230, 120), 1.4);
}

// ---- Shadows and the item

constexpr int kMargin = 24;
// The margin must be at least as large as these offsets, since the shadow test reads that far left
// of and above the tile. Shadows end at the tile border, so standalone shapes leave about this
// much room: the launch pad stops at 76 and 155, and its shadow reaches 80 and 160.
constexpr int kShadowX = 4, kShadowY = 5;

// Draws the picture on a canvas larger than the tile, so that what the picture runs past its
// borders still casts its shadow in, then keeps the tile: the picture, and a solid shadow to the
// bottom-right where the picture leaves the ground free.
ItemData WithShadow(const std::function<void(cairo_t*)>& draw, int y_offset = 0) {
  const int size = kTileSize + 2 * kMargin;
  Canvas big(size, size);
  // A y_offset of one tile moves the picture up, so that its row 80 lands on row 0 of the kept
  // tile.
  cairo_translate(big.cr(), kMargin, kMargin - y_offset);
  draw(big.cr());
  // Cairo may hold back drawing, so the surface must be flushed before its pixels are read
  // directly.
  cairo_surface_flush(big.surface());
  const auto* src = cairo_image_surface_get_data(big.surface());
  const int src_stride = cairo_image_surface_get_stride(big.surface());
  // Takes tile coordinates, which may be negative down to -kMargin; nothing checks the bounds. The
  // stride counts bytes, so the row is found before the cast to 32-bit pixels.
  auto at = [&](int x, int y) { return reinterpret_cast<const uint32_t*>(src + (y + kMargin) * src_stride)[x + kMargin]; };

  Canvas tile(kTileSize, kTileSize);
  cairo_surface_flush(tile.surface());
  auto* dst = cairo_image_surface_get_data(tile.surface());
  const int dst_stride = cairo_image_surface_get_stride(tile.surface());
  // Packed as alpha, red, green, blue with full alpha, the layout the loop below reads and writes.
  const uint32_t shadow = 0xff000000u | (uint32_t(kShadow.r * 255) << 16) | (uint32_t(kShadow.g * 255) << 8) |
                          uint32_t(kShadow.b * 255);
  for (int y = 0; y < kTileSize; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(dst + y * dst_stride);
    for (int x = 0; x < kTileSize; ++x) {
      uint32_t p = at(x, y);
      // The picture wins over the shadow, and half alpha decides what counts as picture. For a
      // wall across rows 32..47, pixel (0, 50) is empty but (-4, 45) is wall, so it becomes
      // shadow. That works at column 0 only because the wall was drawn from -20.
      if ((p >> 24) >= 128) row[x] = p;
      else if ((at(x - kShadowX, y - kShadowY) >> 24) >= 128) row[x] = shadow;
      else row[x] = 0;
    }
  }
  // Tells cairo that the pixels were changed behind its back, so that later use of the surface
  // sees them.
  cairo_surface_mark_dirty(tile.surface());
  return ToItem(tile, kTileSize, kTileSize, true);
}

}  // namespace

// Plain buildings are passed directly, while the joining pieces are wrapped to run from -20 to
// 100, past both borders. A new joining piece needs the same overrun, or its shadow breaks at the
// seam. Item numbers without a case get a placeholder of tile size.
ItemData FrontTileItem(int item) {
  switch (item) {
    case kCommandPost: return WithShadow(CommandPost);
    case kHangar: return WithShadow(Hangar);
    case kFuelTanks: return WithShadow(FuelTanks);
    case kRadar: return WithShadow(Radar);
    case kWallAcross: return WithShadow([](cairo_t* cr) { WallAcross(cr, -20, 100); });
    case kWallAlong: return WithShadow([](cairo_t* cr) { WallAlong(cr, -20, 100); });
    case kPipeAcross: return WithShadow([](cairo_t* cr) { PipeRun(cr, true, -20, 100); });
    case kPipeAlong: return WithShadow([](cairo_t* cr) { PipeRun(cr, false, -20, 100); });
    case kWallTower: return WithShadow(WallTower);
    case kGunPit: return WithShadow(GunPit);
    case kHardstand: return WithShadow(Hardstand);
    case kPumpHouse: return WithShadow(PumpHouse);
    case kBunker: return WithShadow(Bunker);
    case kLaunchPadTop: return WithShadow(LaunchPad, 0);
    // Same drawing as the upper half, moved up by one tile; the two cases must keep sharing it to
    // fit together.
    case kLaunchPadBottom: return WithShadow(LaunchPad, kTileSize);
    case kHelipad: return WithShadow(Helipad);
    case kBridge: return WithShadow([](cairo_t* cr) { Deck(cr, -20, 100); });
    case kBridgeHead: return WithShadow(BridgeHead);
    case kMast: return WithShadow(Mast);
    default: return Placeholder(kTileSize, kTileSize);
  }
}

}  // namespace assetgen::world
