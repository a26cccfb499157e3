// The pieces of the player ship picture list. Every 80 x 80 piece is drawn in the ship's own
// coordinates (top-left 0, 0; nose up, centre line x = 40), so the add-ons sit in place when the
// game draws them at the ship's position over the body.
//
// Gun and shot geometry the pieces are built around (ship-relative shot centres):
//   main gun (40, 20) at the nose; side guns x 24 and 56 (player 1's shots start at y 70 behind
//   the wing, player 2's at y 40 ahead of it); rear gun (40, 80); diagonal guns up (29/60, 24),
//   down (29/60, 30); laser from the nose upwards.
#pragma once

#include <cairo.h>

namespace assetgen::ship {

constexpr int kShipSize = 80;

// The hull's outline (the collision mask of both ships); player 0 or 1 for the accents.
void BodyPath(cairo_t* cr);
void DrawBody(cairo_t* cr, int player);

// Add-ons at level 1..3.
void DrawEngine(cairo_t* cr, int player, int level);
void DrawArmour(cairo_t* cr, int player, int level);
void DrawWeapon(cairo_t* cr, int player, int level);
void DrawWings(cairo_t* cr, int player, int level);
void DrawRearGun(cairo_t* cr, int player, int level);
void DrawDiagonalGun(cairo_t* cr, int player, int level);
void DrawEnergyCells(cairo_t* cr, int level);

// The 18 x 18 HUD icons: the bomb, and the shield for shield level 1..3.
void DrawBombIcon(cairo_t* cr);
void DrawShieldIcon(cairo_t* cr, int level);

// The 2-D shield bubble over an 80 x 80 ship, cell 0..7 of its pulse.
void DrawShieldBubble(cairo_t* cr, int cell);

// The drone, 80 x 60, cell 0..7; its gun at x 38 on the top edge.
void DrawDrone(cairo_t* cr, int cell);

}  // namespace assetgen::ship
