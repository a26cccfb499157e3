// Scaffolding while the play field is being built: each definition here raises until its real
// one replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/ship.h"

namespace {
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

tship::tship(platform::TSprite* Parent) : TImageSprite(Parent) { Pending("tship"); }
void tship::CollideWith(platform::TSprite*, bool&) { Pending("tship::CollideWith"); }
void tship::DrawSelf() { Pending("tship::DrawSelf"); }
void tship::MoveSelf(int) { Pending("tship::MoveSelf"); }
