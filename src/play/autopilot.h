// The play demo's automatic pilot: it flies player 1's ship to the pick-ups and uses bombs and
// shields against crowds, writing the ship's position directly instead of pressing keys.
#pragma once

class TForm1;

// The target point, the top-left corner of the chosen item (pilot_has_target says whether one is
// held). Its y follows the falling item by 2 pixels per tick between checks.
extern long double pilot_target_x, pilot_target_y;

// The check of every 15th tick: counts the monsters, launches a bomb or raises a shield against a
// crowd, and takes the item created last below y = 50 as the target.
void pilot_check(TForm1& f);
// One tick of steering: towards the target while one is held, else back to the home box.
void pilot_steer();
