// The busiest generated missions played tick by tick on the headless host, two players with
// every effect on: the mean tick and the heaviest tick (sprites, collisions, both tile layers,
// water, effects, drawing) as shares of the 18 ms tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/application.h"
#include "platform/headless_host.h"
#include "play/ship.h"

namespace {

void PlayMission(benchmark::State& state, bool space, int area) {
  platform::THeadlessHost host;
  host.has_audio = false;
  platform::Application.ExecutablePath = std::string(DRAVOST_DATA_DIR) + "dravost";
  platform::Application.InitializeApplication(host);
  auto form = std::make_unique<TForm1>();
  form->FormCreate(form.get());
  use3d = true;  // effects on, as the heaviest setting (the textures load with the display)
  form->DXDrawInitialize(form.get());
  double worst = 0, total = 0;
  int ticks = 0;
  for (auto _ : state) {
    two_players = 1;
    form->Game_Start();
    player1.autofire = player2.autofire = 1;
    in_space = space ? 1 : 0;
    (space ? space_area : earth_area) = static_cast<uint8_t>(area);
    form->level_start();
    level_no = static_cast<uint8_t>(area);
    intro_timer = 0;
    game_state = state_level;
    // Both ships fire and sweep the screen until the mission ends or 12000 ticks have passed.
    for (int t = 0; t < 12000 && game_state == state_level; ++t) {
      host.keys.ReleaseAll();
      host.Key(32, true);
      const double target = 360 + 300 * std::sin(t / 90.0);
      if (ship1 && !player1.dead) host.Key(ship1->X < target ? 39 : 37, true);
      const auto start = std::chrono::steady_clock::now();
      form->DXTimerTimer(form.get(), 0);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      worst = std::max(worst, ms);
      total += ms;
      ++ticks;
    }
  }
  state.counters["ticks"] = ticks;
  state.counters["mean_tick_%"] = 100 * total / ticks / 18.0;
  state.counters["worst_tick_%"] = 100 * worst / 18.0;
  form->FormDestroy(form.get());
}

void BM_SpaceMission10(benchmark::State& state) { PlayMission(state, true, 10); }
void BM_EarthMission10(benchmark::State& state) { PlayMission(state, false, 10); }
BENCHMARK(BM_SpaceMission10)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_EarthMission10)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
