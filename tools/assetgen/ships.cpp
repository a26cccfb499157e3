// The player ship list: both bodies, their add-ons, the HUD icons, the 2-D shield and the drone.
#include <functional>
#include <vector>

#include "assetgen.h"
#include "player_draw.h"
#include "ship_parts.h"

namespace assetgen {
namespace {

using namespace player;
using ship::kShipSize;

// Gives body, add-on and energy-cell pictures one shared 80 x 80 canvas, so a drawing in ship
// coordinates needs no offset of its own. MakeShips adds these to the list between icons and
// animated pictures.
ItemData ShipPiece(const std::function<void(cairo_t*)>& draw) { return MakeSingle(kShipSize, kShipSize, draw); }

// Engine, armour, weapon and wings rows of one player (three levels each), in list order.
void AddEquipmentRows(std::vector<ItemData>& items, int p) {
  // The lambda holds p and l by reference, so the picture must be drawn before this pass of the
  // loop ends. The same goes for the rows below.
  for (int l = 1; l <= 3; ++l) items.push_back(ShipPiece([&](cairo_t* cr) { ship::DrawEngine(cr, p, l); }));
  for (int l = 1; l <= 3; ++l) items.push_back(ShipPiece([&](cairo_t* cr) { ship::DrawArmour(cr, p, l); }));
  for (int l = 1; l <= 3; ++l) items.push_back(ShipPiece([&](cairo_t* cr) { ship::DrawWeapon(cr, p, l); }));
  for (int l = 1; l <= 3; ++l) items.push_back(ShipPiece([&](cairo_t* cr) { ship::DrawWings(cr, p, l); }));
}

// A picture's position in items is its number in the list, so adding or moving one shifts the ones
// after it. A body and its twelve add-ons take 13 places, which puts player 1's body at 13.
void MakeShips(const Output& out) {
  std::vector<ItemData> items;
  items.push_back(ShipPiece([](cairo_t* cr) { ship::DrawBody(cr, 0); }));  // 0
  AddEquipmentRows(items, 0);                                               // 1..12
  items.push_back(ShipPiece([](cairo_t* cr) { ship::DrawBody(cr, 1); }));  // 13
  AddEquipmentRows(items, 1);                                               // 14..25
  for (int p = 0; p < 2; ++p)                                               // 26..31
    for (int l = 1; l <= 3; ++l) items.push_back(ShipPiece([&](cairo_t* cr) { ship::DrawRearGun(cr, p, l); }));
  // The number is 32 + 3 * p + (l - 1), so player 1 at level 2 is picture 36.
  for (int p = 0; p < 2; ++p)  // 32..37
    for (int l = 1; l <= 3; ++l)
      items.push_back(ShipPiece([&](cairo_t* cr) { ship::DrawDiagonalGun(cr, p, l); }));
  items.push_back(MakeSingle(18, 18, ship::DrawBombIcon));  // 38
  // Levels start at 1 because DrawShieldIcon looks up its colour with level - 1 in a table of
  // three.
  for (int l = 1; l <= 3; ++l)                                // 39..41
    items.push_back(MakeSingle(18, 18, [&](cairo_t* cr) { ship::DrawShieldIcon(cr, l); }));
  // Eight cells match the Phase(cell, 8) inside DrawShieldBubble; another count would break the
  // loop of the pulse.
  items.push_back(MakeCells(kShipSize, kShipSize, 8, 4, ship::DrawShieldBubble));  // 42
  for (int l = 1; l <= 3; ++l)                                                      // 43..45
    items.push_back(ShipPiece([&](cairo_t* cr) { ship::DrawEnergyCells(cr, l); }));
  // DrawDrone compares the cell with its eight running lights, so eight cells carry the light
  // round once.
  items.push_back(MakeCells(80, 60, 8, 4, ship::DrawDrone));  // 46
  WriteList(out, "ship", items);
}

}  // namespace

REGISTER_GENERATOR("ships", MakeShips);

}  // namespace assetgen
