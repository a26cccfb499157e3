// The menu pictures: main-menu entries, title logo, options marker and device pictures, the
// name-entry backdrop, the energy and boss bars, and three of the store's big pictures.
#include <cmath>
#include <string>
#include <vector>

#include "assetgen.h"
#include "ui_draw.h"

namespace assetgen {
namespace {

using namespace ui;

constexpr int kEntryW = 200, kEntryH = 45;

// Main-menu entry: selected ones sit on a lit panel with gold rim, gold glowing words and arrows.
ItemData Entry(const std::string& word, bool selected) {
  return MakeSingle(kEntryW, kEntryH, [&](cairo_t* cr) {
    if (selected) {
      Panel(cr, 3, 2, kEntryW - 6, kEntryH - 4, 10, kGold, 1.0);
      Word(cr, word, 23, kEntryW / 2.0, kEntryH / 2.0, SelectedText(), 128);
      for (int side = -1; side <= 1; side += 2) {
        double x = kEntryW / 2.0 + side * 84;
        cairo_move_to(cr, x + side * 6, kEntryH / 2.0 - 8);
        cairo_line_to(cr, x - side * 4, kEntryH / 2.0);
        cairo_line_to(cr, x + side * 6, kEntryH / 2.0 + 8);
        cairo_close_path(cr);
        PaintPath(cr, {Hex(0xfff4c0), Hex(0xff9a20), Hex(0x4a2a04), 1.0, Hex(0xc07810), 2},
                  kEntryH / 2.0 - 8, kEntryH / 2.0 + 8);
      }
    } else {
      Panel(cr, 6, 5, kEntryW - 12, kEntryH - 10, 9, Scale(kBevel, 0.6), 0);
      Word(cr, word, 20, kEntryW / 2.0, kEntryH / 2.0, NormalText(), 150);
    }
  });
}

// Options row marker: a gold arrow that nudges right and back and pulses, 8 looping frames.
ItemData RowMarker() {
  return MakeCells(60, 40, 8, 8, [](cairo_t* cr, int cell) {
    const double ph = cell / 8.0 * 2 * M_PI;
    const double dx = 4 * std::sin(ph), cy = 20;
    for (int k = 2; k >= 0; --k) {
      double x = 44 + dx - k * 13;
      cairo_move_to(cr, x - 10, cy - 12);
      cairo_line_to(cr, x + 4, cy);
      cairo_line_to(cr, x - 10, cy + 12);
      cairo_line_to(cr, x - 5, cy);
      cairo_close_path(cr);
      double glow = 0.5 + 0.5 * std::cos(ph);
      TextLook look{Hex(0xfffbe0), Mix(Hex(0xd07010), Hex(0xffc040), glow), Hex(0x3a2004), 1.2,
                    Hex(0xc07810), k == 0 ? 2.0 + 1.5 * glow : 0};
      if (k > 0) {
        look.top = Scale(look.top, 0.75 - 0.2 * k);
        look.bottom = Scale(look.bottom, 0.75 - 0.2 * k);
      }
      PaintPath(cr, look, cy - 12, cy + 12);
    }
  });
}

// Name-entry backdrop: dark riveted hull plates on a 40-pixel grid, seamless on an 80-pixel tile.
ItemData Backdrop() {
  return MakeSingle(80, 80, [](cairo_t* cr) {
    Set(cr, Hex(0x121a30));
    cairo_paint(cr);
    Noise noise(0xbac0d20);
    for (int py = 0; py < 2; ++py)
      for (int px = 0; px < 2; ++px) {
        double x = px * 40, y = py * 40;
        cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + 40, y + 40);
        double v = noise.Range(0.85, 1.1);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.10 * v, 0.14 * v, 0.25 * v);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.06 * v, 0.08 * v, 0.15 * v);
        cairo_rectangle(cr, x + 1, y + 1, 38, 38);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        // Bevel: light top and left edge, dark seam on the right and bottom.
        cairo_set_line_width(cr, 1);
        Set(cr, Hex(0x2e426c));
        cairo_move_to(cr, x + 1.5, y + 38.5);
        cairo_line_to(cr, x + 1.5, y + 1.5);
        cairo_line_to(cr, x + 38.5, y + 1.5);
        cairo_stroke(cr);
        Set(cr, Hex(0x070a16));
        cairo_rectangle(cr, x + 39, y, 1, 40);
        cairo_rectangle(cr, x, y + 39, 40, 1);
        cairo_fill(cr);
        for (int r = 0; r < 4; ++r) {
          double rx = x + ((r & 1) ? 35 : 5), ry = y + ((r & 2) ? 35 : 5);
          cairo_arc(cr, rx, ry, 1.6, 0, 2 * M_PI);
          Set(cr, Hex(0x3a5282));
          cairo_fill(cr);
          cairo_arc(cr, rx + 0.5, ry + 0.5, 0.8, 0, 2 * M_PI);
          Set(cr, Hex(0x0c1222));
          cairo_fill(cr);
        }
      }
    // One plate of the four carries a vent, so the grid does not look like graph paper.
    for (int i = 0; i < 4; ++i) {
      RoundedRect(cr, 50, 49 + i * 6, 20, 3, 1.5);
      Set(cr, Hex(0x060914));
      cairo_fill(cr);
      cairo_rectangle(cr, 51, 52 + i * 6, 18, 1);
      Set(cr, Hex(0x22325a));
      cairo_fill(cr);
    }
    // Fine grain: per-pixel noise needs no wrapping to stay seamless.
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 80; ++x) {
        double n = noise.Range(-1, 1);
        if (std::abs(n) < 0.6) continue;
        cairo_rectangle(cr, x, y, 1, 1);
        cairo_set_source_rgba(cr, n > 0 ? 0.4 : 0, n > 0 ? 0.5 : 0, n > 0 ? 0.8 : 0, 0.06);
        cairo_fill(cr);
      }
  }, false);
}

