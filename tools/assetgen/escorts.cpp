// The satellite list: the orbiting escort at levels 1..3, 36 x 20, eight cells each. Each level
// has broader solar panels and a bigger core; the cells run a glint over the panels, pulse the
// core and blink the panel tips, all inside the outline of cell 0.
#include <cmath>
#include <vector>

#include "assetgen.h"
#include "player_draw.h"

namespace assetgen {
namespace {

using namespace player;

void Satellite(cairo_t* cr, int level, int cell) {
  const double t = Phase(cell, 8);
  const double cx = 18, cy = 10;
  const double panel_h = 4 + 4 * level;         // 8, 12, 16
  const double inner = 9.5 - 0.5 * level;        // panel edge next to the core
  const double outer = 1.5 - 0.5 * (level - 1);  // panel edge at the side
  const double top = cy - panel_h / 2;

  // Struts, then the two panels with their cell grid.
  SetRgb(cr, kSteelDark);
  cairo_set_line_width(cr, 1.6);
  cairo_move_to(cr, inner + 1, cy);
  cairo_line_to(cr, 36 - inner - 1, cy);
  cairo_stroke(cr);
  const Rgb panel = level == 3 ? Mix(kBlue, kCyan, 0.3) : kBlue;
  for (double side : {0.0, 1.0}) {
    const double x0 = side == 0 ? outer : 36 - inner, x1 = side == 0 ? inner : 36 - outer;
    cairo_rectangle(cr, x0, top, x1 - x0, panel_h);
    ShadedFillPreserve(cr, Darker(panel, 0.15));
    SetRgb(cr, level == 3 ? kGold : kSteel);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x0, top, x1 - x0, panel_h);
    cairo_clip(cr);
    SetRgb(cr, Lighter(panel, 0.35), 0.7);
    cairo_set_line_width(cr, 0.5);
    for (double y = top + 4; y < top + panel_h - 1; y += 4) {
      cairo_move_to(cr, x0, y);
      cairo_line_to(cr, x1, y);
    }
    cairo_move_to(cr, (x0 + x1) / 2, top);
    cairo_line_to(cr, (x0 + x1) / 2, top + panel_h);
    cairo_stroke(cr);
    // The glint sweeps across both panels once per loop.
    const double gx = -6 + t * 48;
    cairo_move_to(cr, gx, top - 1);
    cairo_line_to(cr, gx + 3, top - 1);
    cairo_line_to(cr, gx - 2, top + panel_h + 1);
    cairo_line_to(cr, gx - 5, top + panel_h + 1);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.85, 0.97, 1, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    // Blinking tip lights, alternating sides.
    const bool lit = (cell / 2 + static_cast<int>(side)) % 2 == 0;
    const double lx = side == 0 ? x0 + 1.2 : x1 - 1.2;
    cairo_arc(cr, lx, top + 1.2, 0.9, 0, 2 * M_PI);
    SetRgb(cr, lit ? kWhite : Darker(kCyan, 0.4));
    cairo_fill(cr);
  }

  // Core body.
  const double r = 4.5 + level;
  if (level >= 2) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r + 2.5, 2.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    ShadedFill(cr, kSteelDark, 0.6);
  }
  if (level >= 3) {
    // Twin gun prongs above and below the core.
    for (double dir : {-1.0, 1.0}) {
      Barrel(cr, cx - 2.5, cy, cx - 2.5, cy + dir * 9.2, 1.6, kGunmetal);
      Barrel(cr, cx + 2.5, cy, cx + 2.5, cy + dir * 9.2, 1.6, kGunmetal);
    }
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  ShadedFill(cr, kSteel, 1.0);
  const double pulse = 0.5 + 0.5 * std::cos(t * 2 * M_PI);
  cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * M_PI);
  SetRgb(cr, Darker(kBlue, 0.3));
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, r * (0.3 + 0.2 * pulse), 0, 2 * M_PI);
  SetRgb(cr, Mix(kCyan, kWhite, pulse));
  cairo_fill(cr);
  Spark(cr, cx - r * 0.45, cy - r * 0.5, 0.9, 0.9);
}

void MakeSatellites(const Output& out) {
  std::vector<ItemData> items;
  for (int level = 1; level <= 3; ++level)
    items.push_back(MakeCells(36, 20, 8, 4, [level](cairo_t* cr, int cell) { Satellite(cr, level, cell); }));
  WriteList(out, "satelite", items);
}

}  // namespace

REGISTER_GENERATOR("escorts", MakeSatellites);

}  // namespace assetgen
