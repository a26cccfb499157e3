/*
 * Checks the additive texture effects, from the setting that switches them on to the pixels they
 * change. The fixture tests write game data with a chosen configuration, start the game on it and
 * look at the global device, the texture slots and the particle list. The others go without the
 * game: they build a texture in memory, encode it, write it to a temporary file and load it back
 * before blending it onto an 800 x 600 surface of 565 pixels. Those that draw install a headless
 * host first and clear it at the end, because the host is a local of the test.
 */
#include <gtest/gtest.h>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "game_fixture.h"
#include "platform/display.h"
#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/headless_host.h"
#include "platform/power_graph.h"

using namespace platform;

class Effects : public test::GameFixture {};

TEST_F(Effects, WithoutUse3dNoDeviceAndNoTexture) {
  PrepareData();
  StartGame();
  ASSERT_TRUE(host.errors.empty());
  EXPECT_EQ(power_graph, nullptr);
  // A null slot means no image was ever created, unlike a slot whose file was missing, which holds
  // an empty image.
  for (auto& t : agf_images) EXPECT_EQ(t, nullptr);
}

TEST_F(Effects, Use3dLoadsAll42TexturesWhateverTheWorkingDirectory) {
  PrepareData("[DRAVOST]\nUse3d=1\nDetail=0\n");
  // Moving to the root before the start makes any texture path that depends on the working
  // directory fail to open.
  std::filesystem::current_path("/");
  StartGame();
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  ASSERT_NE(power_graph, nullptr);
  EXPECT_TRUE(power_graph->LinearFilter()) << "the device's own default";
  int loaded = 0;
  for (int k = 0; k < kTextureSlots; ++k) {
    const bool has_file = TextureFileOf(k) != nullptr;
    EXPECT_EQ(agf_images[size_t(k)] != nullptr, has_file) << k;
    if (has_file) {
      EXPECT_FALSE(agf_images[size_t(k)]->Empty()) << TextureFileOf(k);
      ++loaded;
    }
  }
  // The loop compares the slots with the file table only, so a table that lost an entry would
  // still agree with itself; the fixed count catches that.
  EXPECT_EQ(loaded, 42);
  EXPECT_EQ(agf_images[7]->PatternWidth(), 256);
}

TEST_F(Effects, AMissingTextureIsSkippedSilently) {
  PrepareData("[DRAVOST]\nUse3d=1\n", [](const std::string& rel) { return rel == "grafik/wolke3.agf"; });
  StartGame();
  EXPECT_TRUE(host.errors.empty());
  // The image object is there but empty, so code that draws slot 14 meets an empty image and not a
  // null pointer. The running timer shows that the start went through to its end.
  ASSERT_NE(agf_images[14], nullptr);
  EXPECT_TRUE(agf_images[14]->Empty());
  EXPECT_TRUE(form().DXTimer.Enabled);
}

TEST_F(Effects, Draw3dAdvancesAndDrawsTheParticlesOnce) {
  PrepareData("[DRAVOST]\nUse3d=1\n");
  StartGame();
  form().DXDraw.Surface().FillSurface(0);
  // Kind 39 starts at age 0 and gains exactly one per update, so the age of 1 below proves that
  // draw_3d updated the list once; smoke starts at a random age and would not show it.
  particles->emit(39, 400, 300, 0, 0);
  form().draw_3d();
  int lit = 0;
  for (int i = 0; i < 800 * 600; ++i) lit += form().DXDraw.Surface().Pixels()[i] != 0;
  EXPECT_GT(lit, 0);
  EXPECT_EQ(particles->head->age, 1);
}

TEST(PowerGraph, AddsSaturatingPerChannelAndClampsThePattern) {
  THeadlessHost host;
  SetCurrentHost(&host);
  TDXDraw draw;
  TPowerGraph pg(&draw);
  TAGFImage empty;
  pg.RenderAdditive(empty, 0, 0, 0);  // nothing, no crash
  // A texture file with two 2 x 2 patterns: the first adds (8, 4, 8) = one step of each 565
  // channel, the second (255, 255, 255).
  agf::TextureData tex;
  tex.pattern_size = 2;
  tex.pattern_count = 2;
  const uint8_t one_step[3] = {8, 4, 8};
  for (int i = 0; i < 4 * 3; ++i) tex.rgb.push_back(one_step[i % 3]);
  // The first 12 bytes are the four pixels of pattern 0; growing to 24 fills pattern 1 with 255.
  tex.rgb.resize(2 * 4 * 3, 255);
  const std::string path = (std::filesystem::temp_directory_path() / "dravost-pg-test.agf").string();
  WriteWholeFile(path, agf::Encode(tex));
  TAGFImage img;
  ASSERT_EQ(img.LoadAgf(path), 0);
  std::filesystem::remove(path);
  EXPECT_EQ(img.LoadAgf("/nonexistent.agf"), -1);
  // The failed load has also dropped the pixels loaded before, so the image must be loaded again,
  // from a file written anew because the first was removed.
  ASSERT_TRUE(img.Empty());
  WriteWholeFile(path, agf::Encode(tex));
  ASSERT_EQ(img.LoadAgf(path), 0);
  auto& s = draw.Surface();
  s.FillSurface(0x0821);
  pg.RenderAdditive(img, 10, 10, -5);  // below 0: pattern 0
  // 0x0821 is one step in each channel. Red expands from 1 to 8, plus 8 gives 16, which is 2 in
  // five bits; green goes from 4 to 8, also 2, hence 0x1042. The pattern covers columns 10 and 11,
  // so column 12 keeps its colour.
  EXPECT_EQ(s.At(10, 10), 0x1042);
  EXPECT_EQ(s.At(12, 10), 0x0821);
  pg.RenderAdditive(img, 799, 599, 9);  // past the last: the last; clipped to one pixel
  EXPECT_EQ(s.At(799, 599), 0xFFFF);
  pg.RenderAdditive(img, -1, -1, 0);
  // Only the pattern's last pixel, (1, 1), lands on the screen here.
  EXPECT_EQ(s.At(0, 0), 0x1042);
  std::filesystem::remove(path);
  SetCurrentHost(nullptr);
}