// A pixel-exact rectangle (no anti-aliasing), so the bars' insides sit on the columns the game
// blacks out.
void ExactRect(cairo_t* cr, int x, int y, int w, int h) {
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Player 1's energy bar: a tube whose inside is exactly columns 11..24, rows 24..143, green at
// the top, red at the bottom (the part left when energy runs low), with cell marks.
void EnergyBar(cairo_t* cr) {
  Panel(cr, 6, 18, 24, 132, 6, kBevel, 0);
  Set(cr, Hex(0x060a18));
  ExactRect(cr, 10, 23, 16, 122);
  for (int y = 24; y <= 143; ++y) {
    double t = (y - 24) / 119.0;  // 0 top .. 1 bottom
    Rgb c = t < 0.5 ? Mix(Hex(0x50ff70), Hex(0xffe040), t * 2) : Mix(Hex(0xffe040), Hex(0xff3020), (t - 0.5) * 2);
    for (int x = 11; x <= 24; ++x) {
      // Rounded tube: bright just left of centre, darker at the walls; a faint seam every 8 rows.
      double s = std::cos((x - 16.5) / 8.5 * M_PI / 2);
      double k = 0.45 + 0.65 * s * s;
      if ((y - 24) % 8 == 7) k *= 0.62;
      Set(cr, Scale(c, k));
      ExactRect(cr, x, y, 1, 1);
    }
  }
  // Cap with a lightning badge.
  cairo_arc(cr, 18, 9, 8.5, 0, 2 * M_PI);
  Set(cr, Hex(0x2c4478));
  cairo_fill_preserve(cr);
  Set(cr, kBevel);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 20, 2.5);
  cairo_line_to(cr, 14, 10);
  cairo_line_to(cr, 18, 10);
  cairo_line_to(cr, 16, 15.5);
  cairo_line_to(cr, 22.5, 7.5);
  cairo_line_to(cr, 18.5, 7.5);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xfffbe0), Hex(0xffc020), Hex(0x3a2004), 0.6}, 2, 16);
}

ItemData EnergyBarItem(bool mirrored) {
  return MakeSingle(80, 150, [&](cairo_t* cr) {
    if (mirrored) {
      cairo_translate(cr, 80, 0);
      cairo_scale(cr, -1, 1);
    }
    EnergyBar(cr);
  });
}

