// The row work that picture copies and fills are made of, in sets of kernels: a plain one that
// states the rules pixel by pixel, and SIMD ones (SSE2 always on x86-64, AVX2 where the processor
// has it) chosen once at start. The plain set is the reference the tests hold every other set to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// How one row of a cell draws within the box around the cell's drawn pixels: not at all, every
// pixel of the box's columns, or some of them (the others are key-coloured).
enum TRowKind : uint8_t { kRowEmpty, kRowFull, kRowMixed };

// The box around the drawn pixels of a cell, in cell coordinates, right and bottom exclusive;
// empty when the cell draws nothing.
struct TCellShape {
  uint16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One cell drawn onto a surface, clipped to columns x_lo .. x_hi - 1 and rows y_lo .. y_hi - 1 of
// the cell. src points at cell pixel (x_lo, y_lo), dst at the surface pixel it goes to.
struct TCellDraw {
  const uint16_t* src;
  ptrdiff_t src_pitch;  // pixels per row
  uint16_t* dst;
  ptrdiff_t dst_pitch;
  int x_lo, x_hi, y_lo, y_hi;
  // What the kernels may use to skip work: the cell's shape and the kinds of its rows (indexed
  // by cell row). The plain kernel tests every pixel instead.
  TCellShape shape;
  const TRowKind* kinds;
  bool transparent;  // pixels equal to key are left out
  uint16_t key;
};

struct TPixelKernels {
  const char* name;
  void (*draw_cell)(const TCellDraw& c);
  // Sets n pixels to colour.
  void (*fill)(uint16_t* dst, size_t n, uint16_t colour);
};

// The kernels in use: the fastest set the processor runs.
const TPixelKernels& ActiveKernels();
// Every set this processor can run, the plain reference first.
std::vector<const TPixelKernels*> RunnableKernels();
// For tests and benchmarks: makes k the set in use.
void UseKernels(const TPixelKernels& k);

}  // namespace platform
