// Each iteration converts one 800 x 600 frame row by row and then copies a frame of 32-bit
// pixels row by row with memcpy, the reference, timed apart in the same loop so that both see
// the same machine load. Bandwidth counts the bytes read and written: a row function reads its
// source (and alpha) pixels and writes its destination pixels, memcpy reads and writes its
// bytes once each.
//   px/ns      pixels converted per nanosecond
//   B/ns       the row function's bandwidth
//   memcpy     memcpy's bandwidth in the same run
//   of_memcpy  the ratio of the two
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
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
using Nanoseconds = std::chrono::duration<double, std::nano>;

// Times convert() and a row-by-row memcpy of a 32-bit frame once per iteration.
template <typename Convert>
void run(benchmark::State& state, int bytes_per_pixel, Convert convert) {
  const auto copy_src = random_frame(4, 3);
  std::vector<std::uint8_t> copy_dst(copy_src.size());
  Nanoseconds row_time{0}, copy_time{0};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    convert();
    benchmark::ClobberMemory();
    const auto t1 = Clock::now();
    for (int y = 0; y < kHeight; ++y)
      std::memcpy(copy_dst.data() + y * kWidth * 4, copy_src.data() + y * kWidth * 4, kWidth * 4);
    benchmark::DoNotOptimize(copy_dst.data());
    benchmark::ClobberMemory();
    const auto t2 = Clock::now();
    row_time += t1 - t0;
    copy_time += t2 - t1;
  }
  const auto pixels = static_cast<double>(state.iterations() * kFramePixels);
  const double row_bandwidth = pixels * bytes_per_pixel / row_time.count();
  const double copy_bandwidth = pixels * 4 * 2 / copy_time.count();
  state.counters["px/ns"] = pixels / row_time.count();
  state.counters["B/ns"] = row_bandwidth;
  state.counters["memcpy"] = copy_bandwidth;
  state.counters["of_memcpy"] = row_bandwidth / copy_bandwidth;
}

using RowFn = void (*)(const void*, void*, std::int32_t);
using AlphaRowFn = void (*)(const void*, const void*, void*, std::int32_t);

void BM_Row(benchmark::State& state, RowFn row, int src_bytes, int dst_bytes) {
  const auto src = random_frame(src_bytes, 1);
  std::vector<std::uint8_t> dst(kFramePixels * dst_bytes);
  run(state, src_bytes + dst_bytes, [&] {
    for (int y = 0; y < kHeight; ++y)
      row(src.data() + y * kWidth * src_bytes, dst.data() + y * kWidth * dst_bytes, kWidth);
    benchmark::DoNotOptimize(dst.data());
  });
}

void BM_AlphaRow(benchmark::State& state, AlphaRowFn row, int dst_bytes) {
  const auto src = random_frame(4, 1);
  const auto alpha = random_frame(4, 2);
  std::vector<std::uint8_t> dst(kFramePixels * dst_bytes);
  run(state, 4 + 4 + dst_bytes, [&] {
    for (int y = 0; y < kHeight; ++y)
      row(src.data() + y * kWidth * 4, alpha.data() + y * kWidth * 4,
          dst.data() + y * kWidth * dst_bytes, kWidth);
    benchmark::DoNotOptimize(dst.data());
  });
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
