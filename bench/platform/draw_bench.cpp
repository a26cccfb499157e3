// Drawing speed of the back buffer, each beside a reference doing the same work in the same run:
// a full screen of colour-keyed 80 x 80 cells drawn with our DrawPattern, with SDL_BlitSurface
// (colour key, RLE) and with a plain AVX2 masked copy of the same rows; the same screen of opaque
// cells beside a memcpy of their rows; FillSurface in black and in a colour of two different
// bytes beside a memset of the buffer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/display.h"
#include "platform/headless_host.h"
#include "platform/picture_list.h"
#include "platform/power_graph.h"
#include "platform/surface.h"

namespace {

constexpr int kCell = 80;

// A sprite-like cell: a ring and a filled core, about half of it key colour.
std::vector<uint16_t> CellPixels() {
  std::vector<uint16_t> px(kCell * kCell, 0);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double d = std::hypot(x - 39.5, y - 39.5);
      if (d < 16 || (d > 26 && d < 36)) px[size_t(y) * kCell + x] = static_cast<uint16_t>(0x8410 + x + y);
    }
  return px;
}

// An opaque cell: a gradient with no key colour in it.
std::vector<uint16_t> OpaquePixels() {
  std::vector<uint16_t> px(kCell * kCell);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) px[size_t(y) * kCell + x] = static_cast<uint16_t>(0x0841 * (x % 31) + y + 1);
  return px;
}

// The scene: 10 x 8 cells at offsets that leave the top row clipped by the screen edge.
template <class Draw>
void Scene(Draw&& draw) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 10; ++c) draw(c * kCell, r * kCell - 20);
}

// The references' part of a scene cell: its rows that lie on the 800 x 600 screen.
template <class Row>
void VisibleRows(int x, int y, Row&& row) {
  for (int cy = std::max(0, -y); cy < kCell && y + cy < 600; ++cy) row(cy, size_t(y + cy) * 800 + size_t(x));
}

void DrawScene(benchmark::State& state, const std::vector<uint16_t>& px, bool transparent) {
  const platform::TPictureCollectionItem item(kCell, kCell, kCell, kCell, transparent, 0, px);
  platform::TDirectDrawSurface screen(800, 600);
  for (auto _ : state) {
    Scene([&](int x, int y) { item.DrawPattern(screen, x, y, 0); });
    benchmark::DoNotOptimize(screen.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 80);
}

void BM_DrawPattern(benchmark::State& state) { DrawScene(state, CellPixels(), true); }
BENCHMARK(BM_DrawPattern);

// Every row of every cell blended by its key, 16 pixels at a time, with nothing skipped (plain
// loops: a lambda would not inherit the function's target).
__attribute__((target("avx2"))) void MaskedCopyScene(const uint16_t* cell, uint16_t* screen) {
  const __m256i key = _mm256_setzero_si256();
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 10; ++c) {
      const int x = c * kCell, y = r * kCell - 20;
      for (int cy = std::max(0, -y); cy < kCell && y + cy < 600; ++cy)
        for (int i = 0; i < kCell; i += 16) {
          const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(cell + cy * kCell + i));
          __m256i* d = reinterpret_cast<__m256i*>(screen + size_t(y + cy) * 800 + size_t(x) + i);
          _mm256_storeu_si256(d, _mm256_blendv_epi8(s, _mm256_loadu_si256(d), _mm256_cmpeq_epi16(s, key)));
        }
    }
}

