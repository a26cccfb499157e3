#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>

#include "mission_fixture.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "nonregular_files.h"

using namespace mission_test;

namespace {

class LevelFiles : public MissionFixture {};

std::vector<uint8_t> Filled(size_t n, uint8_t v) { return std::vector<uint8_t>(n, v); }

// What the application reports when `f` raises, or "" when it does not.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::EInOutError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(ExtendedReal, HandComputedBytesBothWays) {
  struct Case {
    long double v;
    std::array<uint8_t, 10> bytes;
  };
  const Case cases[] = {
      {1.0L, {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
      {12.5L, {0, 0, 0, 0, 0, 0, 0, 0xC8, 0x02, 0x40}},
      {249.875L, {0, 0, 0, 0, 0, 0, 0xE0, 0xF9, 0x06, 0x40}},
      {-0.75L, {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFE, 0xBF}},  // sign bit, exponent 0x3FFE
      {0.0L, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      // 1 + 2^-63: the lowest significand bit, which a double would lose.
      {1.0L + 0x1p-63L, {1, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeExtended(c.bytes.data()), c.v) << double(c.v);
    std::array<uint8_t, 10> out{};
    out.fill(0xAA);
    EncodeExtended(c.v, out.data());
    EXPECT_EQ(out, c.bytes) << double(c.v);
  }
  std::array<uint8_t, 10> b{};
  EncodeExtended(-0.0L, b.data());
  EXPECT_TRUE(std::signbit(DecodeExtended(b.data())));
  EncodeExtended(HUGE_VALL, b.data());
  EXPECT_EQ(DecodeExtended(b.data()), HUGE_VALL);
  EncodeExtended(0x1p-16400L, b.data());  // below the normal range
  EXPECT_EQ(DecodeExtended(b.data()), 0x1p-16400L);
}

TEST_F(LevelFiles, SpawnTableDecodesEveryFieldAndSpawnLastIsTheHighestUsedEntry) {
  std::vector<Entry> entries(18, Entry{0, 0, 0, 0});
  entries[0] = {3.5L, 249.875L, 7, 2};
  entries[5] = {12.5L, 10.0L, 92, 0};  // a kind that fires nothing still counts as used
  entries[17] = {-1.25L, 0.125L, 1, 254};
  std::vector<uint8_t> bytes = SpawnFile(entries);
  bytes.resize(bytes.size() + 100, 0x33);  // bytes after the table are ignored
  in_space = 1;
  space_area = 4;
  WriteLevelFile("space_monster4.lev", bytes);
  spawn_last = 299;
  form().load_monster();
  EXPECT_EQ(spawn_last, 17);
  EXPECT_EQ(spawn_table[0].x, 3.5L);
  EXPECT_EQ(spawn_table[0].trigger, 249.875L);
  EXPECT_EQ(spawn_table[0].kind, 7);
  EXPECT_EQ(spawn_table[0].wave_no, 2);
  EXPECT_EQ(spawn_table[5].kind, 92);
  EXPECT_EQ(spawn_table[17].x, -1.25L);
  EXPECT_EQ(spawn_table[17].trigger, 0.125L);
  EXPECT_EQ(spawn_table[17].wave_no, 254);
  EXPECT_EQ(spawn_table[1].kind, 0);

  // An all-empty table leaves spawn_last as the mission start set it.
  WriteLevelFile("space_monster4.lev", SpawnFile({}));
  spawn_last = 299;
  form().load_monster();
  EXPECT_EQ(spawn_last, 299);
  EXPECT_EQ(spawn_table[0].kind, 0);
}

TEST_F(LevelFiles, FileNamesFollowTheAreaAndItsCounter) {
  const std::string level = dir.string() + "/level\\";
  in_space = 1;
  space_area = 10;
  earth_area = 3;
  EXPECT_EQ(spawn_file_name(), level + "space_monster10.lev");
  in_space = 0;
  EXPECT_EQ(spawn_file_name(), level + "earth_monster3.lev");
  EXPECT_EQ(back_file_name(), level + "back1.lev");
  EXPECT_EQ(front_file_name(), dir.string() + "/\\level\\front0.lev");

  // Marker maps: which file each earth_area reads, in space missions too.
  for (int i = 0; i < 2; ++i) WriteLevelFile("back" + std::to_string(i) + ".lev", Filled(kTileMapSize, uint8_t(10 + i)));
  for (int i = 0; i < 3; ++i) WriteLevelFile("front" + std::to_string(i) + ".lev", Filled(kTileMapSize, uint8_t(20 + i)));
  in_space = 1;
  for (int area = 0; area <= 10; ++area) {
    earth_area = uint8_t(area);
    form().load_back();
    EXPECT_EQ(back_map.at(9, 249), 10 + area % 2) << "earth_area " << area;
    EXPECT_EQ(front_map.at(0, 0), 20 + area % 3) << "earth_area " << area;
  }
}

TEST_F(LevelFiles, MissingAndShortFilesRaiseNamingTheFile) {
  in_space = 0;
  earth_area = 2;
  // A missing spawn file, then one a byte short: the table stays as it was.
  RemoveLevelFile("earth_monster2.lev");
  spawn_table[0].kind = 33;
  std::string error = ErrorOf([&] { form().load_monster(); });
  EXPECT_NE(error.find("earth_monster2.lev"), std::string::npos) << error;
  WriteLevelFile("earth_monster2.lev", SpawnFile({{1, 1, 5, 0}}));
  std::filesystem::resize_file(dir / "level" / "earth_monster2.lev", kSpawnTableSize - 1);
  error = ErrorOf([&] { form().load_monster(); });
  EXPECT_NE(error.find("earth_monster2.lev"), std::string::npos) << error;
  EXPECT_EQ(spawn_table[0].kind, 33);

  // A short front map after a good back map: the back map is replaced, the front map is not.
  WriteLevelFile("back0.lev", Filled(kTileMapSize, 7));
  WriteLevelFile("front2.lev", Filled(kTileMapSize - 1, 8));
  front_map.at(0, 0) = 99;
  error = ErrorOf([&] { form().load_back(); });
  EXPECT_NE(error.find("front2.lev"), std::string::npos) << error;
  EXPECT_EQ(back_map.at(0, 0), 7);
  EXPECT_EQ(front_map.at(0, 0), 99);
  // A missing back map leaves both maps alone.
  RemoveLevelFile("back0.lev");
  back_map.at(0, 0) = 55;
  error = ErrorOf([&] { form().load_back(); });
  EXPECT_NE(error.find("back0.lev"), std::string::npos) << error;
  EXPECT_EQ(back_map.at(0, 0), 55);
  EXPECT_EQ(front_map.at(0, 0), 99);
}

// What is no regular file is refused unread, naming the file: a FIFO would freeze the mission
// start, a device would be read as if it were a map.
TEST_F(LevelFiles, NonRegularFilesRaiseNamingTheFile) {
  in_space = 0;
  earth_area = 2;
  WriteLevelFile("back0.lev", Filled(kTileMapSize, 7));
  WriteLevelFile("front2.lev", Filled(kTileMapSize, 8));
  for (const test::TNonRegular kind : test::kNonRegulars) {
    for (const std::string name : {"earth_monster2.lev", "back0.lev", "front2.lev"}) {
      const std::filesystem::path path = dir / "level" / name;
      const std::filesystem::path saved = path.string() + ".saved";
      std::filesystem::rename(path, saved);
      test::MakeNonRegular(path, kind);
      spawn_table[0].kind = 33;
      back_map.at(0, 0) = 55;
      front_map.at(0, 0) = 99;
      {
        test::TFifoWriter writer(path);
        const std::string error = ErrorOf([&] { name[0] == 'e' ? form().load_monster() : form().load_back(); });
        EXPECT_NE(error.find("level/" + name + ": Not a regular file"), std::string::npos)
            << test::NonRegularName(kind) << ": " << error;
      }
      EXPECT_EQ(spawn_table[0].kind, 33) << test::NonRegularName(kind);
      EXPECT_EQ(back_map.at(0, 0), name == "front2.lev" ? 7 : 55) << test::NonRegularName(kind);
      EXPECT_EQ(front_map.at(0, 0), 99) << test::NonRegularName(kind);
      std::filesystem::remove(path);
      std::filesystem::remove(test::DeviceOf(path));
      std::filesystem::rename(saved, path);
    }
  }
}

TEST_F(LevelFiles, AMissingSpawnFileAtAMissionStartIsReportedAndTheGameGoesOn) {
  RemoveLevelFile("space_monster1.lev");
  two_players = 0;
  form().Game_Start();
  in_space = 1;
  space_area = 1;
  tick_count = 77;
  EXPECT_FALSE(platform::Application.Guarded([&] { form().level_start(); }));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("space_monster1.lev"), std::string::npos) << host.errors[0];
  // The steps before the files ran; no ship was made.
  EXPECT_EQ(tick_count, 0);
  EXPECT_EQ(scroll_pos, 19200);
  EXPECT_EQ(ship1, nullptr);
  const int ticks = tick_count;
  RunTicks(3);
  EXPECT_EQ(tick_count, ticks + 3) << "the timer runs on";
}

namespace {

class StartUpWithoutMaps : public test::GameFixture {
 protected:
  // The start-up stops at the tile maps: reported with the file's name, the timer stays off.
  void StartWithout(const std::string& missing) {
    PrepareData("", [&](const std::string& rel) { return rel == "level/" + missing; });
    StartGame();
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_NE(host.errors[0].find(missing), std::string::npos) << host.errors[0];
    EXPECT_FALSE(form().DXTimer.Enabled);
    EXPECT_EQ(intro_timer, 0);
    RunTicks(2);
    EXPECT_EQ(tick_count, 0);
  }
};

}  // namespace

TEST_F(StartUpWithoutMaps, BackMap) { StartWithout("back0.lev"); }
TEST_F(StartUpWithoutMaps, FrontMap) { StartWithout("front0.lev"); }
