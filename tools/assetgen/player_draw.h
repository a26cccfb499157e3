// Drawing helpers for the player-side sprites (ships, add-ons, shots, pick-ups, escorts and the
// transporter): one palette and a few shading primitives so that they all share one look.
#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

namespace assetgen::player {

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);  // towards white
Rgb Darker(Rgb c, double t);   // towards the dark navy that stands in for black
void SetRgb(cairo_t* cr, Rgb c, double alpha = 1.0);

// The shared palette.
inline constexpr Rgb kNavy{10 / 255.0, 12 / 255.0, 24 / 255.0};
inline constexpr Rgb kWhite{1.0, 1.0, 1.0};
inline constexpr Rgb kSteel{0.86, 0.89, 0.94};
inline constexpr Rgb kSteelDark{0.64, 0.69, 0.78};
inline constexpr Rgb kGunmetal{0.36, 0.41, 0.50};
inline constexpr Rgb kCyan{0.25, 0.85, 1.0};
inline constexpr Rgb kBlue{0.15, 0.40, 0.95};
inline constexpr Rgb kGreen{0.35, 1.0, 0.45};
inline constexpr Rgb kGold{1.0, 0.80, 0.25};
inline constexpr Rgb kRed{0.95, 0.15, 0.12};
inline constexpr Rgb kOrange{1.0, 0.55, 0.10};
inline constexpr Rgb kMagenta{1.0, 0.20, 0.75};

// A player's accent colours: player 0 cyan and blue, player 1 orange and red.
struct Accent {
  Rgb main;   // stripes, lights
  Rgb deep;   // darker trim
  Rgb flame;  // engine flame and energy glow
};
Accent PlayerAccent(int player);

// Fills the current path with a gradient from a light tint at the top-left of its extents to a
// deeper shade at the bottom-right, outlines it in a darkened version of the fill, and clears it.
void ShadedFill(cairo_t* cr, Rgb base, double outline = 1.0);
// As ShadedFill without the outline; the path is kept.
void ShadedFillPreserve(cairo_t* cr, Rgb base);

// A radial glow: white core fading through `colour` to transparent at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double strength = 1.0);
// A shaded ball lit from the top-left, with a small highlight.
void Ball(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A small bright highlight dot.
void Spark(cairo_t* cr, double x, double y, double r, double alpha = 0.9);

// Path helpers (they only add to the current path).
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points);
// The polygon of `right` followed by its mirror image about x = axis in reverse order, so a half
// outline listed from top to bottom gives a closed symmetric shape.
void MirroredPolygon(cairo_t* cr, const std::vector<std::pair<double, double>>& right, double axis);

// A gun barrel from (x0, y0) to (x1, y1) of the given width with a muzzle ring at (x1, y1).
void Barrel(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour);

// Phase of cell `cell` in a loop of `cells`, in [0, 1): animations built on it loop seamlessly.
inline double Phase(int cell, int cells) { return static_cast<double>(cell) / cells; }

}  // namespace assetgen::player
