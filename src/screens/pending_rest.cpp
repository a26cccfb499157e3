// Scaffolding while the last screens are being built: each definition here raises until its real
// one replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"

namespace {
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

void TForm1::game_bonus() { Pending("game_bonus"); }
void TForm1::game_bonus2() { Pending("game_bonus2"); }
