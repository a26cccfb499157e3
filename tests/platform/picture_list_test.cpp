#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/dxg_format.h"
#include "platform/dxw_format.h"
#include "platform/errors.h"
#include "platform/picture_list.h"
#include "platform/power_graph.h"
#include "platform/sound.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr uint16_t kKey = 0;

// A picture of 3 x 2 cells of 4 x 3 pixels. Every pixel of cell c has the colour c + 1, except the
// top-left pixel of every cell, which is key-coloured.
TPictureCollectionItem MakeSheet(bool transparent) {
  const int cw = 4, ch = 3, cols = 3, rows = 2;
  std::vector<uint16_t> px(size_t(cw * cols) * ch * rows);
  for (int y = 0; y < ch * rows; ++y)
    for (int x = 0; x < cw * cols; ++x) {
      const int cell = (y / ch) * cols + x / cw;
      const bool corner = x % cw == 0 && y % ch == 0;
      px[size_t(y) * cw * cols + x] = corner ? kKey : static_cast<uint16_t>(cell + 1);
    }
  return TPictureCollectionItem(cw * cols, ch * rows, cw, ch, transparent, kKey, std::move(px));
}

int Count(const TDirectDrawSurface& s, uint16_t c) {
  int n = 0;
  for (int i = 0; i < s.Width() * s.Height(); ++i) n += s.Pixels()[i] == c;
  return n;
}

}  // namespace

TEST(DrawPattern, CellsAreNumberedRowByRow) {
  const auto item = MakeSheet(true);
  EXPECT_EQ(item.PatternCount(), 6);
  for (int cell = 0; cell < 6; ++cell) {
    TDirectDrawSurface s(20, 20);
    s.FillSurface(0xFFFF);
    item.DrawPattern(s, 5, 6, cell);
    EXPECT_EQ(Count(s, static_cast<uint16_t>(cell + 1)), 11) << cell;
    EXPECT_EQ(s.At(6, 6), cell + 1);
  }
}

TEST(DrawPattern, ColourKeyOnlyWhenTransparent) {
  TDirectDrawSurface s(8, 8);
  s.FillSurface(0xFFFF);
  MakeSheet(true).DrawPattern(s, 2, 2, 0);
  EXPECT_EQ(s.At(2, 2), 0xFFFF);  // the key-coloured corner is left out
  MakeSheet(false).DrawPattern(s, 2, 2, 0);
  EXPECT_EQ(s.At(2, 2), kKey);  // an opaque item copies it
}

TEST(DrawPattern, OutOfRangeCellsDrawNothing) {
  const auto item = MakeSheet(true);
  for (int cell : {-1, 6, 1000, -1000}) {
    TDirectDrawSurface s(20, 20);
    s.FillSurface(0xFFFF);
    item.DrawPattern(s, 0, 0, cell);
    EXPECT_EQ(Count(s, 0xFFFF), 400) << cell;
  }
}

TEST(DrawPattern, ClipsAtEveryEdge) {
  struct Case {
    int x, y, visible;
  };
  // Cell 4 (colour 5) is 4 x 3 with one key pixel at its top-left (cell-relative 0,0).
  const Case cases[] = {
      {-2, 0, 6},   // left edge: columns 2..3 stay, no key pixel among them
      {-3, -2, 1},  // top-left corner: one pixel (3, 2)
      {8, 0, 5},    // right edge of a 10-wide surface: columns 0..1, minus the key pixel
      {0, 8, 7},    // bottom edge of a 10-tall surface: rows 0..1, minus the key pixel
      {9, 9, 0},    // bottom-right corner: only the key pixel would show
      {-4, 0, 0},   // fully off to the left
      {10, 0, 0},   // fully off to the right
      {0, -3, 0},   // fully off the top
      {0, 10, 0},   // fully off the bottom
      {3, 3, 11},   // inside
  };
  const auto item = MakeSheet(true);
  for (const Case& c : cases) {
    TDirectDrawSurface s(10, 10);
    s.FillSurface(0xFFFF);
    item.DrawPattern(s, c.x, c.y, 4);
    EXPECT_EQ(Count(s, 5), c.visible) << c.x << "," << c.y;
    EXPECT_EQ(Count(s, 5) + Count(s, 0xFFFF), 100);
  }
}

