// The missions' plan and the rules that lay it out.
//
// Every kind a table may hold has one row in kRoster: its home area, the mission of that area
// that brings it in, the formations it flies in and where its x may lie so that its path stays
// on the screen. Every mission has one row in kSpacePlan or kEarthPlan: its strength, the kinds it
// features, its swarms and its thief. A mission then gets, in this order:
//   1. one wave of every kind that its area brings in with it,
//   2. its swarm starters and its thief (single entries of no wave),
//   3. waves drawn from the kinds seen so far until it holds EntryCount(n) entries; new and
//      featured kinds come more often, weak kinds fade and heavy ones grow common as the missions
//      go on, kinds of the other area come now and then,
// then the waves are put in order: new kinds spread over the first two thirds, the waves of each
// other kind from a point that lies later the stronger the kind is, to the end; no kind twice in a
// row and no two waves in a row that stay until they are shot. Last they are laid out between
// trigger 245 and 13: each wave is followed by at least one trigger unit of quiet, and the rest
// of the time is shared out by how much the wave asks of the player (energy, how long it stays),
// a little less of it as the mission goes on, and a breather halfway.
// The mean base energy of each mission's monsters is steered to the plan's strength: every draw
// takes a kind from the side of that value the mean has to move to.
#include "mission_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "mission_kinds.h"
#include "play/level_files.h"

