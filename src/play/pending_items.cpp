// Scaffolding while the play field is being built: each definition here raises until its real
// one replaces it, and the file goes away with the last of them.
#include <stdexcept>

#include "frame/form.h"
#include "frame/globals.h"
#include "play/item.h"
#include "play/star.h"
#include "play/text_sprite.h"

namespace {
[[noreturn]] void Pending(const char* what) { throw std::logic_error(std::string(what) + " is not built yet"); }
}  // namespace

TItem::TItem(platform::TSprite* Parent, uint8_t) : TImageSprite(Parent) { Pending("TItem"); }
void TItem::DrawSelf() { Pending("TItem::DrawSelf"); }
void TItem::MoveSelf(int) { Pending("TItem::MoveSelf"); }
void TForm1::collect_item(TItem*, uint8_t) { Pending("collect_item"); }
void TForm1::check_bonus() { Pending("check_bonus"); }
void TForm1::check_promo() { Pending("check_promo"); }
void TForm1::letter_sound(uint8_t) { Pending("letter_sound"); }
void TForm1::pill_sound(uint8_t) { Pending("pill_sound"); }
void TForm1::draw_interface() { Pending("draw_interface"); }
tstar::tstar(platform::TSprite* Parent) : TImageSprite(Parent) { Pending("tstar"); }
void tstar::MoveSelf(int) { Pending("tstar::MoveSelf"); }
TText::TText(platform::TSprite* Parent, std::string, int32_t, int32_t, long double, long double) : TImageSprite(Parent) {
  Pending("TText");
}
void TText::DrawSelf() { Pending("TText::DrawSelf"); }
void TText::MoveSelf(int) { Pending("TText::MoveSelf"); }