TEST(PictureItem, ReportsPatternSizeAsStoredAndOpacity) {
  TPictureCollectionItem whole(5, 4, 0, 0, true, kKey, std::vector<uint16_t>(20, 7));
  EXPECT_EQ(whole.PatternWidth(), 0);
  EXPECT_EQ(whole.CellWidth(), 5);
  EXPECT_EQ(whole.CellHeight(), 4);
  EXPECT_EQ(whole.PatternCount(), 1);
  const auto sheet = MakeSheet(true);
  EXPECT_FALSE(sheet.Opaque(2, 0, 0));
  EXPECT_TRUE(sheet.Opaque(2, 1, 0));
  EXPECT_FALSE(sheet.Opaque(2, 4, 0));  // outside the cell
  EXPECT_EQ(sheet.PatternSurface(5).At(1, 1), 6);
}

TEST(PictureCollection, IndexPastTheEndRaisesTheListError) {
  TDXImageList list("test");
  EXPECT_THROW(list.Items[0], EListError);
  EXPECT_THROW(list.Items[-1], EListError);
}

class ListFiles : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("dravost-lists-" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    WriteWholeFile((dir / name).string(), bytes);
    return (dir / name).string();
  }
  static std::vector<uint8_t> GoodList() {
    dxg::ItemData a{4, 2, 2, 2, true, 0, {1, 2, 3, 4, 5, 6, 7, 8}};
    dxg::ItemData b{1, 1, 0, 0, false, 0, {9}};
    return dxg::Encode({a, b});
  }
};

TEST_F(ListFiles, PictureListRoundTrips) {
  TDXImageList list("x");
  list.LoadListFile(Write("good.dxg", GoodList()));
  ASSERT_EQ(list.Items.Count(), 2);
  EXPECT_EQ(list.Items[0].PatternCount(), 2);
  EXPECT_EQ(list.Items[0].PatternSurface(1).At(1, 1), 8);
  EXPECT_FALSE(list.Items[1].Transparent());
}

TEST_F(ListFiles, BadPictureListsRaiseErrorsNamingTheFile) {
  std::vector<uint8_t> good = GoodList();
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  std::vector<Case> cases;
  cases.push_back({"empty.dxg", {}, "short"});
  cases.push_back({"short.dxg", std::vector<uint8_t>(good.begin(), good.begin() + 30), "short"});
  std::vector<uint8_t> magic = good;
  magic[0] = 'X';
  cases.push_back({"magic.dxg", magic, "signature"});
  std::vector<uint8_t> count = good;
  count[8] = 0xFF;
  count[9] = 0xFF;
  cases.push_back({"count.dxg", count, "item count"});
  std::vector<uint8_t> huge = good;
  huge[12 + 1] = 0x7F;  // width of item 0 far beyond any picture
  cases.push_back({"huge.dxg", huge, "out of range"});
  std::vector<uint8_t> pattern = good;
  pattern[12 + 8] = 9;  // pattern wider than the picture
  cases.push_back({"pattern.dxg", pattern, "pattern size"});
  std::vector<uint8_t> zdata = good;
  zdata[12 + 24 + 3] ^= 0x5A;  // inside item 0's compressed pixels
  cases.push_back({"zdata.dxg", zdata, "compressed"});
  std::vector<uint8_t> junk = good;
  junk.push_back(1);
  cases.push_back({"junk.dxg", junk, "junk"});
  for (const Case& c : cases) {
    TDXImageList list("x");
    list.LoadListFile(Write("ok.dxg", good));
    const std::string path = Write(c.name, c.bytes);
    try {
      list.LoadListFile(path);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const EFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
    }
    EXPECT_EQ(list.Items.Count(), 2) << "a failed load keeps the old items";
  }
}

TEST_F(ListFiles, MissingFilesRaiseTheFileOpenError) {
  TDXImageList list("x");
  const std::string path = (dir / "nothing.dxg").string();
  try {
    list.LoadListFile(path);
    FAIL();
  } catch (const EFOpenError& e) {
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
  }
  TDXWaveList waves(nullptr);
  EXPECT_THROW(waves.LoadListFile(path), EFOpenError);
}