// Boss energy bar: its inside is exactly columns 152..326, rows 35..46; the game blacks it out
// from the left as the boss weakens.
ItemData BossBar() {
  return MakeSingle(400, 60, [](cairo_t* cr) {
    Panel(cr, 64, 24, 272, 32, 8, Hex(0xff6a50), 0.3);
    Set(cr, Hex(0x10040a));
    ExactRect(cr, 150, 33, 179, 16);
    Word(cr, "boss", 17, 109, 40.5, WarnText());
    for (int y = 35; y <= 46; ++y) {
      double t = (y - 35) / 11.0;
      Rgb c = t < 0.3 ? Mix(Hex(0xffd0c0), Hex(0xff4030), t / 0.3) : Mix(Hex(0xff4030), Hex(0x901030), (t - 0.3) / 0.7);
      for (int x = 152; x <= 326; ++x) {
        double k = ((x - 152) % 10 == 9) ? 0.6 : 1.0;
        Set(cr, Scale(c, k));
        ExactRect(cr, x, y, 1, 1);
      }
    }
  });
}

// ---- store big pictures (drawn on key black, shown stretched by 2 on black) ----

// Three nuclear bombs, as the store sells them.
void NukeBomb(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Fins.
  cairo_move_to(cr, -5, 8);
  cairo_line_to(cr, -10, 16);
  cairo_line_to(cr, 10, 16);
  cairo_line_to(cr, 5, 8);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xb8c0c8), Hex(0x5a6470), Hex(0x1a2028), 0.8}, 8, 16);
  // Body: yellow with the black trefoil, as the game's bomb icon.
  cairo_save(cr);
  cairo_scale(cr, 8, 13);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  PaintPath(cr, {Hex(0xfff0a0), Hex(0xd89010), Hex(0x3a2204), 0.9}, -13, 13);
  for (int i = 0; i < 3; ++i) {
    double a = -M_PI / 2 + i * 2 * M_PI / 3;
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, 5.5, a - 0.5, a + 0.5);
    cairo_close_path(cr);
  }
  cairo_arc(cr, 0, 0, 1.4, 0, 2 * M_PI);
  Set(cr, Hex(0x141008));
  cairo_fill(cr);
  // Highlight.
  cairo_save(cr);
  cairo_translate(cr, -3, -6);
  cairo_scale(cr, 1.6, 4);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 0.9, 0.7);
  cairo_fill(cr);
  cairo_restore(cr);
}

ItemData BombsPicture() {
  return MakeSingle(80, 80, [](cairo_t* cr) {
    NukeBomb(cr, 22, 28, 1.35);
    NukeBomb(cr, 58, 28, 1.35);
    NukeBomb(cr, 40, 52, 1.35);
  });
}

// A row at its cap: a red "sold out" stamp.
ItemData SoldOutPicture() {
  return MakeSingle(80, 80, [](cairo_t* cr) {
    cairo_translate(cr, 40, 40);
    cairo_rotate(cr, -0.3);
    cairo_arc(cr, 0, 0, 35, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 29, 2 * M_PI, 0);
    PaintPath(cr, {Hex(0xff9a80), Hex(0xd02818), Hex(0x3a0804), 0.8}, -35, 35);
    RoundedRect(cr, -38, -11, 76, 22, 3);
    PaintPath(cr, {Hex(0xff8a70), Hex(0xc02010), Hex(0x3a0804), 0.8}, -11, 11);
    Word(cr, "sold out", 15, 0, 0, {kWhite, Hex(0xffe0d0), Hex(0x500808), 1.0}, 70);
    for (int i = 0; i < 2; ++i) {
      StarPath(cr, 0, i ? 20 : -20, 5, 2);
      PaintPath(cr, {Hex(0xffe0d0), Hex(0xff6040), Hex(0x3a0804), 0.6}, -25, 25);
    }
  });
}

// ---- input devices, shown on the options screen ----

