// Scaffolding while the play field is being built: each definition here raises until its real
// one replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/boss.h"
#include "play/monster.h"

namespace {
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

const std::array<TMonsterData, 91> monster_table{};
tmonster::tmonster(platform::TSprite* Parent) : TImageSprite(Parent) { Pending("tmonster"); }
void tmonster::DrawSelf() { Pending("tmonster::DrawSelf"); }
void tmonster::MoveSelf(int) { Pending("tmonster::MoveSelf"); }
void tmonster::check_dead() { Pending("tmonster::check_dead"); }
tboss::tboss(platform::TSprite* Parent, uint8_t) : TImageSprite(Parent) { Pending("tboss"); }
void tboss::DrawSelf() { Pending("tboss::DrawSelf"); }
void tboss::MoveSelf(int) { Pending("tboss::MoveSelf"); }
void tboss::check_dead() { Pending("tboss::check_dead"); }
