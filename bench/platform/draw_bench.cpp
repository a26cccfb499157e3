// Drawing speed of the back buffer: a full screen of colour-keyed 80 x 80 cells drawn with our
// DrawPattern, and the same scene with SDL_BlitSurface (colour key, RLE) for comparison; and
// FillSurface against a plain memset of the buffer.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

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

// The scene: 10 x 8 cells at offsets that leave the bottom row clipped by the screen edge.
template <class Draw>
void Scene(Draw&& draw) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 10; ++c) draw(c * kCell, r * kCell - 20);
}

void BM_DrawPattern(benchmark::State& state) {
  const platform::TPictureCollectionItem item(kCell, kCell, kCell, kCell, true, 0, CellPixels());
  platform::TDirectDrawSurface screen(800, 600);
  for (auto _ : state) {
    Scene([&](int x, int y) { item.DrawPattern(screen, x, y, 0); });
    benchmark::DoNotOptimize(screen.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_DrawPattern);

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
  platform::TDirectDrawSurface screen(800, 600);
  for (auto _ : state) {
    screen.FillSurface(0);
    benchmark::DoNotOptimize(screen.Pixels());
  }
}
BENCHMARK(BM_FillSurface);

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
