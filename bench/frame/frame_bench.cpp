// The cost of one effects pass over 300 particles of a busy fight, as a share of the 18 ms tick.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "platform/agf_format.h"
#include "platform/binary_io.h"
#include "platform/display.h"
#include "platform/headless_host.h"
#include "platform/power_graph.h"
#include "platform/random.h"
#include "platform/sprite_engine.h"

namespace {

// Time per iteration as a percentage of the 18 ms tick: with these flags the counter shows
// elapsed / (v x iterations), so v is 18 ms / 100.
void ReportShareOfTick(benchmark::State& state) {
  state.counters["tick_%"] = benchmark::Counter(
      0.018 / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

platform::TAGFImage GlowTexture(int size, int patterns) {
  platform::agf::TextureData tex;
  tex.pattern_size = static_cast<uint32_t>(size);
  tex.pattern_count = static_cast<uint32_t>(patterns);
  tex.rgb.resize(size_t(size) * size * 3 * patterns);
  for (int p = 0; p < patterns; ++p)
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const double d = std::hypot(x - size / 2.0, y - size / 2.0) / (size / 2.0);
        const uint8_t v = d < 1 ? static_cast<uint8_t>((1 - d) * 120) : 0;
        uint8_t* px = &tex.rgb[((size_t(p) * size + y) * size + x) * 3];
        px[0] = v;
        px[1] = v / 2;
        px[2] = v / 3;
      }
  const std::string path = "/tmp/dravost-bench-" + std::to_string(size) + ".agf";
  platform::WriteWholeFile(path, platform::agf::Encode(tex));
  platform::TAGFImage img;
  img.LoadAgf(path);
  return img;
}

void BM_ParticlesFrame(benchmark::State& state) {
  platform::THeadlessHost host;
  platform::SetCurrentHost(&host);
  platform::TDXDraw draw;
  draw.InitializeDisplay();
  platform::TPowerGraph pg(&draw);
  power_graph = &pg;
  for (int k = 0; k < kTextureSlots; ++k) {
    const int size = k == 0 ? 32 : k <= 5 ? 64 : k == 6 ? 128 : k == 7 ? 256 : k >= 39 ? 16 : 128;
    if (TextureFileOf(k)) agf_images[size_t(k)] = std::make_unique<platform::TAGFImage>(GlowTexture(size, k >= 12 && k <= 35 ? 1 : 8));
  }
  // A busy fight, kept at 300 particles by topping up every frame: 40 % smoke, 45 % 64-pixel
  // glows, 5 % 128-pixel glows and 10 % weather.
  const uint8_t kinds[20] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 1, 2, 3, 4, 6, 12, 28};
  TParticleEngine engine;
  auto top_up = [&] {
    while (engine.Count() < 300) {
      const uint8_t k = kinds[platform::RandomBelow(20)];
      engine.emit(k, platform::RandomBelow(700), platform::RandomBelow(500), 0, 1);
    }
  };
  for (auto _ : state) {
    state.PauseTiming();
    top_up();
    state.ResumeTiming();
    pg.BeginScene();
    engine.update_all();
    engine.draw_all();
    pg.EndScene();
  }
  ReportShareOfTick(state);
  power_graph = nullptr;
  for (auto& t : agf_images) t.reset();
  platform::SetCurrentHost(nullptr);
}
BENCHMARK(BM_ParticlesFrame);

}  // namespace

BENCHMARK_MAIN();
