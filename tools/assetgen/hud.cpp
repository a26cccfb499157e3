// The head-up display's pictures: the panel of the five letters and three pills, one panel-sized
// cover per slot (drawn over the panel when that piece is not held), and the rank insignia.
#include <cmath>
#include <string>
#include <vector>

#include "assetgen.h"
#include "pickup_draw.h"
#include "ui_draw.h"

namespace assetgen {
namespace {

using namespace ui;

constexpr int kPanelW = 40, kPanelH = 96, kSlotH = 12;

// Slots 0..4 hold the letters, 5..7 the pills; each is a 40 x 12 band of the panel.
void SlotBackground(cairo_t* cr, int slot) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, slot * kSlotH, kPanelW, kSlotH);
  cairo_clip(cr);
  Panel(cr, 1, 0, kPanelW - 2, kPanelH, 7, kBevel, 0);
  if (slot == 5) {
    // Divider between letters and pills.
    cairo_rectangle(cr, 6, slot * kSlotH, kPanelW - 12, 1);
    Set(cr, Scale(kBevel, 0.6));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Held letters are gold tokens like the pick-ups' (at 12 pixels a dark letter on solid gold reads
// where the pick-ups' gold-on-glass letter would not); held pills are the pick-ups' own capsules.
// An empty slot shows a dark socket with the piece's ghost.
void Letter(cairo_t* cr, int k, bool held) {
  const double cy = k * kSlotH + 6.5;
  RoundedRect(cr, 11, cy - 5.5, 18, 11, 4);
  if (held) PaintPath(cr, {Hex(0xfff4c0), Hex(0xe09a18), Hex(0x3a2004), 0.7}, cy - 5.5, cy + 5.5);
  else PaintPath(cr, {Hex(0x0c1222), Hex(0x0a0e1c), Hex(0x2a3a5c), 0.5}, cy - 5.5, cy + 5.5);
  Word(cr, pickup::LetterOf(k), 11, 20, cy - 0.5,
       held ? TextLook{Hex(0x3a1c02), Hex(0x2a1402), Hex(0xfff0c0), 0.1} : TextLook{Hex(0x34466a), Hex(0x2a3858), Hex(0x0c1222), 0.1});
}

void Pill(cairo_t* cr, int p, bool held) {
  const double cy = (5 + p) * kSlotH + 6;
  if (held) {
    // The pick-up's capsule lies at 45 degrees; turned level it fits the slot.
    cairo_save(cr);
    cairo_translate(cr, 20, cy);
    cairo_rotate(cr, M_PI / 4);
    pickup::Pill(cr, p, 0, 0, 24, 0.3);
    cairo_restore(cr);
    return;
  }
  RoundedRect(cr, 8, cy - 4.5, 24, 9, 4.5);
  PaintPath(cr, {Hex(0x0c1222), Hex(0x0a0e1c), Hex(0x2a3a5c), 0.6}, cy - 4.5, cy + 4.5);
}

void SlotContent(cairo_t* cr, int slot, bool held) {
  if (slot < 5) Letter(cr, slot, held);
  else Pill(cr, slot - 5, held);
}

ItemData FullPanel() {
  return MakeSingle(kPanelW, kPanelH, [](cairo_t* cr) {
    for (int s = 0; s < 8; ++s) SlotBackground(cr, s);
    for (int s = 0; s < 8; ++s) SlotContent(cr, s, true);
  });
}

// A cover is key colour except over its slot, where it shows the empty socket.
ItemData Cover(int slot) {
  return MakeSingle(kPanelW, kPanelH, [&](cairo_t* cr) {
    SlotBackground(cr, slot);
    cairo_save(cr);
    cairo_rectangle(cr, 0, slot * kSlotH, kPanelW, kSlotH);
    cairo_clip(cr);
    SlotContent(cr, slot, false);
    cairo_restore(cr);
  });
}

void MakeHud(const Output& out) {
  std::vector<ItemData> items;
  items.push_back(FullPanel());
  // Items 1..5 cover letters 1..5; items 6, 7, 8 cover the pills of kinds 18, 19, 20.
  for (int slot = 0; slot < 8; ++slot) items.push_back(Cover(slot));
  for (int rank = 0; rank <= 6; ++rank)
    items.push_back(MakeSingle(40, 60, [&](cairo_t* cr) { Insignia(cr, rank, 0, 0, 40, 60); }));
  WriteList(out, "equipp", items);
}

}  // namespace

REGISTER_GENERATOR("hud", MakeHud);

}  // namespace assetgen
