#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/dxg_format.h"
#include "platform/dxw_format.h"
#include "platform/errors.h"
#include "platform/picture_list.h"
#include "platform/power_graph.h"
#include "platform/sound.h"
#include "nonregular_files.h"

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
  // 32 bytes claiming 16 patterns of 1024 x 1024 pixels: 50 MB.
  const std::vector<uint8_t> texture = file(agf::kMagic, {1, 1024, 16, 1, 8}, 8);
  ASSERT_EQ(texture.size(), 32u);
  // Items of 4096 x 4096 pixels (32 MiB each) with 10 bytes of data each, then a 1 x 1 one.
  auto pictures = [](uint32_t n, bool one_more) {
    ByteWriter w;
    w.Bytes(dxg::kMagic, 4);
    w.U32(1);
    w.U32(n + one_more);
    for (uint32_t i = 0; i <= n; ++i) {
      if (i == n && !one_more) break;
      const uint32_t side = i < n ? 4096 : 1;
      for (uint32_t v : {side, side, 0u, 0u, 0u, 10u}) w.U32(v);
      for (int k = 0; k < 10; ++k) w.U8(0x78);
    }
    return std::move(w.Buffer());
  };
  // Stereo sounds of five minutes (57.6 MB each).
  auto sounds = [](uint32_t n) {
    ByteWriter w;
    w.Bytes(dxw::kMagic, 4);
    w.U32(1);
    w.U32(n);
    for (uint32_t i = 0; i < n; ++i) {
      for (uint32_t v : {48000u, 2u | 16u << 16, dxw::kMaxFrames, 10u}) w.U32(v);
      for (int k = 0; k < 10; ++k) w.U8(0x78);
    }
    return std::move(w.Buffer());
  };
  const std::string past_file = "bytes in all, more than the 67108864 bytes one file may hold";
  // One 4096 x 4096 picture (32 MB) and a five-minute stereo sound (57 MB), each in 10 bytes;
  // the 16-bit words of the item headers go in pairs.
  const std::vector<uint8_t> picture = file(dxg::kMagic, {1, 1, 4096, 4096, 0, 0, 0, 10}, 10);
  const std::vector<uint8_t> sound = file(dxw::kMagic, {1, 1, 48000, 2 | 16 << 16, dxw::kMaxFrames, 10}, 10);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"texture.agf", texture, "8 bytes of compressed data cannot hold the 50331648 bytes its header claims"},
      {"picture.dxg", picture, "10 bytes of compressed data cannot hold the 33554432 bytes its header claims"},
      {"sound.dxw", sound, "10 bytes of compressed data cannot hold the 57600000 bytes its header claims"},
      {"items.dxg", file(dxg::kMagic, {1, 4096}, 0), "item count 4096 needs 98304 bytes of item headers"},
      {"items.dxw", file(dxw::kMagic, {1, 1024}, 0), "item count 1024 needs 16384 bytes of item headers"},
      // What one file may inflate to in all: 64 MiB. Exactly that passes on to the items' own
      // checks; a byte more (or the 805 MB a texture may claim) is refused for the file.
      {"two.dxg", pictures(2, false), "10 bytes of compressed data cannot hold the 33554432 bytes"},
      {"twoandone.dxg", pictures(2, true), "claims 67108866 " + past_file},
      {"forty.dxg", pictures(40, false), "claims 1342177280 " + past_file},
      {"sounds.dxw", sounds(2), "claims 115200000 " + past_file},
      {"huge.agf", file(agf::kMagic, {1, 1024, 256, 1, 8}, 8), "claims 805306368 " + past_file},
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

  // The ratio at its edge: a claim of exactly 1032 bytes for each byte of data goes on to be
  // inflated (and fails there: these bytes are no deflate stream), one byte more is refused.
  const std::vector<uint8_t> data(10, 0x78);
  const struct {
    size_t claim;
    const char* says;
  } edges[] = {
      {10 * kMaxInflateRatio, "cannot be inflated"},
      {10 * kMaxInflateRatio + 1, "10 bytes of compressed data cannot hold the 10321 bytes its header claims"},
  };
  for (const auto& e : edges) {
    try {
      ZDecompress(data.data(), data.size(), e.claim, "edge.dxg");
      ADD_FAILURE() << e.claim << " was accepted";
    } catch (const EFormatError& error) {
      EXPECT_NE(std::string(error.what()).find(e.says), std::string::npos) << e.claim << ": " << error.what();
    }
  }
}

