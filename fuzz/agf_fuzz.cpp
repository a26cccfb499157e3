// The texture reader: a texture file loaded as the effect device loads one, then its patterns
// added onto the back buffer at positions that clip at every edge, with out-of-range numbers.
#include <cstdlib>

#include "fuzz_display.h"
#include "fuzz_entry.h"
#include "fuzz_files.h"
#include "platform/power_graph.h"

using namespace platform;

int fuzz::OneInput(const uint8_t* data, size_t size) {
  static const std::string path = (fuzz::ScratchDir() / "texture.agf").string();
  static TPowerGraph graph(&fuzz::Display());
  fuzz::WriteBytes(path, data, size);
  TAGFImage image;
  const int rc = image.LoadAgf(path);
  if (rc != 0) {
    if (!image.Empty() || rc > 0) std::abort();  // a failed load leaves the texture empty
    return 0;
  }
  const int n = image.PatternCount(), s = image.PatternWidth();
  if (n < 1 || s < 1) std::abort();
  graph.BeginScene();
  for (int p : {-1, 0, n / 2, n - 1, n})
    for (auto [x, y] : {std::pair{0, 0}, {-s + 1, -s + 1}, {799, 599}, {-s, 300}, {400 - s / 2, 300 - s / 2}})
      graph.RenderAdditive(image, x, y, p);
  graph.EndScene();
  return 0;
}
