// The additive effect device: textured squares added onto the back buffer (source one,
// destination one, saturating per channel), and the textures it draws, read from .agf files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class TDXDraw;

class TAGFImage {
 public:
  // Reads an .agf file; 0 on success, a negative code otherwise (-1 missing or unreadable,
  // -2 corrupt). A failed load leaves the texture empty.
  int LoadAgf(const std::string& file_name);
  bool Empty() const { return pattern_count_ == 0; }
  int PatternWidth() const { return size_; }
  int PatternHeight() const { return size_; }
  int PatternCount() const { return pattern_count_; }

  // One row of a pattern, kept planar for the blender: the channels of the pixels from `first`
  // to `last` (exclusive), outside of which the row is black.
  struct Row {
    uint16_t first, last;
    const uint8_t *r, *g, *b;  // indexed by x from 0
  };
  // Row y of pattern n (n clamped into range).
  Row PatternRow(int n, int y) const;

 private:
  int size_ = 0;
  int pattern_count_ = 0;
  std::vector<uint8_t> planes_;  // per pattern and row: size R, then size G, then size B
  std::vector<uint16_t> spans_;  // per pattern and row: first, last
};

class TPowerGraph {
 public:
  explicit TPowerGraph(TDXDraw* draw);
  void SetLinearFilter(bool on) { linear_filter_ = on; }
  bool LinearFilter() const { return linear_filter_; }
  void BeginScene() { in_scene_ = true; }
  void EndScene() { in_scene_ = false; }
  // One square of the pattern's size with its top-left at (x, y), added onto the back buffer.
  // A pattern below 0 draws pattern 0, one past the last draws the last; an empty texture
  // draws nothing.
  void RenderAdditive(const TAGFImage& image, int x, int y, int pattern);

 private:
  TDXDraw* draw_;
  bool linear_filter_ = true;  // the device starts with linear filtering
  bool in_scene_ = false;
};

}  // namespace platform
