/*
 * Draws a ship and compares the whole 800 x 600 surface with the same pictures drawn straight from
 * ship_list. Both sides use one surface and clear it first, so each result is copied out before
 * the next drawing. The glow test also relies on the reference staying on the surface, where it
 * adds the shield on top.
 */
#include <filesystem>
#include <utility>
#include <vector>

#include "frame/effects.h"
#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/power_graph.h"
#include "ship_fixture.h"

namespace {

using Frame = std::vector<uint16_t>;

// (item, pattern) of ship_list, drawn in this order.
using Pictures = std::vector<std::pair<int, int>>;

}  // namespace

class ShipDraw : public shiptest::ShipTest {
 protected:
  platform::TDirectDrawSurface& Surface() { return form().DXDraw.Surface(); }
  Frame Pixels() { return Frame(Surface().Pixels(), Surface().Pixels() + 800 * 600); }

  Frame DrawnBy(tship& s) {
    Surface().FillSurface(0);
    s.DrawSelf();
    return Pixels();
  }
  // Draws in list order, later pictures covering earlier ones, and leaves the result on the
  // surface for further drawing.
  Frame Reference(const Pictures& pictures, int x, int y) {
    Surface().FillSurface(0);
    for (auto [item, pattern] : pictures) ship_list->Items[item].DrawPattern(Surface(), x, y, pattern);
    return Pixels();
  }

  static void Equip(TPlayerRec& p) {
    p.weapon = 2;
    p.armor = 1;
    p.wings = 3;
    p.engine = 2;
    p.rear_shot = 1;
    p.diagonal_shot = 3;
    p.energy_cells = 2;
  }
};

// Player 2's first five items lie 13 past player 1's (8 and 21, 0 and 13), the next two 3 past (26
// and 29), and item 44 serves both.
TEST_F(ShipDraw, AddOnsInTheirOrderAtTheRoundedPosition) {
  Equip(player1);
  Equip(player2);
  // Halves go to the even pixel: (100.5, 201.5) draws at (100, 202).
  const std::pair<uint8_t, Pictures> cases[] = {
      {0, {{8, 0}, {0, 0}, {4, 0}, {12, 0}, {2, 0}, {26, 0}, {34, 0}, {44, 0}}},
      {1, {{21, 0}, {13, 0}, {17, 0}, {25, 0}, {15, 0}, {29, 0}, {37, 0}, {44, 0}}},
  };
  for (const auto& [player, pictures] : cases) {
    SCOPED_TRACE(int(player));
    auto s = MakeShip(player, 100.5, 201.5);
    const Frame want = Reference(pictures, 100, 202);
    EXPECT_TRUE(DrawnBy(*s) == want);
    // The order shows: the weapon add-on drawn over the body would look different.
    Pictures swapped = pictures;
    std::swap(swapped[0], swapped[1]);
    EXPECT_FALSE(Reference(swapped, 100, 202) == want);
  }
  // Without equipment only the body.
  player1 = Fresh();
  auto bare = MakeShip(0, 300, 300);
  EXPECT_TRUE(DrawnBy(*bare) == Reference({{0, 0}}, 300, 300));
}

TEST_F(ShipDraw, TheFlatShieldStepsWithAnimFrame) {
  player2.armor = 2;
  auto s = MakeShip(1, 400, 300);
  EXPECT_TRUE(DrawnBy(*s) == Reference({{13, 0}, {18, 0}}, 400, 300)) << "no shield while its time is 0";
  // Set after the ship was made: drawing reads the player record and anim_frame anew, so the same
  // sprite now shows its shield.
  player2.shield_time = 1;
  for (uint8_t frame : {0, 5, 7}) {
    anim_frame = frame;
    EXPECT_TRUE(DrawnBy(*s) == Reference({{13, 0}, {18, 0}, {42, frame}}, 400, 300)) << int(frame);
  }
  // Neighbouring patterns must differ, or the comparisons above could not tell a wrong step.
  EXPECT_FALSE(Reference({{42, 5}}, 400, 300) == Reference({{42, 4}}, 400, 300));
}

class ShipDraw3d : public ShipDraw {
 protected:
  std::string Ini() override { return "[DRAVOST]\nUse3d=1\n"; }

  // Our own shield textures for kinds 36..38: 16 x 16, 8 patterns, a colour per level and pattern.
  void ShieldTextures() {
    const std::string path = (dir / "shield.agf").string();
    // One file name serves all three levels, since each texture is loaded before the next is
    // written.
    for (int level = 1; level <= 3; ++level) {
      platform::agf::TextureData tex;
      tex.pattern_size = 16;
      tex.pattern_count = 8;
      // Red tells the level and green the pattern, while blue rises across the columns. Level 2,
      // pattern 3 has red 80 and green 80; the largest value, 24 * 7 + 8 = 176, still fits a byte.
      for (uint32_t p = 0; p < 8; ++p)
        for (int i = 0; i < 16 * 16; ++i)
          tex.rgb.insert(tex.rgb.end(), {uint8_t(40 * level), uint8_t(24 * p + 8), uint8_t(i % 16 * 8)});
      platform::WriteWholeFile(path, platform::agf::Encode(tex));
      auto img = std::make_unique<platform::TAGFImage>();
      ASSERT_EQ(img->LoadAgf(path), 0);
      agf_images[size_t(35 + level)] = std::move(img);
    }
  }
};

TEST_F(ShipDraw3d, TheShieldGlowsThroughTheEffectDevice) {
  // The test calls power_graph itself further down, so it must stop here when there is no device.
  ASSERT_NE(power_graph, nullptr);
  ShieldTextures();
  player1.shield_time = 10;
  player1.shield_level = 2;
  anim_frame = 3;
  auto s = MakeShip(0, 300.5, 200);
  const Frame got = DrawnBy(*s);
  // Called for what it leaves on the surface; its return value is not needed.
  Reference({{0, 0}}, 300, 200);  // the body, no flat shield
  // Level 2 uses image 35 + 2 = 37, and the pattern is anim_frame. The corner lies 22 left of and
  // 12 above the ship's rounded position: 300 - 22 = 278, 200 - 12 = 188.
  power_graph->RenderAdditive(*agf_images[37], 278, 188, 3);
  const Frame want = Pixels();
  EXPECT_TRUE(got == want);
  // Another level or pattern would look different.
  Reference({{0, 0}}, 300, 200);
  // Only the level changes here, and only the pattern in the next check, so each is shown to
  // matter by itself.
  power_graph->RenderAdditive(*agf_images[38], 278, 188, 3);
  EXPECT_FALSE(Pixels() == want);
  Reference({{0, 0}}, 300, 200);
  power_graph->RenderAdditive(*agf_images[37], 278, 188, 2);
  EXPECT_FALSE(Pixels() == want);
}
