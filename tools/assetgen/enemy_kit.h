// Drawing kit shared by the enemy and boss pictures: palettes, lit solids, glows, symmetric outlines
// and animated sheets whose cells never leave the hit mask of cell 0.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "canvas.h"

namespace assetgen::enemy {

struct Rgb {
  double r, g, b;
};

struct Pt {
  double x, y;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // t of the way to white
Rgb Darker(Rgb c, double f);   // scaled by f, kept off the key colour

namespace pal {
// Space enemies.
inline constexpr Rgb kPurple{0.50, 0.26, 0.72};
inline constexpr Rgb kViolet{0.34, 0.22, 0.58};
inline constexpr Rgb kMagenta{0.86, 0.22, 0.64};
inline constexpr Rgb kAcid{0.56, 0.86, 0.16};
inline constexpr Rgb kTeal{0.16, 0.62, 0.52};
// Earth enemies and ground installations.
inline constexpr Rgb kOlive{0.44, 0.48, 0.22};
inline constexpr Rgb kKhaki{0.72, 0.65, 0.42};
inline constexpr Rgb kRust{0.64, 0.32, 0.16};
inline constexpr Rgb kGunmetal{0.38, 0.41, 0.46};
inline constexpr Rgb kConcrete{0.55, 0.54, 0.50};
// Bosses and the boss's escorts.
inline constexpr Rgb kBossMetal{0.24, 0.25, 0.31};
// Lights, eyes and exhausts.
inline constexpr Rgb kYellow{1.00, 0.86, 0.22};
inline constexpr Rgb kRed{1.00, 0.16, 0.10};
inline constexpr Rgb kOrange{1.00, 0.52, 0.12};
inline constexpr Rgb kGreenGlow{0.62, 1.00, 0.30};
inline constexpr Rgb kPinkGlow{1.00, 0.40, 0.85};
inline constexpr Rgb kCanopy{0.30, 0.55, 0.62};
inline constexpr Rgb kNavy{0.04, 0.05, 0.10};
inline constexpr Rgb kRock{0.48, 0.42, 0.38};
}  // namespace pal

void SetColour(cairo_t* cr, Rgb c, double alpha = 1);

// Fills the current path as a solid lit from the top-left (a light tint through the base colour to a
// deep shade across the path's extents) and outlines it in a darker tone. The path is consumed.
void Solid(cairo_t* cr, Rgb base, double outline = 1.5);
// As Solid, with a radial light for round bodies (domes, orbs, bellies).
void Orb(cairo_t* cr, Rgb base, double outline = 1.5);
// Fills the current path flat (no light), consuming it; for inlays, panels and shadows.
void Flat(cairo_t* cr, Rgb c, double alpha = 1);
// Strokes the current path, consuming it.
void Line(cairo_t* cr, Rgb c, double width, double alpha = 1);

// A bright white core fading through `c` to transparent.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double strength = 1);
// A lit eye or lamp: dark socket, glowing iris of colour c, specular dot.
void Eye(cairo_t* cr, double x, double y, double r, Rgb c, double strength = 1);
// A small specular highlight.
void Shine(cairo_t* cr, double x, double y, double rx, double ry, double alpha = 0.75);

// Path builders (they only add to the current path).
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Poly(cairo_t* cr, const std::vector<Pt>& pts);
// A closed outline symmetric about x = axis: `half` runs down the right side from the top.
void MirrorPoly(cairo_t* cr, double axis, const std::vector<Pt>& half);
// A smooth closed curve through the points (Catmull-Rom).
void Smooth(cairo_t* cr, const std::vector<Pt>& pts);
// A smooth symmetric outline; `half` runs down the right side from a point on the axis to a point
// on the axis.
void MirrorSmooth(cairo_t* cr, double axis, const std::vector<Pt>& half);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Common parts. An exhaust flame from a nozzle at (x, y), `len` long towards dir_y (-1 up, +1 down).
void Flame(cairo_t* cr, double x, double y, double w, double len, int dir_y);
// A cockpit canopy or window of glass.
void Canopy(cairo_t* cr, double cx, double cy, double rx, double ry);
// A spinning propeller seen from above: hub, blades at `angle` and a faint blur ring.
void Propeller(cairo_t* cr, double cx, double cy, double r, int blades, double angle, Rgb blade);
// A gun barrel from (x, y) pointing along (dx, dy) (unit vector), `len` long, `w` wide.
void Barrel(cairo_t* cr, double x, double y, double dx, double dy, double len, double w, Rgb c);

// Draws f twice: as given and mirrored about x = axis.
void Mirrored(cairo_t* cr, double axis, const std::function<void()>& f);

// Cells drawn one by one; every cell after the first is cut to the opaque silhouette of cell 0,
// which the game uses as the hit mask. The item stores its cell size as its pattern size.
ItemData AnimatedCells(int w, int h, int cells, int columns, const std::function<void(cairo_t*, int)>& draw);

constexpr double kPi = 3.14159265358979323846;

}  // namespace assetgen::enemy
