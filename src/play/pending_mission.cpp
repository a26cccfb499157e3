// Scaffolding while the play field is being built: each definition here raises until its real
// one replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"


namespace {
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

void TForm1::Game_Start() { Pending("Game_Start"); }
void TForm1::level_start() { Pending("level_start"); }
void TForm1::bonus_start() { Pending("bonus_start"); }
void TForm1::demo_start() { Pending("demo_start"); }
void TForm1::Game_level() { Pending("Game_level"); }
void TForm1::spawn_monsters() { Pending("spawn_monsters"); }
bool TForm1::wave_over(uint8_t) { Pending("wave_over"); }
void TForm1::load_monster() { Pending("load_monster"); }
void TForm1::load_back() { Pending("load_back"); }
void TForm1::draw_tiles(int32_t, int32_t) { Pending("draw_tiles"); }
void TForm1::draw_tiles2(long double, long double) { Pending("draw_tiles2"); }
