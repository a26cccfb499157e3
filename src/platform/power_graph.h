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
  // The pattern's pixels, 3 bytes (R, G, B) each; n is clamped into range.
  const uint8_t* Pattern(int n) const;

 private:
  int size_ = 0;
  int pattern_count_ = 0;
  std::vector<uint8_t> rgb_;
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
