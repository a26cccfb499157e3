// The store pictures: a row picture for every row and level (its name and its level read off it),
// labels, headings, big pictures, rank pictures, marks, frame and panel.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assetgen.h"
#include "ui_draw.h"

namespace assetgen {
namespace {

using namespace ui;

// Draws the pictures of the store screen and writes them as one list of 119 slots. MakeStore first
// fills each slot with a placeholder, then puts pictures at fixed numbers, so the numbers and not
// the order of calls decide where a picture ends up. The equipment rows come from the table kRows:
// for each level that has a slot, RowPicture draws the back, the name and a meter of the level.
// The other builders draw one picture each, apart from Mark, which draws an eight-cell loop.
// Panels, words and outlined shapes go through shared helpers, so the pictures keep a common look.
constexpr int kRowW = 220, kRowH = 28;

// Chooses how RowPicture shows the level: a line of pips of which the first ones are lit, the word
// on or off, or the word none against three small bombs.
enum class Meter { kPips, kOnOff, kBombs };

struct RowKind {
  const char* name;
  Meter meter;
  int max;                 // highest level
  // Slot in the written list for each level from 0 to max, so max can be at most 3. A value of -1
  // means that no picture is made: bombs have one for level 0 and one for level 3, with nothing
  // between.
  int items[4];            // row picture by level
};

// Rows top to bottom, with the picture of each level.
constexpr RowKind kRows[13] = {
    {"engine", Meter::kPips, 3, {37, 30, 23, 14}},
    {"armor", Meter::kPips, 3, {40, 49, 39, 11}},
    {"weapon", Meter::kPips, 3, {47, 29, 34, 13}},
    {"wings", Meter::kPips, 3, {38, 32, 25, 17}},
    {"rear shot", Meter::kPips, 3, {43, 86, 24, 15}},
    {"diagonal shot", Meter::kPips, 3, {45, 33, 26, 18}},
    {"energy cells", Meter::kPips, 3, {42, 28, 21, 12}},
    {"autofire", Meter::kOnOff, 1, {41, 10, -1, -1}},
    {"satellite", Meter::kPips, 3, {44, 31, 35, 36}},
    {"drones", Meter::kPips, 2, {90, 91, 92, -1}},
    {"bombs", Meter::kBombs, 3, {85, -1, -1, 46}},
    {"shield", Meter::kPips, 3, {84, 19, 48, 27}},
    {"tracers", Meter::kPips, 3, {113, 114, 115, 116}},
};

void RowBack(cairo_t* cr, bool lit) { Panel(cr, 1, 1, kRowW - 2, kRowH - 2, 7, lit ? kGold : Scale(kBevel, 0.7), lit ? 1 : 0); }

void Name(cairo_t* cr, const char* name, const TextLook& look) {
  // Left-aligned: centre the word in a box that starts at x 10.
  cairo_set_font_face(cr, BoldFace());
  // The size must match the one given to Word below, or the measured width no longer fits the word
  // and its left edge shifts.
  cairo_set_font_size(cr, 15);
  cairo_text_extents_t e;
  cairo_text_extents(cr, name, &e);
  // Uses the same limit of 118 that Word gets, so long names are placed by their limited width. A
  // word 60 wide is centred at 41 and starts at 11; one at the limit is centred at 70 and ends at
  // 129, clear of the pips, which start at 162.
  double w = std::min(e.width, 118.0);
  Word(cr, name, 15, 11 + w / 2, kRowH / 2.0, look, 118);
}

// Draws one level mark of 14 by 10 with its top-left corner at x, y; bright blue when on, dark
// when off.
void Pip(cairo_t* cr, double x, double y, bool on) {
  RoundedRect(cr, x, y, 14, 10, 3);
  if (on) PaintPath(cr, {kWhite, Hex(0x40c0ff), Hex(0x06224a), 0.8}, y, y + 10);
  else PaintPath(cr, {Hex(0x1e2a44), Hex(0x111828), Hex(0x3a4c70), 0.6}, y, y + 10);
}

void SmallBomb(cairo_t* cr, double cx, double cy) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_move_to(cr, -3, 3);
  cairo_line_to(cr, -5, 8);
  cairo_line_to(cr, 5, 8);
  cairo_line_to(cr, 3, 3);
  cairo_close_path(cr);
  Set(cr, Hex(0x8a94a0));
  cairo_fill(cr);
  // The scale turns a unit circle into an ellipse. It is undone before PaintPath, while the path
  // is kept, so the outline is not stretched and the gradient limits are in the bomb's own units.
  cairo_save(cr);
  cairo_scale(cr, 4, 6.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  PaintPath(cr, {Hex(0xd8e080), Hex(0x4a5a1e), Hex(0x181e08), 0.6}, -6.5, 6.5);
  cairo_rectangle(cr, -4, -1.2, 8, 2.4);
  Set(cr, Hex(0xffd020));
  cairo_fill(cr);
  cairo_restore(cr);
}

// A row picture at a level: its name on the left, the level on the right.
ItemData RowPicture(const RowKind& row, int level) {
  return MakeSingle(kRowW, kRowH, [&](cairo_t* cr) {
    RowBack(cr, false);
    Name(cr, row.name, NormalText());
    switch (row.meter) {
      case Meter::kPips:
        // Counts from the right, so the last pip sits at 194 whatever the maximum: three pips
        // start at 162, 178 and 194, two at 178 and 194. A step of 16 leaves a gap of 2 between
        // them.
        for (int i = 0; i < row.max; ++i) Pip(cr, kRowW - 10 - 16 * (row.max - i), 9, i < level);
        break;
      case Meter::kOnOff:
        Word(cr, level ? "on" : "off", 14, 186, kRowH / 2.0,
             level ? TextLook{kWhite, kGreen, Hex(0x06280c), 1.0} : DimText());
        break;
      case Meter::kBombs:
        // Every level above 0 shows all three bombs, which fits a table with a picture for levels
        // 0 and 3 alone.
        if (level == 0) Word(cr, "none", 13, 186, kRowH / 2.0, DimText());
        else for (int i = 0; i < 3; ++i) SmallBomb(cr, 168 + 17 * i, 12);
        break;
    }
  });
}

// Has the size and back of an ordinary row, so it can take the place of one.
ItemData CappedRow() {
  return MakeSingle(kRowW, kRowH, [](cairo_t* cr) {
    RowBack(cr, false);
    Word(cr, "sold out", 15, kRowW / 2.0, kRowH / 2.0, WarnText());
  });
}

// Selection changes both the rim, through RowBack, and the look of the word. MakeStore makes one
// picture of each state.
ItemData LeaveRow(bool selected) {
  return MakeSingle(kRowW, kRowH, [&](cairo_t* cr) {
    RowBack(cr, selected);
    Word(cr, "leave the store", 15, kRowW / 2.0, kRowH / 2.0, selected ? SelectedText() : NormalText());
  });
}

// A word on a small panel, centred at 80, 20. The width limit of 144 leaves 8 pixels free on
// either side of the 160.
ItemData Label(const std::string& word, const TextLook& look) {
  return MakeSingle(160, 40, [&](cairo_t* cr) {
    Panel(cr, 1, 1, 158, 38, 9, kBevel, 0.2);
    Word(cr, word, 19, 80, 20, look, 144);
  });
}

ItemData Heading(const std::string& word) {
  return MakeSingle(240, 45, [&](cairo_t* cr) {
    Word(cr, word, 22, 120, 19, NormalText(), 230);
    // The underline has the same colour at all three stops and varies in alpha alone, so it fades
    // out at both ends without a change of hue.
    cairo_pattern_t* g = cairo_pattern_create_linear(10, 0, 230, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, kBevel.r, kBevel.g, kBevel.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, kBevel.r, kBevel.g, kBevel.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, kBevel.r, kBevel.g, kBevel.b, 0);
    cairo_rectangle(cr, 10, 36, 220, 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up just the one from its
    // creation.
    cairo_pattern_destroy(g);
  });
}

ItemData Title(int player) {
  return MakeSingle(540, 55, [&](cairo_t* cr) {
    Word(cr, "equipment store", 32, 190, 28, {kWhite, Hex(0x8fd8ff), Hex(0x10284a), 2.0, Hex(0x1c6cd8), 4});
    RoundedRect(cr, 392, 10, 136, 36, 18);
    // Player 1 gets a blue badge, any other value the orange one with the text for player 2. The
    // text centre at 460 is the middle of the badge, 392 + 136 / 2.
    PaintPath(cr, player == 1 ? TextLook{Hex(0x9ae8ff), Hex(0x1a70c0), Hex(0x041830), 1.2}
                              : TextLook{Hex(0xffd0a0), Hex(0xc05010), Hex(0x301004), 1.2},
              10, 46);
    Word(cr, player == 1 ? "player 1" : "player 2", 19, 460, 28, {kWhite, Hex(0xe8f4ff), Hex(0x081020), 1.2});
  });
}

// The frame behind the big picture (window at 30..190 x 27..186) and the label (at 30, 220).
ItemData BigFrame() {
  return MakeSingle(220, 280, [](cairo_t* cr) {
    Panel(cr, 0, 0, 220, 280, 14, kBevel, 0.25);
    // Lies 6 pixels outside the picture window on the left, top and right, so a rim stays visible
    // once the window is filled.
    RoundedRect(cr, 24, 21, 172, 172, 8);
    Set(cr, Hex(0x060a18));
    cairo_fill_preserve(cr);
    Set(cr, kBevel);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    RoundedRect(cr, 24, 214, 172, 52, 8);
    Set(cr, Hex(0x0c1428));
    cairo_fill_preserve(cr);
    Set(cr, Scale(kBevel, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
      // Bit 0 of i selects right and bit 1 bottom, so 0 to 3 visit the corners top-left,
      // top-right, bottom-left and bottom-right. The circles stay separate because each is painted
      // before the next is added.
      cairo_arc(cr, (i & 1) ? 208 : 12, (i & 2) ? 268 : 12, 3, 0, 2 * M_PI);
      PaintPath(cr, {Hex(0xc8f0ff), Hex(0x4a7ab0), Hex(0x0a1830), 0.5}, 0, 280);
    }
  });
}

// Shield bubble around a small ship; one more ring per level, coloured by level as the game's
// shield icons are (blue, green, gold).
constexpr Rgb kShieldColours[3] = {Hex(0x60c8ff), Hex(0x70ffb0), Hex(0xffd060)};
// Level must be 1 to 3, as level - 1 indexes the colours. The size sets a limit too: the third
// ring has radius 36 and reaches 38.5 with its stroke, just inside the 40 from the centre to the
// edge.
ItemData ShieldPicture(int level) {
  return MakeSingle(80, 80, [&](cairo_t* cr) {
    for (int r = level - 1; r >= 0; --r) {
      const double rad = 26 + 5 * r;
      // Three strokes of width 5, 3.5 and 2 on the same circle, going from dark to the full
      // colour, give a soft tube. Rings further out are dimmer: for r = 2 the brightest stroke
      // gets 0.6 of the mix.
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 40, 40, rad, 0, 2 * M_PI);
        cairo_set_line_width(cr, 5 - 1.5 * i);
        Set(cr, Mix(Hex(0x06203a), kShieldColours[level - 1], (i + 1) / 3.0 * (1 - 0.2 * r)));
        cairo_stroke(cr);
      }
    }
    // Radius 24 overlaps the inner ring, whose widest stroke begins at 23.5, so no gap shows
    // between the two.
    cairo_arc(cr, 40, 40, 24, 0, 2 * M_PI);
    cairo_pattern_t* g = cairo_pattern_create_radial(34, 32, 2, 40, 40, 24);
    const Rgb c = kShieldColours[level - 1];
    cairo_pattern_add_color_stop_rgb(g, 0, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.r * 0.12, c.g * 0.2, c.b * 0.25);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The ship inside.
    cairo_move_to(cr, 40, 24);
    cairo_line_to(cr, 44, 34);
    cairo_line_to(cr, 54, 46);
    cairo_line_to(cr, 54, 50);
    cairo_line_to(cr, 44, 48);
    cairo_line_to(cr, 40, 52);
    cairo_line_to(cr, 36, 48);
    cairo_line_to(cr, 26, 50);
    cairo_line_to(cr, 26, 46);
    cairo_line_to(cr, 36, 34);
    cairo_close_path(cr);
    PaintPath(cr, {kWhite, Hex(0x9aa8c0), Hex(0x1c2436), 0.8}, 24, 52);
    // Level number in the corner, so the three pictures tell themselves apart at a glance.
    cairo_arc(cr, 66, 66, 10, 0, 2 * M_PI);
    PaintPath(cr, {Hex(0xfffbe0), Hex(0xffb431), Hex(0x4a2a04), 1.0}, 56, 76);
    Word(cr, std::to_string(level), 13, 66, 66, {Hex(0x3a2004), Hex(0x3a2004), Hex(0xfff0c0), 0.4});
  });
}

// Leave: an open hatch with the ship's way out marked by an arrow.
ItemData LeavePicture() {
  return MakeSingle(80, 80, [](cairo_t* cr) {
    RoundedRect(cr, 14, 8, 44, 64, 5);
    PaintPath(cr, {Hex(0x8898b8), Hex(0x2a3450), Hex(0x0a0e1a), 1.2}, 8, 72);
    RoundedRect(cr, 20, 14, 32, 52, 3);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 14, 0, 66);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.03, 0.1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.2, 0.45);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 8; ++i) {
      // The remainders scatter the stars without a random source and keep them in the opening: x
      // from 24 to 49, y from 18 to 61. For i = 4 that gives 24 + 28 % 26 = 26 and 18 + 52 % 44 =
      // 26.
      cairo_arc(cr, 24 + (i * 7) % 26, 18 + (i * 13) % 44, 0.9, 0, 2 * M_PI);
      Set(cr, kPaleCyan);
      cairo_fill(cr);
    }
    cairo_move_to(cr, 30, 34);
    cairo_line_to(cr, 52, 34);
    cairo_line_to(cr, 52, 24);
    cairo_line_to(cr, 74, 40);
    cairo_line_to(cr, 52, 56);
    cairo_line_to(cr, 52, 46);
    cairo_line_to(cr, 30, 46);
    cairo_close_path(cr);
    PaintPath(cr, {Hex(0xd8ffe0), kGreen, Hex(0x06280c), 1.2, Hex(0x20a040), 2}, 24, 56);
  });
}

