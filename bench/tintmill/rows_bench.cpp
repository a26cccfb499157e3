// Each iteration converts one 800 x 600 frame row by row; the counter px/ns is pixels
// converted per nanosecond of wall time over all iterations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "tintmill.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr std::int64_t kFramePixels = std::int64_t{kWidth} * kHeight;

std::vector<std::uint8_t> random_frame(int pixel_bytes, unsigned seed) {
  std::vector<std::uint8_t> frame(kFramePixels * pixel_bytes);
  std::mt19937 random(seed);
  for (auto& byte : frame) byte = static_cast<std::uint8_t>(random());
  return frame;
}

using Clock = std::chrono::steady_clock;

// Timed here rather than as a rate counter, which the framework can only show per second.
void report(benchmark::State& state, Clock::time_point start) {
  const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
  state.counters["px/ns"] =
      static_cast<double>(state.iterations() * kFramePixels) / elapsed.count();
}

using RowFn = void (*)(const void*, void*, std::int32_t);
using AlphaRowFn = void (*)(const void*, const void*, void*, std::int32_t);

void BM_Row(benchmark::State& state, RowFn row, int src_bytes, int dst_bytes) {
  const auto src = random_frame(src_bytes, 1);
  std::vector<std::uint8_t> dst(kFramePixels * dst_bytes);
  const auto start = Clock::now();
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y)
      row(src.data() + y * kWidth * src_bytes, dst.data() + y * kWidth * dst_bytes, kWidth);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  report(state, start);
}

void BM_AlphaRow(benchmark::State& state, AlphaRowFn row, int dst_bytes) {
  const auto src = random_frame(4, 1);
  const auto alpha = random_frame(4, 2);
  std::vector<std::uint8_t> dst(kFramePixels * dst_bytes);
  const auto start = Clock::now();
  for (auto _ : state) {
    for (int y = 0; y < kHeight; ++y)
      row(src.data() + y * kWidth * 4, alpha.data() + y * kWidth * 4,
          dst.data() + y * kWidth * dst_bytes, kWidth);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  report(state, start);
}

BENCHMARK_CAPTURE(BM_Row, Line15to24, tm_Line15to24, 2, 4);
BENCHMARK_CAPTURE(BM_Row, Line24to15, tm_Line24to15, 4, 2);
BENCHMARK_CAPTURE(BM_Row, Line16to24, tm_Line16to24, 2, 4);
BENCHMARK_CAPTURE(BM_Row, Line24to16, tm_Line24to16, 4, 2);
BENCHMARK_CAPTURE(BM_Row, Line12to24, tm_Line12to24, 2, 4);
BENCHMARK_CAPTURE(BM_Row, Line24to12, tm_Line24to12, 4, 2);
BENCHMARK_CAPTURE(BM_Row, Line8to24, tm_Line8to24, 1, 4);
BENCHMARK_CAPTURE(BM_Row, Line24to8, tm_Line24to8, 4, 1);
BENCHMARK_CAPTURE(BM_Row, Line24to24, tm_Line24to24, 4, 4);
BENCHMARK_CAPTURE(BM_AlphaRow, LineAlpha24to15, tm_LineAlpha24to15, 2);
BENCHMARK_CAPTURE(BM_AlphaRow, LineAlpha24to12, tm_LineAlpha24to12, 2);
BENCHMARK_CAPTURE(BM_AlphaRow, LineAlpha24to8, tm_LineAlpha24to8, 2);
BENCHMARK_CAPTURE(BM_AlphaRow, LineAlpha24to24, tm_LineAlpha24to24, 4);

}  // namespace

BENCHMARK_MAIN();