// What is no regular file is refused unread, as a missing file is: a FIFO or a device would make
// the start-up wait, or read without end. A file larger than any data file can be is refused
// unread too.
TEST_F(ListFiles, NonRegularAndOversizedFilesAreRefusedUnread) {
  dxw::WaveData w;
  w.sample_rate = 22050;
  w.samples = {1, 2, 3};
  const std::string good_list = Write("good.dxg", GoodList()), good_sound = Write("good.dxw", dxw::Encode({w}));
  struct Case {
    std::string what;
    std::function<void(const fs::path&)> make;
    std::string says;
    int texture;  // what LoadAgf returns
  };
  std::vector<Case> cases;
  for (const test::TNonRegular kind : test::kNonRegulars) {
    cases.push_back({test::NonRegularName(kind), [kind](const fs::path& p) { test::MakeNonRegular(p, kind); },
                     "\". Not a regular file", -1});
  }
  // Sparse: no disk is used for it.
  cases.push_back({"a file past the cap", [](const fs::path& p) {
                     WriteWholeFile(p.string(), {});
                     fs::resize_file(p, kMaxDataFileBytes + 1);
                   },
                   "\": " + std::to_string(kMaxDataFileBytes + 1) + " bytes, more than the " + std::to_string(kMaxDataFileBytes) +
                       " bytes a data file may hold",
                   -2});
  for (const Case& c : cases) {
    for (const char* name : {"list.dxg", "sound.dxw", "texture.agf"}) {
      const fs::path path = dir / name;
      c.make(path);
      test::TFifoWriter writer(path);
      const std::string ext = path.extension().string();
      if (ext == ".agf") {
        TAGFImage image;
        EXPECT_EQ(image.LoadAgf(path.string()), c.texture) << c.what;
        EXPECT_TRUE(image.Empty()) << c.what;
      } else {
        TDXImageList pictures("x");
        TDXWaveList waves(nullptr);
        if (ext == ".dxg") pictures.LoadListFile(good_list);
        else waves.LoadListFile(good_sound);
        try {
          if (ext == ".dxg") pictures.LoadListFile(path.string());
          else waves.LoadListFile(path.string());
          ADD_FAILURE() << c.what << " was read as " << name;
        } catch (const std::runtime_error& e) {
          EXPECT_NE(std::string(e.what()).find(path.string() + c.says), std::string::npos)
              << c.what << ", " << name << ": " << e.what();
        }
        EXPECT_EQ(ext == ".dxg" ? pictures.Items.Count() : waves.Items.Count(), ext == ".dxg" ? 2 : 1)
            << "a failed load keeps the old items";
      }
      fs::remove(path);
      fs::remove(test::DeviceOf(path));
    }
  }
}

TEST(WaveItem, GainFollowsHundredthsOfADecibel) {
  EXPECT_DOUBLE_EQ(TWaveCollectionItem::Gain(0), 1.0);
  EXPECT_DOUBLE_EQ(TWaveCollectionItem::Gain(-10000), 0.0);
  EXPECT_NEAR(TWaveCollectionItem::Gain(-2000), 0.1, 1e-12);
  EXPECT_NEAR(TWaveCollectionItem::Gain(-1000), 0.316227766, 1e-9);
  EXPECT_DOUBLE_EQ(TWaveCollectionItem::Gain(500), 1.0);
}