// Draws a rocket pointing up around cx, cy. Before scaling, the nose is 14 above that point and
// the flame ends 20 below it, so a scale of 1.25 at y = 20 covers 2.5 to 45. The flame goes first
// so that the body hides its upper edge.
void Rocket(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -2.5, 10);
  cairo_line_to(cr, 0, 20);
  cairo_line_to(cr, 2.5, 10);
  cairo_close_path(cr);
  PaintPath(cr, {kWhite, Hex(0xffb040), Hex(0x602008), 0.4}, 10, 20);
  cairo_move_to(cr, 0, -14);
  cairo_curve_to(cr, 3, -10, 3.5, -6, 3.5, 0);
  cairo_line_to(cr, 3.5, 8);
  cairo_line_to(cr, 6, 12);
  cairo_line_to(cr, -6, 12);
  cairo_line_to(cr, -3.5, 8);
  cairo_line_to(cr, -3.5, 0);
  cairo_curve_to(cr, -3.5, -6, -3, -10, 0, -14);
  cairo_close_path(cr);
  PaintPath(cr, {Hex(0xf4f8ff), Hex(0x8a96ac), Hex(0x1a2234), 0.6}, -14, 12);
  cairo_move_to(cr, 0, -14);
  cairo_curve_to(cr, 2.4, -11, 3, -8, 3.2, -6);
  cairo_line_to(cr, -3.2, -6);
  cairo_curve_to(cr, -3, -8, -2.4, -11, 0, -14);
  Set(cr, Hex(0x30a0ff));
  cairo_fill(cr);
  cairo_restore(cr);
}

