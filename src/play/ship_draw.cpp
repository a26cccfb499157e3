// The ship's picture: the body with the add-ons of its equipment, and the shield over it.
#include <cmath>

#include "frame/effects.h"
#include "frame/globals.h"
#include "platform/coordinates.h"
#include "play/ship.h"

void tship::DrawSelf() {
  if (!Engine()) return;
  const TPlayerRec& p = record();
  const bool p1 = player == 0;
  auto& surface = Engine()->Surface();
  const int x = platform::RoundCoordinate(X), y = platform::RoundCoordinate(Y);
  auto draw = [&](int item, int pattern) { ship_list->Items[item].DrawPattern(surface, x, y, pattern); };

  // The weapon add-on lies beneath the body, every other add-on on top of it.
  if (p.weapon > 0) draw((p1 ? 6 : 19) + p.weapon, 0);
  draw(p1 ? 0 : 13, 0);
  if (p.armor > 0) draw((p1 ? 3 : 16) + p.armor, 0);
  if (p.wings > 0) draw((p1 ? 9 : 22) + p.wings, 0);
  if (p.engine > 0) draw((p1 ? 0 : 13) + p.engine, 0);
  if (p.rear_shot > 0) draw((p1 ? 25 : 28) + p.rear_shot, 0);
  if (p.diagonal_shot > 0) draw((p1 ? 31 : 34) + p.diagonal_shot, 0);
  if (p.energy_cells > 0) draw(42 + p.energy_cells, 0);  // the same pictures for both players

  if (p.shield_time > 0) {
    if (use3d) RenderParticle(35 + p.shield_level, x - 22, y - 12, anim_frame);
    else draw(42, anim_frame);
  }
}
