// The entry of each data-step program: assetgen writes the pictures, sounds, textures, missions
// and the starting high-score table, musicgen the music; together they write the data tree the
// game reads. Every byte comes from this code; the same run writes the same bytes.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "generator.h"

namespace assetgen {
std::vector<Generator>& Registry() {
  static std::vector<Generator> registry;
  return registry;
}
}  // namespace assetgen

int main(int argc, char** argv) {
  const bool valid_args = argc == 2 || (argc == 4 && std::strcmp(argv[2], "--only") == 0);
  if (!valid_args) {
    std::fprintf(stderr, "usage: %s OUTPUT_DIR [--only NAME[,NAME...]]\n", argv[0]);
    return 2;
  }
  assetgen::Output out{argv[1]};
  if (out.root.empty() || out.root.back() != '/') out.root += '/';
  std::string only;
  if (argc == 4) only = "," + std::string(argv[3]) + ",";

  auto gens = assetgen::Registry();
  // Registration order follows link order; sort so runs are reproducible and readable.
  std::sort(gens.begin(), gens.end(), [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
  // A name that matches no generator is a typo: say so rather than write nothing.
  for (size_t start = 1; start < only.size(); start = only.find(',', start) + 1) {
    const std::string name = only.substr(start, only.find(',', start) - start);
    const bool known = std::any_of(gens.begin(), gens.end(), [&](const auto& g) { return name == g.name; });
    if (!known) {
      std::fprintf(stderr, "%s: no generator named \"%s\"\n", argv[0], name.c_str());
      return 2;
    }
  }
  try {
    for (const auto& g : gens) {
      if (!only.empty() && only.find("," + std::string(g.name) + ",") == std::string::npos) continue;
      g.run(out);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