// Tracers: a launcher pod with three rockets, one already climbing.
ItemData TracerPicture() {
  return MakeSingle(80, 80, [](cairo_t* cr) {
    RoundedRect(cr, 12, 50, 56, 22, 6);
    PaintPath(cr, {Hex(0xb8c4d8), Hex(0x3a4866), Hex(0x0c1220), 1.0}, 50, 72);
    for (int i = 0; i < 3; ++i) {
      // The tubes lie at x 24, 40 and 56, the same as the rockets drawn after them; move both
      // together.
      cairo_arc(cr, 24 + 16 * i, 61, 5, 0, 2 * M_PI);
      Set(cr, Hex(0x0a0e1a));
      cairo_fill(cr);
    }
    Rocket(cr, 24, 40, 1.1);
    Rocket(cr, 56, 40, 1.1);
    Rocket(cr, 40, 20, 1.25);
  });
}

// Buy and leave marks: a pulsing button, 8 looping frames.
ItemData Mark(const std::string& word, bool leave) {
  return MakeCells(200, 60, 8, 8, [&](cairo_t* cr, int cell) {
    // One full cosine over the 8 cells: 1 at cell 0, 0.5 at cell 2, 0 at cell 4 and 0.5 at cell 6.
    // Cell 7 leads back into cell 0, so the loop has no jump.
    const double pulse = 0.5 + 0.5 * std::cos(cell / 8.0 * 2 * M_PI);
    const Rgb rim = leave ? kGreen : kGold;
    // The size grows by twice what the corner moves back, which keeps the button centred at 100,
    // 30: from 180 by 52 when pulse is 0 to 186 by 56 when it is 1.
    Panel(cr, 10 - 3 * pulse, 4 - 2 * pulse, 180 + 6 * pulse, 52 + 4 * pulse, 14, rim, 0.5 + 0.5 * pulse);
    TextLook look = leave ? TextLook{Hex(0xe8ffe8), kGreen, Hex(0x06280c), 1.5, Hex(0x20a040), 1 + 3 * pulse}
                          : SelectedText();
    // The leave look already carries its pulsing halo; here the buy look gets one of 1 to 5,
    // changed on a local copy.
    if (!leave) look.halo_w = 1 + 4 * pulse;
    Word(cr, word, 26, 100, 24, look);
    Word(cr, "press fire", 11, 100, 45, NormalText());
  });
}

