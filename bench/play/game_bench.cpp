// The whole game under its heaviest load: the five busiest missions (earth 7, 9 and 10, space 9
// and 10), each played for 20 000 ticks by two fully equipped players who are kept alive, with
// the effects on and off. A mission starts as the mission choice starts it, with the overlay
// before it, and starts again when it ends (boss beaten), so every tick is play or its overlay.
// Each mission is played three times from the program's start state, and each tick counts with
// the least time it took in the three. Reports the mean, 99th percentile and worst tick as shares
// of the 18 ms tick, by the wall clock and by the thread's processor time, and the frame's present,
// the host's copy of the back buffer, on its own.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "frame/effects.h"
#include "frame/particles.h"
#include "frame/state_reset.h"
#include "platform/application.h"
#include "platform/headless_host.h"
#include "platform/random.h"
#include "play/ship.h"
#include "screens/store_table.h"

namespace {

constexpr int kTicks = 20000;
constexpr int kPlays = 3;
constexpr double kTickNs = 18e6;

double NowNs() {
  return static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

double ThreadCpuNs() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e9 + ts.tv_nsec;
}

// The headless host, timing each present. Its frame is there from the start, as a real display's
// is, so the first present does not pay for the memory.
class TimedHost : public platform::THeadlessHost {
 public:
  TimedHost() { frame.assign(800 * 600, 0); }
  std::vector<double> present_ns;
  void Present(const uint16_t* pixels, int width, int height) override {
    const double t0 = NowNs();
    THeadlessHost::Present(pixels, width, height);
    present_ns.push_back(NowNs() - t0);
  }
};

// Everything the store sells, bought at the top rank.
void Equip(TPlayerRec& p) {
  p.rank = rank_chief_marshall;
  p.credit = 1000000000;
  for (bool bought = true; bought;) {
    bought = false;
    for (int row = 0; row < kStoreLeaveRow; ++row) bought |= store_buy(p, row);
  }
  p.credit = 0;
}

void StartMission(TForm1& form, bool space, int area) {
  platform::RandSeed = 0;
  two_players = 1;
  form.Game_Start();
  Equip(player1);
  Equip(player2);
  in_space = space ? 1 : 0;
  (space ? space_area : earth_area) = static_cast<uint8_t>(area);
  form.level_start();
  level_no = static_cast<uint8_t>(area);
  intro_timer = 100;
  game_state = state_level;
}

struct Shares {
  double mean, p99, worst;
};

Shares SharesOf(std::vector<double> ns) {
  if (ns.empty()) return {0, 0, 0};
  std::sort(ns.begin(), ns.end());
  double total = 0;
  for (double v : ns) total += v;
  const double to_share = 100 / kTickNs;
  return {total / ns.size() * to_share, ns[size_t(0.99 * (ns.size() - 1))] * to_share, ns.back() * to_share};
}

// Both ships sweep the screen on their own sine, player 1 low and player 2 higher up, firing
// all the time (autofire is bought).
void Steer(TimedHost& host, int t) {
  host.keys.ReleaseAll();
  host.Key(32, true);
  host.Key('F', true);
  const double target1 = 360 + 300 * std::sin(t / 90.0), target2 = 360 - 300 * std::sin(t / 70.0);
  if (ship1 && !player1.dead) host.Key(ship1->X < target1 ? 39 : 37, true);
  if (ship2 && !player2.dead) {
    host.Key(ship2->X < target2 ? 'D' : 'A', true);
    host.Key(ship2->Y > 300 ? 'W' : 'S', true);
  }
}

// One play of a mission from the program's start state: the time of every tick by the wall clock
// and by processor time, every present's, and the sprites after every tick.
struct Play {
  std::vector<double> wall, cpu, present;
  std::vector<int> sprites;
  int restarts = 0, peak_particles = 0;
};

Play PlayOnce(bool space, int area, bool effects) {
  TimedHost host;
  host.has_audio = false;
  platform::Application.Reset();
  ResetGameState();
  platform::Application.ExecutablePath = std::string(DRAVOST_DATA_DIR) + "dravost";
  platform::Application.InitializeApplication(host);
  auto form = std::make_unique<TForm1>();
  form->FormCreate(form.get());
  use3d = effects;
  detail = detail_high;
  if (effects) form->DXDrawInitialize(form.get());  // the textures load with the display
  // Player 2 on its own keys: W, S, A, D and F.
  key_codes[key_up2] = 'W';
  key_codes[key_down2] = 'S';
  key_codes[key_left2] = 'A';
  key_codes[key_right2] = 'D';
  key_codes[key_fire21] = key_codes[key_fire22] = 'F';
  form->set_control();
  Play play;
  StartMission(*form, space, area);
  for (int t = 0; t < kTicks; ++t) {
    if (game_state != state_level) {
      ++play.restarts;
      StartMission(*form, space, area);
    }
    player1.energy = player1.max_energy;
    player2.energy = player2.max_energy;
    Steer(host, t);
    const double w0 = NowNs(), c0 = ThreadCpuNs();
    form->DXTimerTimer(form.get(), 0);
    play.cpu.push_back(ThreadCpuNs() - c0);
    play.wall.push_back(NowNs() - w0);
    play.sprites.push_back(RootSprite->ChildCount());
    play.peak_particles = std::max(play.peak_particles, particles->Count());
  }
  play.present = host.present_ns;
  form->FormDestroy(form.get());
  form.reset();
  platform::Application.Reset();
  return play;
}

// The plays are one game (the same start, seed and keys), so the least time a tick took in any of
// them is what the tick costs, without what else the machine did meanwhile.
std::vector<double> LeastOf(const std::vector<Play>& plays, std::vector<double> Play::*times) {
  std::vector<double> least = plays.front().*times;
  for (const Play& p : plays)
    for (size_t t = 0; t < least.size(); ++t) least[t] = std::min(least[t], (p.*times)[t]);
  return least;
}

void PlayMission(benchmark::State& state, bool space, int area, bool effects) {
  std::vector<Play> plays;
  for (auto _ : state)
    for (int k = 0; k < kPlays; ++k) plays.push_back(PlayOnce(space, area, effects));
  for (const Play& p : plays) {
    if (p.sprites != plays.front().sprites || p.present.size() != plays.front().present.size())
      return state.SkipWithError("the plays of the mission went differently");
  }
  const Shares w = SharesOf(LeastOf(plays, &Play::wall)), c = SharesOf(LeastOf(plays, &Play::cpu));
  const Shares p = SharesOf(LeastOf(plays, &Play::present));
  state.counters["mean_%"] = w.mean;
  state.counters["p99_%"] = w.p99;
  state.counters["worst_%"] = w.worst;
  state.counters["cpu_p99_%"] = c.p99;
  state.counters["cpu_worst_%"] = c.worst;
  state.counters["present_mean_%"] = p.mean;
  state.counters["present_worst_%"] = p.worst;
  state.counters["sprites"] = *std::max_element(plays.front().sprites.begin(), plays.front().sprites.end());
  state.counters["particles"] = plays.front().peak_particles;
  state.counters["restarts"] = plays.front().restarts;
}

void Register() {
  struct Mission {
    const char* name;
    bool space;
    int area;
  };
  const Mission missions[] = {{"earth7", false, 7}, {"earth9", false, 9}, {"earth10", false, 10},
                              {"space9", true, 9},  {"space10", true, 10}};
  for (bool effects : {true, false})
    for (const Mission& m : missions) {
      const std::string name = std::string("BM_Game/") + m.name + (effects ? "/effects" : "/plain");
      benchmark::RegisterBenchmark(name.c_str(), [m, effects](benchmark::State& s) { PlayMission(s, m.space, m.area, effects); })
          ->Iterations(1)
          ->Unit(benchmark::kSecond);
    }
}

}  // namespace

int main(int argc, char** argv) {
  Register();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
