// Writes the seed corpus of every fuzz target from the generated data tree: small valid inputs
// that reach deep into each reader, from which the fuzzer mutates.
//   make_seeds <data tree> <output folder>   makes <output folder>/<target>/...
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/dxg_format.h"
#include "platform/dxw_format.h"
#include "screens/continue_code.h"

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Write(const fs::path& p, const Bytes& b) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

void Write(const fs::path& p, const std::string& s) { Write(p, Bytes(s.begin(), s.end())); }

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& b : parts) out.insert(out.end(), b.begin(), b.end());
  return out;
}

// Picture lists: every item of every list as a list of its own, but only small ones: a seed
// the fuzzer cannot mutate quickly helps nobody.
void PictureSeeds(const fs::path& data, const fs::path& out) {
  for (const auto& e : fs::directory_iterator(data / "grafik")) {
    if (e.path().extension() != ".dxg") continue;
    const auto items = platform::dxg::Decode(Read(e.path()), e.path().string());
    for (size_t i = 0; i < items.size(); ++i) {
      const Bytes one = platform::dxg::Encode({items[i]});
      if (one.size() <= 16384)
        Write(out / "dxg" / (e.path().stem().string() + "-" + std::to_string(i)), one);
    }
  }
}

void SoundSeeds(const fs::path& data, const fs::path& out) {
  const auto waves = platform::dxw::Decode(Read(data / "sound/dxwave.dxw"), "dxwave.dxw");
  for (size_t i = 0; i < waves.size(); ++i) {
    const Bytes one = platform::dxw::Encode({waves[i]});
    if (one.size() <= 16384) Write(out / "dxw" / ("dxwave-" + std::to_string(i)), one);
  }
}

void TextureSeeds(const fs::path& data, const fs::path& out) {
  for (const auto& e : fs::directory_iterator(data / "grafik")) {
    if (e.path().extension() != ".agf" || fs::file_size(e.path()) > 16384) continue;
    Write(out / "agf" / e.path().stem(), Read(e.path()));
  }
}

// A mission of each area with its level files, starting where its first entries fire.
void LevelSeeds(const fs::path& data, const fs::path& out) {
  for (int mission = 1; mission <= 10; ++mission) {
    for (int space = 0; space <= 1; ++space) {
      const std::string name = (space ? "space_monster" : "earth_monster") + std::to_string(mission) + ".lev";
      const int earth = space ? 0 : mission;
      const Bytes spawn = Read(data / "level" / name);
      const Bytes back = Read(data / "level" / ("back" + std::to_string(earth % 2) + ".lev"));
      const Bytes front = Read(data / "level" / ("front" + std::to_string(earth % 3) + ".lev"));
      // Flags: the area, two players on odd missions, effects on, fire held; the scroll start
      // (stored halved) at the level's start, or shortly before the boss comes in at 0; some
      // equipment.
      const int scroll = (mission % 2 ? 19200 : 100) / 2;
      const Bytes header = {uint8_t(space | (mission % 2) << 1 | 1 << 2 | 1 << 7), uint8_t(mission - 1),
                            uint8_t(scroll & 255), uint8_t(scroll >> 8), uint8_t(0x55 * (mission % 3)),
                            uint8_t(0x11 * (mission % 4)), uint8_t(0xE4), uint8_t(40), 0};
      Write(out / "level" / name, Concat({header, spawn, back, front}));
    }
  }
}

void ScoreSeeds(const fs::path& data, const fs::path& out) {
  const Bytes hsc = Read(data / "Dravost.HSC");
  for (int32_t score : {0, 1500, 100000, -1}) {
    Bytes header(28, 0);
    for (int k = 0; k < 4; ++k) header[size_t(k)] = uint8_t(uint32_t(score) >> (8 * k));
    const std::string name = "pilot";
    std::copy(name.begin(), name.end(), header.begin() + 4);
    header[25] = 3;
    header[26] = 2;
    Write(out / "scores" / ("score-" + std::to_string(score)), Concat({header, hsc}));
  }
}

void SettingsSeeds(const fs::path& out) {
  Write(out / "settings" / "empty", std::string());
  Write(out / "settings" / "defaults",
        "[DRAVOST]\nDriver=0\nUse3d=1\nDetail=2\nShowFps=0\nFullscreen=0\nMusic=1\ndo3d=1\n"
        "dosystemmemory=1\nvblank=1\ndx7mode=1\nretainedmode=1\nzbuffer=1\nbitcount=16\n\n"
        "[USER INPUT]\nUP1=38\nDOWN1=40\nLEFT1=37\nRIGHT1=39\nFIRE11=32\nFIRE12=32\nSHIELD1=48\n"
        "UP2=87\nDOWN2=83\nLEFT2=65\nRIGHT2=68\nFIRE21=17\nFIRE22=17\nSHIELD2=16\nPAUSE=19\nQUIT=27\n");
  Write(out / "settings" / "windows-rules",
        "\xEF\xBB\xBF; a comment\r\n[ dravost ]\r\n  Detail = 0x1\r\nMusic=\"0\" ; quiet\r\nbitcount=$20\r\n"
        "[USER INPUT]\r\nQUIT=-1\r\nPAUSE=256\r\n");
}

// The keys of a code typed on the code screen, each held long enough for the typing rhythm.
Bytes Typed(const std::string& code) {
  const std::string keys = "_0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  Bytes out;
  for (char c : code) out.push_back(uint8_t(keys.find(char(std::toupper(c))) + 42 * 4));
  out.push_back(uint8_t(37 + 42 * 4));  // Enter
  return out;
}

void CodeSeeds(const fs::path& out) {
  // Valid codes of a few games, one with a wrong token, and an Escape after three characters.
  for (auto [two, s, e, r] : {std::array{0, 1, 0, 0}, {1, 4, 3, 2}, {0, 10, 10, 6}, {1, 10, 0, 5}}) {
    auto area = [](int n) { return n == 10 ? std::string("a") : std::to_string(n); };
    const std::string code = std::to_string(two) + std::string(code_tokens[size_t(s + e + r)]) + area(s) + area(e) +
                             std::to_string(r);
    Write(out / "code" / code, Typed(code));
  }
  Write(out / "code" / "wrong-token", Typed("0zz100"));
  Bytes escape = Typed("0mk");
  escape.back() = 41 + 42 * 4;
  Write(out / "code" / "escape", escape);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data tree> <output folder>\n", argv[0]);
    return 2;
  }
  const fs::path data = argv[1], out = argv[2];
  try {
    PictureSeeds(data, out);
    SoundSeeds(data, out);
    TextureSeeds(data, out);
    LevelSeeds(data, out);
    ScoreSeeds(data, out);
    SettingsSeeds(out);
    CodeSeeds(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_seeds: %s\n", e.what());
    return 1;
  }
  return 0;
}