ItemData HelpPanel() {
  return MakeSingle(200, 100, [](cairo_t* cr) {
    Panel(cr, 1, 1, 198, 98, 12, kBevel, 0.15);
    Word(cr, "up / down", 15, 100, 22, SelectedText());
    Word(cr, "choose a row", 12, 100, 40, NormalText());
    cairo_rectangle(cr, 30, 52, 140, 1.5);
    Set(cr, Scale(kBevel, 0.6));
    cairo_fill(cr);
    Word(cr, "fire", 15, 100, 66, SelectedText());
    Word(cr, "buy or leave", 12, 100, 84, NormalText());
  });
}

ItemData TooPoor() {
  return MakeSingle(160, 80, [](cairo_t* cr) {
    // Starts at y 8, like the panel of the rank picture, so the top rows stay empty.
    Panel(cr, 1, 8, 158, 71, 12, kRed, 0.2);
    Word(cr, "not enough", 18, 80, 32, WarnText(), 140);
    Word(cr, "credit", 18, 80, 57, WarnText(), 140);
  });
}

// Rank picture: the insignia beside the caption and the rank's name.
ItemData RankPicture(int rank, bool needed) {
  return MakeSingle(200, 80, [&](cairo_t* cr) {
    // The panel keeps clear of the top rows: the leave row above ends 5 pixels into this picture.
    Panel(cr, 1, 8, 198, 71, 12, needed ? kRed : kBevel, 0.15);
    Insignia(cr, rank, 10, 14, 40 * 0.9, 60 * 0.9);
    // Centred at 123 with a limit of 140, the caption stays between 53 and 193 and so clear of the
    // insignia, which is given the space from 10 to 46.
    Word(cr, needed ? "rank needed" : "your rank", 12, 123, 32, needed ? WarnText() : NormalText(), 140);
    Word(cr, RankName(rank), 17, 123, 56, needed ? TextLook{kWhite, Hex(0xffb0a0), Hex(0x400808), 1.2} : SelectedText(),
         138);
  });
}

