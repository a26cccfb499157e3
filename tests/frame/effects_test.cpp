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
  for (auto& t : agf_images) EXPECT_EQ(t, nullptr);
}

TEST_F(Effects, Use3dLoadsAll42TexturesWhateverTheWorkingDirectory) {
  PrepareData("[DRAVOST]\nUse3d=1\nDetail=0\n");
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
  EXPECT_EQ(loaded, 42);
  EXPECT_EQ(agf_images[7]->PatternWidth(), 256);
}

TEST_F(Effects, AMissingTextureIsSkippedSilently) {
  PrepareData("[DRAVOST]\nUse3d=1\n", [](const std::string& rel) { return rel == "grafik/wolke3.agf"; });
  StartGame();
  EXPECT_TRUE(host.errors.empty());
  ASSERT_NE(agf_images[14], nullptr);
  EXPECT_TRUE(agf_images[14]->Empty());
  EXPECT_TRUE(form().DXTimer.Enabled);
}

TEST_F(Effects, Draw3dAdvancesAndDrawsTheParticlesOnce) {
  PrepareData("[DRAVOST]\nUse3d=1\n");
  StartGame();
  form().DXDraw.Surface().FillSurface(0);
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
  for (int i = 0; i < 4; ++i) tex.rgb.insert(tex.rgb.end(), {8, 4, 8});
  for (int i = 0; i < 4; ++i) tex.rgb.insert(tex.rgb.end(), {255, 255, 255});
  const std::string path = (std::filesystem::temp_directory_path() / "dravost-pg-test.agf").string();
  WriteWholeFile(path, agf::Encode(tex));
  TAGFImage img;
  ASSERT_EQ(img.LoadAgf(path), 0);
  std::filesystem::remove(path);
  EXPECT_EQ(img.LoadAgf("/nonexistent.agf"), -1);
  ASSERT_TRUE(img.Empty());
  WriteWholeFile(path, agf::Encode(tex));
  ASSERT_EQ(img.LoadAgf(path), 0);
  auto& s = draw.Surface();
  s.FillSurface(0x0821);
  pg.RenderAdditive(img, 10, 10, -5);  // below 0: pattern 0
  EXPECT_EQ(s.At(10, 10), 0x1042);
  EXPECT_EQ(s.At(12, 10), 0x0821);
  pg.RenderAdditive(img, 799, 599, 9);  // past the last: the last; clipped to one pixel
  EXPECT_EQ(s.At(799, 599), 0xFFFF);
  pg.RenderAdditive(img, -1, -1, 0);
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
  std::vector<std::vector<uint8_t>> bad;
  bad.push_back({});
  bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 10));
  auto magic = good;
  magic[1] = 'X';
  bad.push_back(magic);
  auto size = good;
  size[8] = 0;  // pattern size 0
  bad.push_back(size);
  auto count = good;
  count[12] = 3;  // more patterns than the data holds
  bad.push_back(count);
  auto data = good;
  data.back() ^= 0xFF;
  bad.push_back(data);
  const std::string path = (std::filesystem::temp_directory_path() / "dravost-bad-test.agf").string();
  for (const auto& bytes : bad) {
    WriteWholeFile(path, bytes);
    TAGFImage img;
    EXPECT_LT(img.LoadAgf(path), 0);
    EXPECT_TRUE(img.Empty());
  }
  std::filesystem::remove(path);
}
