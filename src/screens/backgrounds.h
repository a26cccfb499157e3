// The earth backdrop that the menu and the overlay back to it share.
#pragma once

class TForm1;

// The flowing water under both tile layers at the current scroll position.
void draw_earth_backdrop(TForm1& f);
