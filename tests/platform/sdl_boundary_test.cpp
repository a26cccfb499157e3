// SDL stays inside src/platform/: the game, the tools and the library never name it, so the game
// runs on the headless host unchanged and a new host is one folder's work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(SdlBoundary, NoFileOutsideThePlatformLayerIncludesSdl) {
  const fs::path root(DRAVOST_SOURCE_DIR);
  // "#include <SDL...>" or "#include <SDL2/SDL...>", in either quote style, spaces allowed.
  auto includes_sdl = [](std::string line) {
    line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }), line.end());
    for (const char* p : {"#include<SDL", "#include\"SDL", "#include<SDL2/SDL", "#include\"SDL2/SDL"})
      if (line.rfind(p, 0) == 0) return true;
    return false;
  };
  std::vector<std::string> offenders;
  for (const char* top : {"src", "tools", "lib"}) {
    for (const auto& e : fs::recursive_directory_iterator(root / top)) {
      if (!e.is_regular_file()) continue;
      const std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && ext != ".c") continue;
      const std::string rel = fs::relative(e.path(), root).string();
      if (rel.rfind("src/platform/", 0) == 0) continue;
      std::ifstream in(e.path());
      std::string line;
      while (std::getline(in, line))
        if (includes_sdl(line)) offenders.push_back(rel + ": " + line);
    }
  }
  EXPECT_TRUE(offenders.empty()) << [&] {
    std::string s;
    for (auto& o : offenders) s += o + "\n";
    return s;
  }();
}
