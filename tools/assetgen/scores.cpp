// The starting high-score table: 20 entries of 28 bytes, best first. It is written only where
// there is none yet: the game saves the players' scores into the same file, and a rebuild must
// not replace them.
#include <cstring>
#include <filesystem>
#include <string>

#include "assetgen.h"
#include "platform/binary_io.h"

namespace assetgen {
namespace {

struct Entry {
  const char* name;
  int score;
  int difficulty;
  int levels;
};

// Invented pilots; scores fall from 50000 to 1000 since nothing sorts the table.
constexpr Entry kEntries[20] = {
    {"vesna kral", 50000, 2, 20}, {"orin tal", 45000, 2, 18},   {"mira solberg", 40000, 1, 17},
    {"dak", 36000, 2, 15},        {"ilse brandt", 32000, 1, 14}, {"tomas rey", 28000, 1, 13},
    {"kasimir", 25000, 0, 12},    {"juna ovari", 22000, 1, 11},  {"petr hale", 19000, 0, 10},
    {"sabine", 16500, 0, 9},      {"nox", 14000, 1, 8},          {"elan moro", 12000, 0, 7},
    {"rika", 10000, 0, 6},        {"gustav lind", 8500, 0, 5},   {"ada", 7000, 0, 5},
    {"bram", 5500, 0, 4},         {"lio", 4000, 0, 3},           {"zora", 3000, 0, 2},
    {"fenn", 2000, 0, 2},         {"cadet", 1000, 0, 1},
};

void MakeScores(const Output& out) {
  const std::string path = out.root + "Dravost.HSC";
  // Any entry of that name counts, a broken link too: it is the player's to mend.
  if (std::filesystem::exists(std::filesystem::symlink_status(path))) return;
  platform::ByteWriter w;
  for (const Entry& e : kEntries) {
    w.U32(static_cast<uint32_t>(e.score));
    char name[20] = {};
    std::memcpy(name, e.name, std::strlen(e.name));
    w.Bytes(name, sizeof name);
    w.U8(static_cast<uint8_t>(e.difficulty));
    w.U8(static_cast<uint8_t>(e.levels));
    w.U8(0);
    w.U8(0);
  }
  std::filesystem::create_directories(out.root);
  platform::WriteWholeFile(path, w.Buffer());
}

}  // namespace

REGISTER_GENERATOR("scores", MakeScores);

}  // namespace assetgen
