// Scaffolding while the screens are being built: each definition here raises until its real one
// replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"

namespace {
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

void TForm1::intro() { Pending("intro"); }
void TForm1::draw_hintergrund(uint8_t) { Pending("draw_hintergrund"); }
void TForm1::Game_menu() { Pending("Game_menu"); }
void TForm1::demo2_start() { Pending("demo2_start"); }