// The references read the item's own pixels and write the same kind of surface, so that they meet
// the same memory layout as DrawPattern does.
void BM_Avx2MaskedCopy(benchmark::State& state) {
  if (!__builtin_cpu_supports("avx2")) return state.SkipWithError("no AVX2 on this processor");
  const platform::TPictureCollectionItem item(kCell, kCell, kCell, kCell, true, 0, CellPixels());
  platform::TDirectDrawSurface screen(800, 600);
  for (auto _ : state) {
    MaskedCopyScene(item.PatternSurface(0).pixels, screen.Pixels());
    benchmark::DoNotOptimize(screen.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_Avx2MaskedCopy);

void BM_DrawPatternOpaque(benchmark::State& state) { DrawScene(state, OpaquePixels(), false); }
BENCHMARK(BM_DrawPatternOpaque);

void BM_MemcpyRows(benchmark::State& state) {
  const platform::TPictureCollectionItem item(kCell, kCell, kCell, kCell, false, 0, OpaquePixels());
  const uint16_t* px = item.PatternSurface(0).pixels;
  platform::TDirectDrawSurface screen(800, 600);
  for (auto _ : state) {
    Scene([&](int x, int y) {
      VisibleRows(x, y, [&](int cy, size_t at) { std::memcpy(screen.Pixels() + at, px + cy * kCell, kCell * 2); });
    });
    benchmark::DoNotOptimize(screen.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_MemcpyRows);

void BM_SdlBlitSurfaceRle(benchmark::State& state) {
  std::vector<uint16_t> px = CellPixels();
  SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), kCell, kCell, 16, kCell * 2, SDL_PIXELFORMAT_RGB565);
  SDL_SetColorKey(cell, SDL_TRUE, 0);
  SDL_SetSurfaceRLE(cell, 1);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  for (auto _ : state) {
    Scene([&](int x, int y) {
      SDL_Rect dst{x, y, kCell, kCell};
      SDL_BlitSurface(cell, nullptr, screen, &dst);
    });
    benchmark::DoNotOptimize(screen->pixels);
  }
  state.SetItemsProcessed(state.iterations() * 80);
  SDL_FreeSurface(screen);
  SDL_FreeSurface(cell);
}
BENCHMARK(BM_SdlBlitSurfaceRle);

void BM_FillSurface(benchmark::State& state) {
  const auto colour = static_cast<uint16_t>(state.range(0));
  platform::TDirectDrawSurface screen(800, 600);
  for (auto _ : state) {
    screen.FillSurface(colour);
    benchmark::DoNotOptimize(screen.Pixels());
  }
}
BENCHMARK(BM_FillSurface)->Arg(0)->Arg(0x1234);

void BM_Memset(benchmark::State& state) {
  std::vector<uint16_t> buf(800 * 600);
  for (auto _ : state) {
    std::memset(buf.data(), 0, buf.size() * 2);
    benchmark::DoNotOptimize(buf.data());
  }
}
BENCHMARK(BM_Memset);

// The additive blender: one 64-pixel glow (a soft disc) added 300 times over the screen.
void BM_RenderAdditive64(benchmark::State& state) {
  platform::THeadlessHost host;
  platform::SetCurrentHost(&host);
  platform::TDXDraw draw;
  draw.InitializeDisplay();
  platform::TPowerGraph pg(&draw);
  platform::agf::TextureData tex;
  tex.pattern_size = 64;
  tex.pattern_count = 1;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double d = std::hypot(x - 32.0, y - 32.0) / 32.0;
      const uint8_t v = d < 1 ? static_cast<uint8_t>((1 - d) * 120) : 0;
      tex.rgb.insert(tex.rgb.end(), {v, static_cast<uint8_t>(v / 2), static_cast<uint8_t>(v / 3)});
    }
  const std::string path = "/tmp/dravost-bench-glow64.agf";
  platform::WriteWholeFile(path, platform::agf::Encode(tex));
  platform::TAGFImage img;
  img.LoadAgf(path);
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i) pg.RenderAdditive(img, (i * 37) % 736, (i * 53) % 536, 0);
  }
  state.SetItemsProcessed(state.iterations() * 300 * 64 * 64);
  platform::SetCurrentHost(nullptr);
}
BENCHMARK(BM_RenderAdditive64);

}  // namespace

BENCHMARK_MAIN();
