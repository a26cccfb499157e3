#include "map_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "world_tiles.h"

namespace assetgen {
namespace {

using namespace world;

// Two back maps that keep every rule: a temperate land mass over rows 1..200 and an arctic one
// over rows 202..246, each edged by coast pieces; the second map differs by one field tile.
// The front maps carry twelve gun pits in column 2 over the temperate land.
struct Fixture {
  std::array<TileMap, 2> back{};
  std::array<TileMap, 3> front{};

  Fixture() {
    for (TileMap& b : back)
      for (int c = 0; c < kColumns; ++c) {
        b[Cell(c, 1)] = kBottomLeft | kBottomRight;
        for (int r = 2; r < 200; ++r) b[Cell(c, r)] = kAllCorners;
        b[Cell(c, 200)] = kTopLeft | kTopRight;
        b[Cell(c, 202)] = 50 + (kBottomLeft | kBottomRight);
        for (int r = 203; r < 246; ++r) b[Cell(c, r)] = 50 + kAllCorners;
        b[Cell(c, 246)] = 50 + (kTopLeft | kTopRight);
      }
    back[1][Cell(3, 100)] = kVariantOffset + 2;
    for (TileMap& f : front)
      for (int i = 0; i < 12; ++i) f[Cell(2, 20 + 15 * i)] = FrontValue(kGunPit);
  }
};

TEST(MapRules, AMapSetThatKeepsEveryRulePasses) {
  Fixture fx;
  EXPECT_NO_THROW(CheckMaps(fx.back, fx.front));
}

TEST(MapRules, EveryBrokenRuleStopsTheRun) {
  struct Case {
    const char* what;
    std::function<void(Fixture&)> spoil;
    const char* message;  // a part of the error
  };
  const Case cases[] = {
      {"a value no back tile has", [](Fixture& f) { f.back[0][Cell(4, 50)] = 50; }, "has no tile"},
      {"a back value past the second list", [](Fixture& f) { f.back[0][Cell(4, 50)] = 101; }, "has no tile"},
      {"a coast piece that leaves a gap", [](Fixture& f) { f.back[1][Cell(4, 50)] = kAllCorners - kTopLeft; }, "does not join"},
      {"land of two themes meeting", [](Fixture& f) { f.back[0][Cell(4, 50)] = 50 + kAllCorners; }, "does not join"},
      {"a forest corner its neighbour lacks",
       [](Fixture& f) { f.back[0][Cell(4, 50)] = kForestOffset + kTopLeft; }, "does not join"},
      {"land in a row that must be sea", [](Fixture& f) { f.back[0][Cell(0, 248)] = kAllCorners; }, "open water"},
      {"one list only", [](Fixture& f) {
         for (int c = 0; c < kColumns; ++c)
           for (int r = 202; r <= 246; ++r) f.back[1][Cell(c, r)] = 0;
       }, "both back lists"},
      {"the same back map twice", [](Fixture& f) { f.back[1] = f.back[0]; }, "same map"},
      {"a fired spawner", [](Fixture& f) { f.front[0][Cell(2, 20)] = 110; }, "no front tile"},
      {"a front tile in the last rows", [](Fixture& f) { f.front[1][Cell(5, 244)] = FrontValue(kMast); }, "must stay empty"},
      {"a front tile shown over the sea", [](Fixture& f) { f.front[2][Cell(5, 241)] = FrontValue(kMast); }, "over water"},
      {"a front tile shown over a coast piece",
       [](Fixture& f) { f.back[1][Cell(6, 90)] = kAllCorners - kBottomRight;
                        f.back[1][Cell(7, 90)] = kAllCorners - kBottomLeft;
                        f.back[1][Cell(6, 91)] = kAllCorners - kTopRight;
                        f.back[1][Cell(7, 91)] = kAllCorners - kTopLeft;
                        f.front[0][Cell(6, 109)] = FrontValue(kMast); }, "over water"},
      {"a wall that stops short", [](Fixture& f) {
         f.front[0][Cell(5, 100)] = FrontValue(kWallTower);
         f.front[0][Cell(6, 100)] = FrontValue(kWallAcross);
       }, "not continued"},
      {"a launch pad without its lower half", [](Fixture& f) { f.front[1][Cell(6, 100)] = FrontValue(kLaunchPadTop); }, "not continued"},
      {"too few spawners", [](Fixture& f) { f.front[2][Cell(2, 20)] = f.front[2][Cell(2, 35)] = f.front[2][Cell(2, 50)] = 0; }, "spawner tiles"},
      {"too many spawners", [](Fixture& f) {
         for (int i = 0; i < 14; ++i) f.front[0][Cell(7, 20 + 12 * i)] = FrontValue(kHelipad);
       }, "spawner tiles"},
  };
  for (const Case& k : cases) {
    Fixture fx;
    k.spoil(fx);
    try {
      CheckMaps(fx.back, fx.front);
      ADD_FAILURE() << k.what << ": passed";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(k.message), std::string::npos) << k.what << ": " << e.what();
    }
  }
}

// A front row is shown over the back rows that pass beneath it while the two layers scroll at
// their different speeds, and over rows 1..8 once the back layer has stopped for the boss fight.
TEST(MapRules, FrontRowsLieOverTheBackRowsTheyPass) {
  const auto spans = FrontOverBack();
  struct Row {
    int front, first, last;
  };
  for (const Row& r : {Row{1, 1, 8}, Row{8, 6, 8}, Row{10, 8, 10}, Row{50, 41, 43}, Row{200, 166, 168}, Row{243, 202, 204},
                       Row{249, 208, 209}}) {
    EXPECT_EQ(spans[r.front].first, r.first) << "front row " << r.front;
    EXPECT_EQ(spans[r.front].last, r.last) << "front row " << r.front;
  }
  EXPECT_EQ(spans[0].last, -1) << "row 0 is never drawn";
}

}  // namespace
}  // namespace assetgen
