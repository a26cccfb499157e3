// The cost of one move, collision and draw pass over 400 sprites, as a share of the 18 ms tick.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/display.h"
#include "platform/headless_host.h"
#include "platform/random.h"
#include "platform/sprite_engine.h"

namespace {

// Time per iteration as a percentage of the 18 ms tick: with these flags the counter shows
// elapsed / (v x iterations), so v is 18 ms / 100.
void ReportShareOfTick(benchmark::State& state) {
  state.counters["tick_%"] = benchmark::Counter(
      0.018 / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

class Body : public platform::TImageSprite {
 public:
  Body(platform::TSprite* parent, const platform::TPictureCollectionItem* img, bool scanner)
      : TImageSprite(parent), scanner_(scanner) {
    Image = img;
    Width = img->CellWidth();
    Height = img->CellHeight();
    PixelTest = true;
    X = platform::RandomBelow(760);
    Y = platform::RandomBelow(560);
    vx_ = platform::RandomBelow(5) - 2;
  }
  void MoveSelf(int steps) override {
    TImageSprite::MoveSelf(steps);
    X += vx_;
    if (X < -40 || X > 800) vx_ = -vx_;
    if (scanner_) CheckCollisions();
  }
  void CollideWith(platform::TSprite*, bool&) override { ++hits; }
  int hits = 0;

 private:
  bool scanner_;
  double vx_;
};

void BM_SpritePass(benchmark::State& state) {
  platform::THeadlessHost host;
  platform::SetCurrentHost(&host);
  platform::TDXDraw draw;
  draw.InitializeDisplay();
  platform::TSpriteEngine engine(&draw);
  std::vector<uint16_t> px(40 * 40, 0);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (std::hypot(x - 19.5, y - 19.5) < 18) px[size_t(y) * 40 + x] = 0x7BEF;
  platform::TPictureCollectionItem item(40, 40, 40, 40, true, 0, px);
  // 400 sprites; as in play, the ships, shots and escorts (here one in five) run a scan.
  for (int i = 0; i < 400; ++i) platform::NewSprite<Body>(&engine, &item, i % 5 == 0);
  for (auto _ : state) {
    engine.MoveSprites(24000);
    engine.FreeDeadSprites();
    draw.Surface().FillSurface(0);
    engine.DrawSprites();
  }
  ReportShareOfTick(state);
  engine.FreeChildren();
  platform::SetCurrentHost(nullptr);
}
BENCHMARK(BM_SpritePass);

}  // namespace

BENCHMARK_MAIN();