TEST_F(ListFiles, SoundListsRoundTripAndRejectCorruption) {
  dxw::WaveData w;
  w.sample_rate = 22050;
  w.samples = {0, 1000, -1000, 32767, -32768};
  const std::vector<uint8_t> good = dxw::Encode({w, w});
  TDXWaveList list(nullptr);
  list.LoadListFile(Write("good.dxw", good));
  ASSERT_EQ(list.Items.Count(), 2);
  EXPECT_EQ(list.Items[1].Wave().samples, w.samples);
  EXPECT_THROW(list.Items[2], EListError);

  std::vector<uint8_t> rate = good;
  rate[12] = 1;
  rate[13] = rate[14] = rate[15] = 0;  // 1 Hz
  std::vector<uint8_t> channels = good;
  channels[16] = 7;
  std::vector<uint8_t> frames = good;
  frames[20] = 0xFF;
  frames[21] = 0xFF;  // more frames than the data holds
  for (const auto& bytes : {std::vector<uint8_t>(good.begin(), good.begin() + 20), rate, channels, frames}) {
    EXPECT_THROW(list.LoadListFile(Write("bad.dxw", bytes)), EFormatError);
  }
}

// A header may claim sizes that a few bytes of compressed data can never hold (deflate gives at
// most 1032 bytes per byte); such a file is refused before a buffer is made for the claim, by
// an error that says so, instead of inflating into hundreds of megabytes first.
TEST_F(ListFiles, ClaimedSizesNeedTheDataToHoldThem) {
  // The signature, then the little-endian words given, then n bytes of (useless) data.
  auto file = [](const char magic[4], std::initializer_list<uint32_t> words, size_t n) {
    ByteWriter w;
    w.Bytes(magic, 4);
    for (uint32_t v : words) w.U32(v);
    std::vector<uint8_t> bytes = std::move(w.Buffer());
    bytes.resize(bytes.size() + n, 0x78);
    return bytes;
  };
  // 32 bytes claiming 256 patterns of 1024 x 1024 pixels: 805 MB.
  const std::vector<uint8_t> texture = file(agf::kMagic, {1, 1024, 256, 1, 8}, 8);
  ASSERT_EQ(texture.size(), 32u);
  // One 4096 x 4096 picture (32 MB) and a five-minute stereo sound (57 MB), each in 10 bytes;
  // the 16-bit words of the item headers go in pairs.
  const std::vector<uint8_t> picture = file(dxg::kMagic, {1, 1, 4096, 4096, 0, 0, 0, 10}, 10);
  const std::vector<uint8_t> sound = file(dxw::kMagic, {1, 1, 48000, 2 | 16 << 16, dxw::kMaxFrames, 10}, 10);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"texture.agf", texture, "8 bytes of compressed data cannot hold the 805306368 bytes its header claims"},
      {"picture.dxg", picture, "10 bytes of compressed data cannot hold the 33554432 bytes its header claims"},
      {"sound.dxw", sound, "10 bytes of compressed data cannot hold the 57600000 bytes its header claims"},
      {"items.dxg", file(dxg::kMagic, {1, 4096}, 0), "item count 4096 needs 98304 bytes of item headers"},
      {"items.dxw", file(dxw::kMagic, {1, 1024}, 0), "item count 1024 needs 16384 bytes of item headers"},
  };
  for (const Case& c : cases) {
    const std::string path = Write(c.name, c.bytes);
    const std::string ext = fs::path(path).extension().string();
    try {
      const std::vector<uint8_t> bytes = ReadWholeFile(path);
      if (ext == ".agf") agf::Decode(bytes, path);
      else if (ext == ".dxg") dxg::Decode(bytes, path);
      else dxw::Decode(bytes, path);
      ADD_FAILURE() << c.name << " was accepted";
    } catch (const EFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
    }
  }
  TAGFImage image;
  EXPECT_EQ(image.LoadAgf(Write("texture.agf", texture)), -2);
  EXPECT_TRUE(image.Empty());
}

TEST(WaveItem, GainFollowsHundredthsOfADecibel) {
  EXPECT_DOUBLE_EQ(TWaveCollectionItem::Gain(0), 1.0);
  EXPECT_DOUBLE_EQ(TWaveCollectionItem::Gain(-10000), 0.0);
  EXPECT_NEAR(TWaveCollectionItem::Gain(-2000), 0.1, 1e-12);
  EXPECT_NEAR(TWaveCollectionItem::Gain(-1000), 0.316227766, 1e-9);
  EXPECT_DOUBLE_EQ(TWaveCollectionItem::Gain(500), 1.0);
}
