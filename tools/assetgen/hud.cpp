// The head-up display's pictures: the panel of the five letters and three pills, one panel-sized
// cover per slot (drawn over the panel when that piece is not held), and the rank insignia.
#include <cmath>
#include <string>
#include <vector>

#include "assetgen.h"
#include "ui_draw.h"

namespace assetgen {
namespace {

using namespace ui;

constexpr int kPanelW = 40, kPanelH = 96, kSlotH = 12;
constexpr const char* kLetters[5] = {"b", "o", "n", "u", "s"};
// Pills of item kinds 18, 19, 20: red, green, blue, each with a white other half.
constexpr Rgb kPillColours[3] = {Hex(0xff3a30), Hex(0x40e060), Hex(0x3a8cff)};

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

void Letter(cairo_t* cr, int k, bool held) {
  const double cy = k * kSlotH + 6.5;
  RoundedRect(cr, 11, cy - 5.5, 18, 11, 4);
  if (held) PaintPath(cr, {Hex(0xfff4c0), Hex(0xe09a18), Hex(0x3a2004), 0.7}, cy - 5.5, cy + 5.5);
  else PaintPath(cr, {Hex(0x0c1222), Hex(0x0a0e1c), Hex(0x2a3a5c), 0.5}, cy - 5.5, cy + 5.5);
  Word(cr, kLetters[k], 11, 20, cy - 0.5,
       held ? TextLook{Hex(0x3a1c02), Hex(0x2a1402), Hex(0xfff0c0), 0.1} : TextLook{Hex(0x34466a), Hex(0x2a3858), Hex(0x0c1222), 0.1});
}

void Pill(cairo_t* cr, int p, bool held) {
  const double cy = (5 + p) * kSlotH + 6, x0 = 8, x1 = 32, r = 4.5;
  auto capsule = [&](double a, double b) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b - r, cy, r, -M_PI / 2, M_PI / 2);
    cairo_arc(cr, a + r, cy, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
  };
  if (!held) {
    capsule(x0, x1);
    PaintPath(cr, {Hex(0x0c1222), Hex(0x0a0e1c), Hex(0x2a3a5c), 0.6}, cy - r, cy + r);
    return;
  }
  const Rgb c = kPillColours[p];
  capsule(x0, x1);
  Set(cr, Mix(kNavy, c, 0.3));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_save(cr);
  capsule(x0, x1);
  cairo_clip(cr);
  cairo_rectangle(cr, x0, cy - r, (x1 - x0) / 2, 2 * r);
  PaintPath(cr, {Mix(c, kWhite, 0.5), Scale(c, 0.6), Scale(c, 0.6), 0.01}, cy - r, cy + r);
  cairo_rectangle(cr, (x0 + x1) / 2, cy - r, (x1 - x0) / 2, 2 * r);
  PaintPath(cr, {kWhite, Hex(0xa8b4c8), Hex(0xa8b4c8), 0.01}, cy - r, cy + r);
  cairo_rectangle(cr, x0 + 3, cy - 3, x1 - x0 - 6, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_fill(cr);
  cairo_restore(cr);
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