TEST(AgfImage, CorruptFilesReturnANegativeCodeAndStayEmpty) {
  agf::TextureData tex;
  tex.pattern_size = 4;
  tex.pattern_count = 2;
  tex.rgb.assign(4 * 4 * 3 * 2, 200);
  const std::vector<uint8_t> good = agf::Encode(tex);
  // Makes sure that the ten-byte prefix is a real cut and that offsets 8 and 12 lie inside the
  // file.
  ASSERT_GT(good.size(), 16u);
  // The good file with one byte changed.
  auto changed = [&good](size_t at, uint8_t value) {
    std::vector<uint8_t> v = good;
    v.at(at) = value;
    return v;
  };
  std::vector<std::vector<uint8_t>> bad;
  bad.push_back({});
  bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 10));
  bad.push_back(changed(1, 'X'));
  bad.push_back(changed(8, 0));  // pattern size 0
  bad.push_back(changed(12, 3));  // more patterns than the data holds
  // Flipping all bits changes the byte whatever it was, so this fails on content alone, with
  // header and length intact.
  bad.push_back(changed(good.size() - 1, static_cast<uint8_t>(good.back() ^ 0xFF)));  // the data
  const std::string path = (std::filesystem::temp_directory_path() / "dravost-bad-test.agf").string();
  for (const auto& bytes : bad) {
    WriteWholeFile(path, bytes);
    TAGFImage img;
    EXPECT_LT(img.LoadAgf(path), 0);
    EXPECT_TRUE(img.Empty());
  }
  std::filesystem::remove(path);
}

TEST(PowerGraph, WideBlendsMatchThePixelRuleEverywhere) {
  // A 64 x 64 texture of random channels with black borders, added at places that clip it at
  // every edge: every pixel must follow the per-channel rule, whatever path the blender takes.
  THeadlessHost host;
  SetCurrentHost(&host);
  TDXDraw draw;
  TPowerGraph pg(&draw);
  agf::TextureData tex;
  tex.pattern_size = 64;
  tex.pattern_count = 1;
  // The fixed seed repeats the same picture on each run. Bits 16 to 23 are used because the low
  // bits of such a generator repeat after short periods.
  uint32_t seed = 7;
  auto rnd = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<uint8_t>(seed >> 16);
  };
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool border = x < 3 || x > 57 || y < 2;
      for (int c = 0; c < 3; ++c) tex.rgb.push_back(border ? 0 : rnd());
    }
  const std::string path = (std::filesystem::temp_directory_path() / "dravost-wide-test.agf").string();
  WriteWholeFile(path, agf::Encode(tex));
  TAGFImage img;
  ASSERT_EQ(img.LoadAgf(path), 0);
  std::filesystem::remove(path);
  auto& s = draw.Surface();
  for (int i = 0; i < 800 * 600; ++i) s.Pixels()[i] = static_cast<uint16_t>(rnd() | (rnd() << 8));
  // The expected picture is computed from this copy, taken before any blend touches the surface.
  const std::vector<uint16_t> before(s.Pixels(), s.Pixels() + 800 * 600);
  // In order: fully inside, then over the left, right, top and bottom edges, and last a single
  // pixel at (0, 0). That one takes texel (63, 63), which is black border, so it must stay as it
  // was.
  const int places[][2] = {{100, 100}, {-20, 50}, {770, 300}, {400, -30}, {300, 570}, {-63, -63}};
  for (auto& p : places) pg.RenderAdditive(img, p[0], p[1], 0);
  std::vector<uint16_t> want = before;
  for (auto& p : places)
    for (int ty = 0; ty < 64; ++ty)
      for (int tx = 0; tx < 64; ++tx) {
        const int x = p[0] + tx, y = p[1] + ty;
        if (x < 0 || y < 0 || x >= 800 || y >= 600) continue;
        const uint8_t* src = &tex.rgb[(size_t(ty) * 64 + tx) * 3];
        uint16_t& c = want[size_t(y) * 800 + x];
        // Widening repeats the top bits below, so 31 becomes 255 and not 248. Red 30 widens to
        // 247; adding 20 gives 267, capped at 255, which goes back to 31. Adding 0 returns the old
        // value.
        const unsigned r5 = c >> 11, g6 = (c >> 5) & 63, b5 = c & 31;
        const unsigned r = std::min(255u, ((r5 << 3) | (r5 >> 2)) + src[0]);
        const unsigned g = std::min(255u, ((g6 << 2) | (g6 >> 4)) + src[1]);
        const unsigned b = std::min(255u, ((b5 << 3) | (b5 >> 2)) + src[2]);
        c = static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
      }
  int wrong = 0;
  for (int i = 0; i < 800 * 600; ++i) wrong += s.Pixels()[i] != want[size_t(i)];
  EXPECT_EQ(wrong, 0);
  SetCurrentHost(nullptr);
}
