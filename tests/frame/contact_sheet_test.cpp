// Starts the game on the generated data and draws a contact sheet: text in all three fonts and
// pictures of every list, written as a PNG for a person to look at.
#include <gtest/gtest.h>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/grafix.h"
#include "game_fixture.h"

class ContactSheet : public test::GameFixture {};

TEST_F(ContactSheet, FontsAndPicturesOfEveryList) {
  PrepareData();
  StartGame();
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  auto& screen = form().DXDraw.Surface();
  screen.FillSurface(0);
  form().DXPutString3m(0, "dravost 0123456789");
  form().DXPutString2m(40, "pause");
  form().DXPutString(0, 125, "small font: abcdefghijklmnopqrstuvwxyz 0123456789 .:()/$,");
  form().DXPutString3(-40, 140, "abcdefghijklmnopqrs");
  form().DXPutString3(-40, 180, "tuvwxyz.:()$-");
  // A row of pictures per list, as many as fit across.
  int y = 230, row_h = 0, x = 0;
  for (const TImageListSlot& slot : ImageListSlots()) {
    if (std::string(slot.name).rfind("sprtext", 0) == 0) continue;
    auto& items = (*slot.list)->Items;
    for (int i = 0; i < items.Count(); i += std::max(1, items.Count() / 6)) {
      auto& it = items[i];
      const int w = std::min(it.CellWidth(), 160), h = std::min(it.CellHeight(), 120);
      if (x + w > 800) {
        x = 0;
        y += row_h + 4;
        row_h = 0;
      }
      if (y >= 600) break;
      it.DrawPattern(screen, x, y, 0);
      x += w + 4;
      row_h = std::max(row_h, h);
    }
  }
  form().DXDraw.PresentFrame();
  const auto png = SaveFrame("contact_sheet");
  EXPECT_TRUE(std::filesystem::exists(png));
  int lit = 0;
  for (uint16_t c : host.frame) lit += c != 0;
  EXPECT_GT(lit, 800 * 600 / 10) << "the sheet is mostly empty";
}