namespace assetgen::missions {
namespace {

// Formations: one trigger with x spread; one x with triggers a step apart; x and trigger both
// stepping; a chevron whose tip comes first.
enum Form : int { kRow = 1, kColumn = 2, kDiagonal = 4, kVee = 8 };

// How long a kind stays on the screen: flies through, drifts for half a minute, or stays until it
// is shot (it hovers, sweeps, swings, spirals or homes).
enum class Stay { kPasses, kSlow, kStays };

struct KindPlan {
  int kind;
  Area home;
  int debut;  // the mission of its home area that brings it in
  int forms;
  Stay stay;
  bool sparing;      // rises from the bottom or homes on a player: few and far between
  int x_lo8, x_hi8;  // range of x, eighths of a column
  int step8;         // trigger step between the members of a column
  int max_size;
};

constexpr Area S = Area::kSpace, E = Area::kEarth;
constexpr Stay P = Stay::kPasses, L = Stay::kSlow, H = Stay::kStays;
constexpr int RCDV = kRow | kColumn | kDiagonal | kVee, RV = kRow | kVee, RD = kRow | kDiagonal;

// clang-format off
constexpr KindPlan kRoster[] = {
  // kind area debut forms            stay spare  x range  step max
  {  0, S, 1, kColumn,                P, false,  0, 72, 16, 5},  // convoy transporter, 160 tall
  {  1, S, 1, RV | kColumn,           P, false,  8, 64, 18, 5},  // weaves 81 px either way
  {  2, S, 1, kRow,                   L, false, 16, 56,  0, 4},  // wide slow ellipses
  {  3, S, 2, kRow,                   H, false,  0, 36,  0, 4},  // circles up to 366 px right
  {  4, S, 3, kRow,                   H, false,  4, 68,  0, 4},  // swoops down and back
  {  6, S, 3, kRow,                   L, false, 17, 55,  0, 4},  // slow circles 170 px across
  {  7, S, 4, kColumn | kDiagonal,    P, false,  0, 72,  5, 4},  // zigzags at 4 px a tick
  { 20, S, 2, kRow,                   P, true,   4, 68,  0, 3},  // rises from the bottom
  { 23, S, 5, RV | kColumn,           P, false,  8, 64, 18, 5},
  { 24, S, 1, RCDV,                   P, false,  0, 72,  6, 6},  // divers, faster and faster
  { 25, S, 2, RCDV,                   P, false,  0, 72,  6, 6},
  { 26, S, 2, RCDV,                   P, false,  0, 72,  6, 6},
  { 27, S, 3, RCDV,                   P, false,  0, 72,  6, 6},
  { 28, S, 4, RCDV,                   P, false,  0, 72,  6, 6},
  { 29, S, 4, RCDV,                   P, false,  0, 72,  6, 6},
  { 30, S, 5, RCDV,                   P, false,  0, 72,  6, 6},
  { 31, S, 6, RCDV,                   P, false,  0, 72,  6, 6},
  { 40, S, 2, kRow,                   H, false,  4, 68,  0, 4},  // swings down and back up
  { 41, S, 1, RD | kColumn,           P, false,  0, 72, 12, 6},  // straight down, slowly
  { 42, S, 1, RCDV,                   P, false,  0, 72,  4, 6},  // drops faster and faster
  { 43, S, 3, kRow,                   H, false,  8, 64,  0, 4},  // spirals
  { 44, S, 5, kRow,                   H, true,   0, 72,  0, 3},  // bonus monster, homes
  { 45, S, 5, kRow,                   H, false,  8, 64,  0, 3},
  { 46, S, 6, kRow,                   H, false,  4, 68,  0, 3},
  { 48, S, 4, kRow,                   H, true,   0, 72,  0, 3},  // homes from a random edge
  { 49, S, 6, kRow,                   H, false,  8, 64,  0, 4},
  { 55, S, 7, kRow,                   H, true,   0, 72,  0, 3},
  { 60, S, 4, RD,                     P, false,  0, 72,  0, 3},  // asteroids, 160 tall
  { 61, S, 8, RD,                     P, false,  0, 72,  0, 3},
  { 62, S, 6, RD,                     P, false,  0, 72,  0, 3},
  { 80, S, 5, RD,                     P, false,  0, 64,  0, 3},  // heavy ships, 160 wide
  { 81, S, 6, RD,                     P, false,  4, 60,  0, 3},  // ... swaying 41 px
  { 82, S, 6, RD,                     P, false,  0, 64,  0, 3},
  { 83, S, 7, RD,                     P, false,  0, 64,  0, 3},
  { 86, S, 7, RD,                     P, false,  4, 60,  0, 3},
  { 87, S, 8, RD,                     P, false,  4, 60,  0, 3},

  { 10, E, 1, kColumn,                P, false,  0, 72, 16, 5},  // convoy transporter, 160 tall
  { 11, E, 1, RCDV,                   P, false,  0, 72,  4, 6},
  { 12, E, 1, kRow,                   H, false,  0, 36,  0, 4},
  { 13, E, 2, kRow,                   H, false,  4, 68,  0, 4},
  { 15, E, 2, RV | kColumn,           P, false,  8, 64, 18, 5},
  { 16, E, 1, RV | kColumn,           P, false,  8, 64, 18, 5},
  { 17, E, 2, kRow,                   P, true,   4, 68,  0, 3},  // rises from the bottom
  { 18, E, 3, kRow | kColumn,         P, false,  0, 72, 10, 5},  // jinks, wraps round the sides
  { 19, E, 1, RCDV,                   P, false,  0, 72,  6, 6},
  { 21, E, 3, kRow,                   H, false,  8, 64,  0, 4},  // halts and sweeps
  { 22, E, 4, kRow,                   H, false,  8, 64,  0, 4},
  { 32, E, 1, RCDV,                   P, false,  0, 72,  6, 6},
  { 33, E, 2, RCDV,                   P, false,  0, 72,  6, 6},
  { 34, E, 2, RCDV,                   P, false,  0, 72,  6, 6},
  { 35, E, 3, RCDV,                   P, false,  0, 72,  6, 6},
  { 36, E, 4, RCDV,                   P, false,  0, 72,  6, 6},
  { 37, E, 4, RCDV,                   P, false,  0, 72,  6, 6},
  { 38, E, 5, RCDV,                   P, false,  0, 72,  6, 6},
  { 39, E, 6, RCDV,                   P, false,  0, 72,  6, 6},
  { 50, E, 4, kRow,                   H, true,   0, 72,  0, 3},  // homes with inertia
  { 51, E, 6, kRow,                   H, true,   0, 72,  0, 3},
  { 54, E, 5, kRow,                   H, false,  4, 68,  0, 3},
  { 58, E, 5, kRow,                   H, false,  4, 68,  0, 3},
  { 85, E, 5, RD,                     P, false,  0, 64,  0, 3},
  { 88, E, 6, RD,                     P, false,  4, 60,  0, 3},
  { 89, E, 7, RD,                     P, false,  4, 60,  0, 3},
  { 90, E, 8, RD,                     P, false,  0, 64,  0, 3},
};
// clang-format on

struct MissionPlan {
  const char* name;
  double strength;              // the mean base energy its monsters aim at
  std::array<int, 4> featured;  // -1 = none
  int swarms_a, swarms_b;
  bool thief;
};

// clang-format off
constexpr MissionPlan kSpacePlan[kMissions] = {
  {"first patrol: convoys and light scouts",   2.6, { 0, 41, -1, -1}, 1, 0, false},
  {"moon orbit: circling gunners",             3.8, { 3, 25, 26, -1}, 1, 0, false},
  {"drifting fleet: the first loop swarm",     5.0, { 6, 43,  4, -1}, 1, 1, false},
  {"rock field",                               6.5, {60,  7, 28, -1}, 2, 1, false},
  {"raiders and the thief",                    8.0, {23, 80, 45, -1}, 1, 2, true},
  {"carrier screen",                           9.5, {81, 82, 49, 62}, 2, 1, false},
  {"hunters",                                 11.0, {86, 83, 46, -1}, 2, 2, true},
  {"deep belt",                               12.5, {61, 62, 60, 87}, 2, 2, false},
  {"gauntlet",                                14.0, {80, 82, 83, 87}, 3, 2, true},
  {"home fleet",                              15.5, {87, 83, 45, 61}, 3, 3, true},
};
constexpr MissionPlan kEarthPlan[kMissions] = {
  {"coast patrol: convoys and divers",         2.8, {10, 19, -1, -1}, 1, 0, false},
  {"harbour: weavers and swoopers",            3.6, {15, 13, -1, -1}, 1, 0, false},
  {"hill country: jinkers and sweepers",       4.4, {18, 21, -1, -1}, 1, 1, false},
  {"radar belt",                               5.3, {22, 36, 12, -1}, 2, 1, false},
  {"bomber stream",                            7.5, {85, 58, 54, -1}, 1, 1, false},
  {"air armada and the thief",                 9.0, {88, 54, 39, -1}, 2, 1, true},
  {"storm front",                             10.5, {89, 18, 22, 58}, 2, 2, false},
  {"iron sky and the thief",                  12.0, {90, 85, 88, -1}, 2, 2, true},
  {"fortress",                                13.5, {88, 89, 58, 54}, 3, 2, false},
  {"last front and the thief",                15.0, {90, 85, 89, 58}, 3, 3, true},
};
// clang-format on

// splitmix64: a fixed sequence per mission, whatever else the generator does.
class Dice {
 public:
  explicit Dice(uint64_t seed) : s_(seed) {}
  uint64_t Next() {
    uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

 private:
  uint64_t s_;
};

struct Member {
  int x8, dt8;  // dt8: eighths of a trigger unit after the wave's first entry
};

struct Wave {
  const KindPlan* plan = nullptr;  // null for the single entries below
  int kind = 0;
  int size = 1;
  double key = 0;  // its place in the mission, 0 = start, 1 = end
  std::vector<Member> members;
  int span8 = 0;
  double weight = 0;
};

const KindPlan& PlanOf(int kind) {
  for (const KindPlan& k : kRoster)
    if (k.kind == kind) return k;
  throw std::logic_error("kind " + std::to_string(kind) + " has no plan");
}

bool Featured(const MissionPlan& m, int kind) {
  return std::find(m.featured.begin(), m.featured.end(), kind) != m.featured.end();
}

// The mission of area a in which kind k may first come: kinds of the other area a mission after
// they came in at home.
int FirstMission(const KindPlan& k, Area a) { return k.home == a ? k.debut : k.debut + 1; }

// drawn: how many waves of the kind the mission holds already; three at most of a kind that
// stays until it is shot.
double PickWeight(const KindPlan& k, Area a, int n, const MissionPlan& m, int drawn) {
  const int first = FirstMission(k, a);
  if (first > n || (k.stay == Stay::kStays && drawn >= 3)) return 0;
  const int age = n - first;
  const int energy = kBaseEnergy[size_t(k.kind)];
  double w = k.home == a ? 1.0 : 0.12;
  if (k.sparing) w *= 0.3;
  if (energy <= 3) w *= std::max(0.15, 1.0 - 0.15 * age);
  if (energy >= 12) w *= 0.5 + 0.25 * age;
  if (age == 0) w *= 1.5;
  if (Featured(m, k.kind)) w *= 2;
  return w * std::pow(0.5, drawn);
}

// Waves grow from 3 to 6 entries over the missions; heavy, wide and homing kinds come in twos
// and threes.
int WaveSize(const KindPlan& k, int n, Dice& dice) {
  const int lo = k.max_size <= 3 ? 2 : 3;
  const int hi = std::max(lo, std::min(k.max_size, 3 + n / 2));
  return dice.Between(lo, hi);
}

// How much a wave asks of the player: the energy of its members at level n (on easy), how long
// they stay, and the second copies of two-player games.
double MemberWeight(int kind, int n) {
  double energy = kBaseEnergy[size_t(kind)] + n / 7 + 3, stay = 1;
  if (kind == kThief) {
    energy += 20;  // more with every weapon level bought
    stay = 2.5;
  } else if (kind == kSwarmB) {
    stay = 1.6;  // loops for some 15 seconds
  } else if (kind != kSwarmA) {
    const Stay s = PlanOf(kind).stay;
    stay = s == Stay::kStays ? 2.5 : s == Stay::kSlow ? 1.6 : 1;
  }
  return energy * stay * (PerPlayer(kind) ? 1.5 : 1);
}

int Pick(const std::vector<int>& choices, Dice& dice) { return choices[size_t(dice.Below(int(choices.size())))]; }

// Spacings (eighths of a column) that keep the members apart: 80 px kinds a column or more,
// wide ones two.
std::vector<int> Spacings(const KindPlan& k, int n, int stride_lo, int stride_hi) {
  std::vector<int> out;
  const int room = k.x_hi8 - k.x_lo8;
  const int unit = IsWide(k.kind) ? 2 : 1;
  for (int s = stride_lo * unit; s <= stride_hi * unit; s += 2)
    if ((n - 1) * s <= room) out.push_back(s);
  if (out.empty()) throw std::logic_error("kind " + std::to_string(k.kind) + " cannot fly " + std::to_string(n) + " abreast");
  return out;
}

void Lay(Wave& w, Dice& dice) {
  const KindPlan& k = *w.plan;
  std::vector<int> forms;
  for (int f : {kRow, kColumn, kDiagonal, kVee})
    if (k.forms & f) forms.push_back(f);
  const int form = Pick(forms, dice);
  const int n = w.size;
  w.members.clear();
  if (form == kColumn) {
    const int x = dice.Between(k.x_lo8, k.x_hi8);
    for (int i = 0; i < n; ++i) w.members.push_back({x, i * k.step8});
  } else if (form == kRow) {
    const int s = Pick(Spacings(k, n, 10, 16), dice);
    const int x0 = k.x_lo8 + dice.Between(0, k.x_hi8 - k.x_lo8 - (n - 1) * s);
    for (int i = 0; i < n; ++i) w.members.push_back({x0 + i * s, 0});
  } else if (form == kDiagonal) {
    // Members a column or more apart need only half a trigger unit between them.
    const int s = Pick(Spacings(k, n, 8, 12), dice);
    const int x0 = k.x_lo8 + dice.Between(0, k.x_hi8 - k.x_lo8 - (n - 1) * s);
    const bool leftwards = dice.Below(2) == 1;
    for (int i = 0; i < n; ++i) w.members.push_back({leftwards ? x0 + (n - 1 - i) * s : x0 + i * s, 4 * i});
  } else {
    const int s = Pick(Spacings(k, n, 10, 14), dice);
    const int x0 = k.x_lo8 + dice.Between(0, k.x_hi8 - k.x_lo8 - (n - 1) * s);
    // Member i stands i - (n-1)/2 spacings from the middle; the nearer the middle, the earlier.
    for (int i = 0; i < n; ++i) {
      const int twice_off = 2 * i - (n - 1);
      w.members.push_back({x0 + i * s, 4 * (std::abs(twice_off) / 2)});
    }
  }
  w.span8 = 0;
  for (const Member& m : w.members) w.span8 = std::max(w.span8, m.dt8);
}

bool Stays(const Wave& w) { return w.kind == kThief || (w.plan && w.plan->stay == Stay::kStays); }

Wave SingleEntry(int kind, int x8, double key) {
  Wave w;
  w.kind = kind;
  w.key = key;
  w.members = {{x8, 0}};
  return w;
}

// Keys spread count items evenly over [from, to].
double Spread(int i, int count, double from, double to) {
  return count <= 1 ? (from + to) / 2 : from + (to - from) * i / (count - 1);
}

std::vector<Wave> ChooseWaves(Area area, int n, const MissionPlan& m, Dice& dice) {
  std::vector<Wave> debuts, fill, singles;
  std::array<int, 91> drawn{};
  int entries = 0, sparing = 0;
  double energy = 0;  // of the monster entries so far
  int monsters = 0;
  const int sparing_cap = 1 + n / 4;
  auto add = [&](const Wave& w) {
    entries += w.size;
    ++drawn[size_t(w.kind)];
    if (w.kind != kSwarmA && w.kind != kSwarmB) {
      energy += double(kBaseEnergy[size_t(w.kind)]) * w.size;
      monsters += w.size;
    }
    if (w.plan) sparing += w.plan->sparing;
  };

  for (const KindPlan& k : kRoster)
    if (k.home == area && k.debut == n) {
      Wave w;
      w.plan = &k;
      w.kind = k.kind;
      w.size = WaveSize(k, n, dice);
      debuts.push_back(w);
      add(w);
    }
  // New kinds in order of strength, spread over the first two thirds.
  std::stable_sort(debuts.begin(), debuts.end(),
                   [](const Wave& a, const Wave& b) { return kBaseEnergy[size_t(a.kind)] < kBaseEnergy[size_t(b.kind)]; });
  for (size_t i = 0; i < debuts.size(); ++i) debuts[i].key = Spread(int(i), int(debuts.size()), 0.06, 0.66);

  // Swarms A and B take turns, never close together.
  for (int i = 0; i < m.swarms_a; ++i) singles.push_back(SingleEntry(kSwarmA, 36, 0.9 * (i + 0.3) / m.swarms_a));
  for (int i = 0; i < m.swarms_b; ++i) singles.push_back(SingleEntry(kSwarmB, 36, 0.9 * (i + 0.75) / m.swarms_b));
  if (m.thief) singles.push_back(SingleEntry(kThief, dice.Between(17, 47), 0.55));
  for (const Wave& w : singles) add(w);

  const int target = EntryCount(n);
  while (entries < target) {
    // Draw from the kinds on the side of the mission's strength that its mean has to move to.
    const bool stronger = monsters == 0 || energy / monsters < m.strength;
    std::vector<double> weights;
    double total = 0;
    for (int side = 0; side < 2 && total == 0; ++side) {  // both sides when one is empty
      weights.clear();
      for (const KindPlan& k : kRoster) {
        const bool fits = side == 1 || (kBaseEnergy[size_t(k.kind)] > m.strength) == stronger;
        const bool allowed = fits && !(k.sparing && sparing >= sparing_cap);
        weights.push_back(allowed ? PickWeight(k, area, n, m, drawn[size_t(k.kind)]) : 0);
        total += weights.back();
      }
    }
    double r = dice.Unit() * total;
    size_t pick = 0;
    while (pick + 1 < weights.size() && (r -= weights[pick]) >= 0) ++pick;
    while (weights[pick] == 0) --pick;  // r ran out on a zero weight at the end
    const KindPlan& k = kRoster[pick];
    Wave w;
    w.plan = &k;
    w.kind = k.kind;
    w.size = WaveSize(k, n, dice);
    const int left = target - entries;
    if (left < w.size) {
      // The last entries: a wave of their own when that is big enough, else they join waves that
      // have room.
      const int lo = k.max_size <= 3 ? 2 : 3;
      if (left >= lo) {
        w.size = left;
      } else {
        for (Wave* f = fill.data(); entries < target && f != fill.data() + fill.size(); ++f)
          while (entries < target && f->size < f->plan->max_size) ++f->size, ++entries;
        if (entries < target) throw std::logic_error("no wave has room for the last entries");
        break;
      }
    }
    fill.push_back(w);
    add(w);
  }
  // The waves of each kind spread from a point that lies later the stronger the kind is among
  // the mission's kinds (and never before a new kind's first wave) to the end of the mission.
  std::vector<int> kinds;
  for (const Wave& w : fill)
    if (std::find(kinds.begin(), kinds.end(), w.kind) == kinds.end()) kinds.push_back(w.kind);
  std::stable_sort(kinds.begin(), kinds.end(), [](int a, int b) { return kBaseEnergy[size_t(a)] < kBaseEnergy[size_t(b)]; });
  std::vector<Wave> waves;
  for (size_t r = 0; r < kinds.size(); ++r) {
    double from = kinds.size() > 1 ? 0.5 * double(r) / double(kinds.size() - 1) : 0;
    for (const Wave& d : debuts)
      if (d.kind == kinds[r]) from = std::max(from, d.key);
    int count = 0, j = 0;
    for (const Wave& w : fill) count += w.kind == kinds[r];
    for (const Wave& w : fill)
      if (w.kind == kinds[r]) {
        Wave placed = w;
        placed.key = from + (1 - from) * (j++ + 0.2 + 0.6 * dice.Unit()) / count;
        waves.push_back(placed);
      }
  }
  // Keys become ranks, so that a single entry or a new kind at key k comes after that share of
  // the other waves.
  std::stable_sort(waves.begin(), waves.end(), [](const Wave& a, const Wave& b) { return a.key < b.key; });
  for (size_t i = 0; i < waves.size(); ++i) waves[i].key = (double(i) + 0.5) / double(waves.size());
  waves.insert(waves.end(), debuts.begin(), debuts.end());
  waves.insert(waves.end(), singles.begin(), singles.end());
  std::stable_sort(waves.begin(), waves.end(), [](const Wave& a, const Wave& b) { return a.key < b.key; });
  // No kind twice in a row and no two waves in a row that stay until shot: a wave that would
  // changes places with the next one that fits.
  auto clash = [](const Wave& a, const Wave& b) { return a.kind == b.kind || (Stays(a) && Stays(b)); };
  for (size_t i = 1; i < waves.size(); ++i) {
    if (!clash(waves[i - 1], waves[i])) continue;
    for (size_t j = i + 1; j < waves.size(); ++j)
      if (!clash(waves[i - 1], waves[j])) {
        std::swap(waves[i], waves[j]);
        break;
      }
  }
  for (Wave& w : waves) {
    if (w.plan) Lay(w, dice);
    w.weight = MemberWeight(w.kind, n) * double(w.members.size());
  }
  return waves;
}

// Start triggers (eighths) of the waves: the first at 245, the last entry at 13.
std::vector<int> Timeline(const std::vector<Wave>& waves, const MissionPlan& m) {
  constexpr int kStart8 = 245 * 8, kEnd8 = 13 * 8, kQuiet8 = 8;
  const size_t count = waves.size();
  int spans = 0;
  for (const Wave& w : waves) spans += w.span8;
  const int free8 = kStart8 - kEnd8 - spans - kQuiet8 * int(count - 1);
  if (free8 < 0) throw std::logic_error(std::string(m.name) + ": the waves do not fit between triggers 245 and 13");
  std::vector<double> share(count - 1);
  double total = 0;
  for (size_t i = 0; i + 1 < count; ++i) {
    const double progress = double(i) / double(count - 1);
    share[i] = waves[i].weight * (1.3 - 0.6 * progress);
    if (i == (count - 1) / 2) share[i] *= 2.5;  // a breather halfway
    total += share[i];
  }
  std::vector<int> starts(count);
  double at = kStart8;
  for (size_t i = 0; i < count; ++i) {
    starts[i] = static_cast<int>(std::lround(at));
    if (i + 1 < count) at -= waves[i].span8 + kQuiet8 + free8 * share[i] / total;
  }
  starts[count - 1] = kEnd8 + waves[count - 1].span8;
  return starts;
}

}  // namespace

int EntryCount(int n) { return 80 + ((n - 1) * 120 + 4) / 9; }

std::string TableName(Area area, int n) {
  return std::string(area == Area::kSpace ? "space_monster" : "earth_monster") + std::to_string(n) + ".lev";
}

std::vector<SpawnRow> BuildMission(Area area, int n) {
  if (n < 1 || n > kMissions) throw std::logic_error("no mission " + std::to_string(n));
  const MissionPlan& m = (area == Area::kSpace ? kSpacePlan : kEarthPlan)[n - 1];
  Dice dice(0x5EED0000ull + (area == Area::kSpace ? 0 : 0x100) + uint64_t(n));
  const std::vector<Wave> waves = ChooseWaves(area, n, m, dice);
  const std::vector<int> starts = Timeline(waves, m);
  std::vector<SpawnRow> rows;
  int wave_no = 0;
  for (size_t i = 0; i < waves.size(); ++i) {
    const Wave& w = waves[i];
    const uint8_t number = w.members.size() >= 2 ? uint8_t(++wave_no) : 0;
    for (const Member& mb : w.members)
      rows.push_back({mb.x8, starts[i] - mb.dt8, uint8_t(w.kind + 1), number});
  }
  std::stable_sort(rows.begin(), rows.end(), [](const SpawnRow& a, const SpawnRow& b) { return a.trigger8 > b.trigger8; });
  return rows;
}

std::vector<uint8_t> EncodeTable(const std::vector<SpawnRow>& rows) {
  if (rows.size() > 300) throw std::logic_error("a spawn table holds 300 entries");
  std::vector<uint8_t> bytes(kSpawnTableSize, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    uint8_t* e = bytes.data() + i * kSpawnEntrySize;
    EncodeExtended(static_cast<long double>(rows[i].x8) / 8, e);
    EncodeExtended(static_cast<long double>(rows[i].trigger8) / 8, e + 10);
    e[20] = rows[i].kind_byte;
    e[21] = rows[i].wave_no;
  }
  return bytes;
}

}  // namespace assetgen::missions