void Keycap(cairo_t* cr, double x, double y, double s, int arrow /* 0 up, 1 right, 2 down, 3 left */) {
  RoundedRect(cr, x, y, s, s, 3);
  PaintPath(cr, {Hex(0xe8eef8), Hex(0x8a96ac), Hex(0x1a2234), 0.8}, y, y + s);
  RoundedRect(cr, x + 2.5, y + 2, s - 5, s - 6, 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + s);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.98, 0.99, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.72, 0.78, 0.88);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_save(cr);
  cairo_translate(cr, x + s / 2, y + s / 2 - 1);
  cairo_rotate(cr, arrow * M_PI / 2);
  cairo_move_to(cr, 0, -s * 0.28);
  cairo_line_to(cr, s * 0.24, s * 0.12);
  cairo_line_to(cr, -s * 0.24, s * 0.12);
  cairo_close_path(cr);
  Set(cr, Hex(0x1c2a48));
  cairo_fill(cr);
  cairo_restore(cr);
}

ItemData KeysPicture(int set) {
  return MakeSingle(150, 50, [&](cairo_t* cr) {
    Panel(cr, 1, 1, 148, 48, 8, kBevel, 0);
    const double s = 15, x0 = 9, y0 = 5;
    Keycap(cr, x0 + s + 1, y0, s, 0);
    Keycap(cr, x0, y0 + s + 1, s, 3);
    Keycap(cr, x0 + s + 1, y0 + s + 1, s, 2);
    Keycap(cr, x0 + 2 * (s + 1), y0 + s + 1, s, 1);
    Word(cr, "keys", 17, 100, 17, NormalText());
    Word(cr, set == 1 ? "set 1" : "set 2", 14, 100, 35, SelectedText());
  });
}

ItemData JoystickPicture() {
  return MakeSingle(150, 50, [](cairo_t* cr) {
    Panel(cr, 1, 1, 148, 48, 8, kBevel, 0);
    // Base, stick and ball.
    cairo_save(cr);
    cairo_translate(cr, 30, 38);
    cairo_scale(cr, 20, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    PaintPath(cr, {Hex(0x8898b8), Hex(0x2a3450), Hex(0x0a0e1a), 0.8}, 31, 45);
    cairo_move_to(cr, 28, 37);
    cairo_line_to(cr, 32, 37);
    cairo_line_to(cr, 36, 16);
    cairo_line_to(cr, 32, 15);
    cairo_close_path(cr);
    PaintPath(cr, {Hex(0xd8e0f0), Hex(0x6a7690), Hex(0x141a2a), 0.7}, 15, 37);
    cairo_arc(cr, 35, 12, 7, 0, 2 * M_PI);
    PaintPath(cr, {Hex(0xffb0a0), Hex(0xd02010), Hex(0x3a0604), 0.8}, 5, 19);
    cairo_arc(cr, 33, 10, 2, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_fill(cr);
    cairo_arc(cr, 16, 36, 3, 0, 2 * M_PI);
    PaintPath(cr, {Hex(0xffe090), Hex(0xe09010), Hex(0x3a2004), 0.6}, 33, 39);
    Word(cr, "joystick", 17, 103, 25, NormalText(), 84);
  });
}

void MakeMenu(const Output& out) {
  std::vector<ItemData> items(58);
  for (auto& it : items) it = Placeholder();
  items[0] = RowMarker();
  items[2] = MakeSingle(360, 130, [](cairo_t* cr) { Logo(cr, 360, 130); });
  items[3] = Backdrop();
  items[5] = EnergyBarItem(false);
  items[6] = EnergyBarItem(true);
  items[7] = BossBar();
  // Entries 34..40 selected and 41..47 not, in the list's own order; hints at 52 and 53.
  const char* kWords[7] = {"one player", "two players", "credits", "enter code", "high scores", "options", "exit"};
  for (int i = 0; i < 7; ++i) {
    items[34 + i] = Entry(kWords[i], true);
    items[41 + i] = Entry(kWords[i], false);
  }
  items[52] = Entry("hints", true);
  items[53] = Entry("hints", false);
  items[48] = MakeSingle(80, 80, [](cairo_t* cr) { AutofireIcon(cr, 0, 0, 80); });
  items[49] = SoldOutPicture();
  items[51] = BombsPicture();
  items[54] = JoystickPicture();
  items[56] = KeysPicture(1);
  items[57] = KeysPicture(2);
  WriteList(out, "menu", items);
}

}  // namespace

REGISTER_GENERATOR("menu", MakeMenu);

}  // namespace assetgen
