// Drawing helpers shared by the interface pictures (fonts, menu, mission choice, store, HUD):
// the panel look, styled words and the rank insignia, so every screen speaks one visual language.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen::ui {

struct Rgb {
  double r, g, b;
};

constexpr Rgb Hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

inline constexpr Rgb kPanel = Hex(0x19233c);     // steel-blue panel body
inline constexpr Rgb kPanelLit = Hex(0x2c4478);  // its lit top-left
inline constexpr Rgb kBevel = Hex(0x78dcff);     // light-cyan bevel line
inline constexpr Rgb kGold = Hex(0xffd25a);      // selected entries
inline constexpr Rgb kNavy = Hex(0x0a0c18);      // darkest visible colour
inline constexpr Rgb kPaleCyan = Hex(0xc8f0ff);
inline constexpr Rgb kWhite = Hex(0xffffff);
inline constexpr Rgb kRed = Hex(0xff4a3a);
inline constexpr Rgb kGreen = Hex(0x5cf07a);

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb c, double k);  // darker (k < 1) or brighter, clamped
void Set(cairo_t* cr, Rgb c, double alpha = 1.0);

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// A UI panel: steel-blue gradient lit from the top-left, a dark rim and a light bevel line in
// `edge`. `glow` > 0 lights the body towards `edge` (used for selected entries).
void Panel(cairo_t* cr, double x, double y, double w, double h, double r, Rgb edge = kBevel, double glow = 0);

// How a word is drawn: its fill from top to bottom, outline and halo colours, halo width.
struct TextLook {
  Rgb top, bottom, outline;
  double outline_w = 1.5;
  Rgb halo = kNavy;
  double halo_w = 0;  // 0: no halo
};
TextLook NormalText();    // white to pale cyan
TextLook SelectedText();  // warm gold with a soft glow
TextLook DimText();       // grey-blue, for closed or unavailable things
TextLook WarnText();      // red-orange, for refusals

// Puts the path of `s` (DejaVu Sans Bold) in cr, its ink centred on cx and its capital height
// centred on cy (so words share a baseline); when the ink is wider than max_w it is narrowed
// horizontally to fit. Returns the capital height.
double WordPath(cairo_t* cr, const std::string& s, double size, double cx, double cy, double max_w = 0);

// A word drawn with a look: halo (opaque steps fading to dark, since the key cuts anything
// below half alpha), outline, then a vertical gradient fill.
void Word(cairo_t* cr, const std::string& s, double size, double cx, double cy, const TextLook& look,
          double max_w = 0);

// Fills and strokes the current path with the look; the path is consumed.
void PaintPath(cairo_t* cr, const TextLook& look, double y0, double y1);

// The game's logo, the word "dravost" on an orbit swoosh, filling a w x h box.
void Logo(cairo_t* cr, double w, double h);

// Autofire: a ship's nose firing a steady stream of shots inside a repeat arrow, size x size.
void AutofireIcon(cairo_t* cr, double x, double y, double size);

// Rank insignia on a shoulder board, rank 0 (private) .. 6 (chief marshall), in the box.
void Insignia(cairo_t* cr, int rank, double x, double y, double w, double h);
const char* RankName(int rank);

// A five-pointed star path centred on (cx, cy).
void StarPath(cairo_t* cr, double cx, double cy, double r_out, double r_in, double turn = 0);

// A glowing dot: white core through `c` to dark, opaque where it shows.
void Spark(cairo_t* cr, double cx, double cy, double r, Rgb c);

}  // namespace assetgen::ui