void MakeStore(const Output& out) {
  // The highest number used below is 118, the last slot. A picture with a higher number needs a
  // larger vector first, as indexing does not check the range.
  std::vector<ItemData> items(119);
  // Runs before the assignments so that numbers without a picture still hold an item, and the
  // others keep their place in the list.
  for (auto& it : items) it = Placeholder();
  for (const RowKind& row : kRows)
    for (int level = 0; level <= row.max; ++level)
      if (row.items[level] >= 0) items[row.items[level]] = RowPicture(row, level);
  items[20] = CappedRow();
  items[95] = LeaveRow(false);
  items[96] = LeaveRow(true);
  items[6] = MakeSingle(80, 80, [](cairo_t* cr) { AutofireIcon(cr, 8, 14, 64); });  // top rows stay free for the hint text
  items[54] = BigFrame();
  items[57] = Title(1);
  items[58] = Title(2);
  // Levels 1 to 3 go to slots 60 to 62.
  for (int level = 1; level <= 3; ++level) items[59 + level] = ShieldPicture(level);
  const struct {
    int item;
    const char* word;
  } kLabels[] = {{67, "armor"},    {68, "autofire"}, {69, "energy cells"}, {70, "diagonal shot"},
                 {71, "engine"},   {73, "weapon"},   {75, "rear shot"},    {76, "satellite"},
                 {77, "wings"},    {81, "leave"},    {82, "shield"},       {83, "bombs"},
                 {93, "drones"},   {117, "tracers"}};
  for (const auto& l : kLabels) items[l.item] = Label(l.word, NormalText());
  items[79] = Label("sold out", WarnText());
  items[78] = Heading("next level");
  items[87] = Heading("current level");
  items[80] = LeavePicture();
  items[94] = TooPoor();
  items[97] = Mark("leave", true);
  items[98] = Mark("buy", false);
  items[99] = HelpPanel();
  for (int rank = 0; rank <= 6; ++rank) items[100 + rank] = RankPicture(rank, false);
  // Starts at rank 1: the loop above fills 100 to 106 and this one 107 to 110. Rank 0 here would
  // overwrite the picture of rank 6 at slot 106.
  for (int rank = 1; rank <= 4; ++rank) items[106 + rank] = RankPicture(rank, true);
  items[118] = TracerPicture();
  WriteList(out, "store", items);
}

}  // namespace

REGISTER_GENERATOR("store", MakeStore);

}  // namespace assetgen
