// The 16-bit (RGB565) surfaces everything is drawn on, and the drawing operations that work on
// them directly: fills and the scaled copy. Picture cells are drawn by their items (picture_list.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// A rectangle with exclusive right and bottom edges.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

inline TRect Bounds(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

// A read-only window onto pixels that belong to someone else (a surface or a picture cell).
struct TSurfaceView {
  const uint16_t* pixels = nullptr;
  int pitch = 0;  // pixels per row
  int width = 0, height = 0;
  uint16_t At(int x, int y) const { return pixels[y * pitch + x]; }
};

// What the game calls the canvas of a surface: it is only ever released before presenting.
struct TCanvas {
  void Release() {}
};

class TDirectDrawSurface {
 public:
  TDirectDrawSurface(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  uint16_t* Pixels() { return pixels_.data(); }
  const uint16_t* Pixels() const { return pixels_.data(); }
  uint16_t At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
  TSurfaceView View() const { return {pixels_.data(), width_, width_, height_}; }
  TRect ClientRect() const { return {0, 0, width_, height_}; }

  void FillSurface(uint16_t colour);
  // Fills the part of rect that lies on the surface.
  void FillRectangle(const TRect& rect, uint16_t colour);
  // Copies src_rect of src into dest_rect of this surface, scaled by nearest neighbour, no colour
  // key; both rectangles are clipped against their surfaces with the scale kept.
  void BlitScaled(const TRect& dest_rect, const TSurfaceView& src, const TRect& src_rect);

  TCanvas& Canvas() { return canvas_; }
  void ReleaseCanvas() { canvas_.Release(); }

 private:
  int width_, height_;
  std::vector<uint16_t> pixels_;
  TCanvas canvas_;
};

}  // namespace platform
