// Scaffolding while the play field is being built: each definition here raises until its real
// one replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/escorts.h"
#include "play/tracer.h"

namespace {
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

TSatellite::TSatellite(platform::TSprite* Parent) : TImageSprite(Parent) { Pending("TSatellite"); }
void TSatellite::CollideWith(platform::TSprite*, bool&) { Pending("TSatellite::CollideWith"); }
void TSatellite::DrawSelf() { Pending("TSatellite::DrawSelf"); }
void TSatellite::MoveSelf(int) { Pending("TSatellite::MoveSelf"); }
TDrone::TDrone(platform::TSprite* Parent, uint8_t, uint8_t) : TImageSprite(Parent) { Pending("TDrone"); }
void TDrone::CollideWith(platform::TSprite*, bool&) { Pending("TDrone::CollideWith"); }
void TDrone::DrawSelf() { Pending("TDrone::DrawSelf"); }
void TDrone::MoveSelf(int) { Pending("TDrone::MoveSelf"); }
ttracer::ttracer(platform::TSprite* Parent, uint8_t) : TImageSprite(Parent) { Pending("ttracer"); }
void ttracer::CollideWith(platform::TSprite*, bool&) { Pending("ttracer::CollideWith"); }
void ttracer::DrawSelf() { Pending("ttracer::DrawSelf"); }
void ttracer::MoveSelf(int) { Pending("ttracer::MoveSelf"); }
