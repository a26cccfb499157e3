// The play demo's set-up, until the play demo itself is built: the menu's attract cycle calls
// it before it switches to the demo's state, and leaving every value as it is keeps the game
// safe while that state has no handler.
#include "frame/form.h"

void TForm1::demo2_start() {}
