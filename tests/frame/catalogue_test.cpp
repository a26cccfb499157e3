// The picture lists the data step writes, against the catalogue the game draws from: how many
// items each list has, and for every item the game draws its cell count and cell size. A list
// or a picture that shrinks fails here by name, not somewhere deep in a screen's test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "frame/grafix.h"
#include "game_fixture.h"
#include "platform/picture_list.h"

namespace {

struct Items {
  int first, last;  // inclusive
  int cells;        // at least this many
  int w, h;         // cell size
};

struct ListRow {
  const char* name;
  int count;  // at least this many items
  std::vector<Items> drawn;
};

// Single items in a list of one-cell pictures of one size.
std::vector<Items> Each(std::initializer_list<int> items, int w, int h) {
  std::vector<Items> out;
  for (int i : items) out.push_back({i, i, 1, w, h});
  return out;
}

std::vector<Items> Join(std::vector<std::vector<Items>> parts) {
  std::vector<Items> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

const std::vector<ListRow>& Catalogue() {
  static const std::vector<ListRow> rows = {
      {"sprtext", 43, {{0, 42, 1, 10, 10}}},
      {"sprtext2", 36, {{0, 35, 1, 80, 80}}},
      {"sprtext3", 42, {{0, 41, 1, 40, 40}}},
      {"ship", 47, {{0, 37, 1, 80, 80}, {38, 41, 1, 18, 18}, {42, 42, 8, 80, 80}, {43, 45, 1, 80, 80}, {46, 46, 8, 80, 60}}},
      {"item", 22, {{0, 21, 8, 30, 30}}},
      {"partikel", 6, {{0, 0, 16, 16, 16}, {2, 5, 16, 16, 16}}},
      {"star", 17, {}},  // sizes are free within the star rules; checked below
      {"choose",
       26,
       {{0, 2, 1, 150, 70},
        {3, 8, 1, 150, 85},
        {9, 14, 1, 150, 160},
        {15, 16, 8, 60, 60},
        {17, 20, 1, 150, 90},
        {21, 21, 1, 500, 100},
        {23, 23, 1, 640, 180},
        {24, 24, 1, 200, 50},
        {25, 25, 1, 600, 200}}},
      {"equipp", 16, {{0, 8, 1, 40, 96}, {9, 15, 1, 40, 60}}},
      {"dxbutton", 4, {{0, 1, 1, 50, 50}, {2, 3, 8, 50, 50}}},
      {"dxtransport", 7, {{0, 6, 1, 80, 120}}},
      {"monster", 40, {{0, 18, 8, 80, 80}, {19, 19, 18, 80, 160}, {20, 20, 8, 80, 160}, {21, 22, 18, 80, 160}}},
      {"monsterbreit", 11, {{0, 10, 1, 160, 80}}},
      {"dxboss", 2, {{0, 1, 8, 160, 160}}},
      {"explosion", 1, {{0, 0, 8, 120, 120}}},
      {"back", 49, {{0, 48, 1, 80, 80}}},
      {"back2", 50, {{0, 49, 1, 80, 80}}},
      {"menu",
       58,
       Join({{{0, 0, 8, 60, 40}, {2, 2, 1, 360, 130}, {3, 3, 1, 80, 80}, {5, 6, 1, 80, 150}, {7, 7, 1, 400, 60},
              {34, 47, 1, 200, 45}, {52, 53, 1, 200, 45}},
             Each({48, 49, 51}, 80, 80), Each({54, 56, 57}, 150, 50)})},
      {"store",
       119,
       Join({// the row pictures of every row and level, and the cap picture
             Each({37, 30, 23, 14, 40, 49, 39, 11, 47, 29, 34, 13, 38, 32, 25, 17, 43, 86, 24, 15, 45, 33, 26, 18, 42,
                   28, 21, 12, 41, 10, 44, 31, 35, 36, 90, 91, 92, 85, 46, 84, 19, 48, 27, 113, 114, 115, 116, 95, 96,
                   20},
                  220, 28),
             Each({6, 60, 61, 62, 80, 118}, 80, 80),
             Each({67, 68, 69, 70, 71, 73, 75, 76, 77, 79, 81, 82, 83, 93, 117}, 160, 40),
             {{54, 54, 1, 220, 280},
              {57, 58, 1, 540, 55},
              {78, 78, 1, 240, 45},
              {87, 87, 1, 240, 45},
              {94, 94, 1, 160, 80},
              {97, 98, 8, 200, 60},
              {99, 99, 1, 200, 100},
              {100, 110, 1, 200, 80}}})},
      {"front", 19, {{0, 18, 1, 80, 80}}},
      {"monsterx", 40, {{0, 0, 1, 80, 160}, {1, 8, 1, 80, 80}, {10, 10, 1, 80, 160}, {11, 39, 1, 80, 80}}},
      {"laser",
       15,
       {{0, 4, 4, 20, 20},
        {5, 5, 4, 16, 24},
        {6, 6, 4, 10, 370},
        {7, 7, 4, 20, 20},
        {8, 9, 4, 12, 12},
        {10, 10, 4, 14, 14},
        {11, 11, 4, 16, 16},
        {12, 12, 4, 12, 20},
        {13, 13, 4, 14, 24},
        {14, 14, 8, 24, 24}}},
      {"satelite", 3, {{0, 2, 8, 36, 20}}},
      {"gwater", 1, {{0, 0, 8, 80, 80}}},
  };
  return rows;
}

void PrintTo(const ListRow& row, std::ostream* os) { *os << row.name; }

platform::TDXImageList Load(const std::string& name) {
  platform::TDXImageList list(name);
  list.LoadListFile((test::GeneratedData() / "grafik" / (name + ".dxg")).string());
  return list;
}

}  // namespace

class PictureCatalogue : public ::testing::TestWithParam<ListRow> {};

TEST_P(PictureCatalogue, HoldsTheItemsAndCellsTheGameDraws) {
  const ListRow& row = GetParam();
  const platform::TDXImageList list = Load(row.name);
  EXPECT_GE(list.Items.Count(), row.count) << "items in " << row.name << ".dxg";
  for (const Items& r : row.drawn) {
    for (int i = r.first; i <= r.last && i < list.Items.Count(); ++i) {
      const auto& it = list.Items[i];
      EXPECT_GE(it.PatternCount(), r.cells) << row.name << " item " << i << ": cells";
      EXPECT_EQ(it.CellWidth(), r.w) << row.name << " item " << i << ": cell width";
      EXPECT_EQ(it.CellHeight(), r.h) << row.name << " item " << i << ": cell height";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Lists, PictureCatalogue, ::testing::ValuesIn(Catalogue()),
                         [](const ::testing::TestParamInfo<ListRow>& info) { return std::string(info.param.name); });

TEST(PictureCatalogueLists, TheTableNamesEveryListTheGameLoads) {
  std::set<std::string> names;
  for (const ListRow& row : Catalogue()) names.insert(row.name);
  EXPECT_EQ(names.size(), Catalogue().size());
  for (const TImageListSlot& slot : ImageListSlots()) EXPECT_TRUE(names.count(slot.name)) << slot.name;
}

// The star rules fix no size, only bounds: small stars stay on layer 0 and fall fast, large
// objects go above them and drift, and every star fits across the screen.
TEST(PictureCatalogueLists, StarsKeepWithinTheirSizeRules) {
  const platform::TDXImageList list = Load("star");
  ASSERT_GE(list.Items.Count(), 17);
  for (int i = 0; i <= 16; ++i) {
    const auto& it = list.Items[i];
    EXPECT_GE(it.PatternCount(), 1) << i;
    if (i <= 4) {
      EXPECT_LE(it.CellHeight(), 6) << i;
      EXPECT_LT(it.CellWidth(), 30) << i;
    } else {
      EXPECT_GT(it.CellHeight(), 6) << i;
      EXPECT_GE(it.CellWidth(), 30) << i;
      EXPECT_LE(it.CellWidth(), 798) << i;
    }
  }
}
