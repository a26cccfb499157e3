// Scaffolding while the play field is being built: each definition here raises until its real
// one replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/explosion.h"
#include "play/shot.h"

namespace {
// [[noreturn]] lets the stubs with a result, such as gezielt and inscreen, end without a return
// statement: control leaves by the exception and never reaches their closing brace.
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

// Unlike the functions here, the table does not raise: its 14 entries, one for each shot kind from
// 0 to 13, are value-initialised and can be read.
const std::array<TShotData, 14> shot_table{};
// The base sprite is built with its parent before the body raises, so unwinding destroys that base
// again and the caller gets no object.
tgeschoss::tgeschoss(platform::TSprite* Parent, uint8_t, long double, long double, uint8_t) : TImageSprite(Parent) {
  Pending("tgeschoss");
}
void tgeschoss::CollideWith(platform::TSprite*, bool&) { Pending("tgeschoss::CollideWith"); }
void tgeschoss::DrawSelf() { Pending("tgeschoss::DrawSelf"); }
void tgeschoss::MoveSelf(int) { Pending("tgeschoss::MoveSelf"); }
void kill_award(uint8_t, uint8_t) { Pending("kill_award"); }
// The parameters stay unnamed because nothing reads them, but their types must match the
// declaration in TForm1.
void TForm1::move_xy(long double&, long double&, long double&, long double&, int32_t, uint8_t, uint8_t) {
  Pending("move_xy");
}
long double TForm1::gezielt(long double, long double) { Pending("gezielt"); }
bool TForm1::inscreen(long double, long double, long double, long double) { Pending("inscreen"); }
void TForm1::make_explosion(int32_t, long double, long double) { Pending("make_explosion"); }
void TForm1::nuke(uint8_t) { Pending("nuke"); }
void TForm1::clear_spriteengine() { Pending("clear_spriteengine"); }
texplosion::texplosion(platform::TSprite* Parent) : TImageSprite(Parent) { Pending("texplosion"); }
void texplosion::MoveSelf(int) { Pending("texplosion::MoveSelf"); }
TPartikel::TPartikel(platform::TSprite* Parent, uint8_t) : TImageSprite(Parent) { Pending("TPartikel"); }
void TPartikel::MoveSelf(int) { Pending("TPartikel::MoveSelf"); }
