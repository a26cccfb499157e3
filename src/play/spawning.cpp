// The spawning step of a mission tick: the spawn-table scan with the bonus monster and the swarm
// starts, the swarms' emission, the boss's entry, and the wave bookkeeping of the kills.
#include "play/spawning.h"

#include <algorithm>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/random.h"
#include "play/boss.h"
#include "play/level_files.h"
#include "play/monster.h"

using platform::NewSprite;
using platform::RandomBelow;

namespace {

constexpr int kSwarmWave = 254;
constexpr int kHighestKind = 91;  // kind bytes above this name no monster and never fire

std::shared_ptr<tmonster> new_monster() { return NewSprite<tmonster>(RootSprite); }

// The large enemies start further above the screen.
long double entry_y(int32_t kind) { return kind == 0 || kind == 10 || kind == 59 || kind == 61 ? -159 : -79; }

void start_swarm_a() {
  Form1->play_wav(wav_swarm, 0);
  const int32_t extra = RandomBelow(2);
  swarm_a_left = extra + level_no / 10 + 5;
  swarm_a_to_kill = swarm_a_alive = swarm_a_left;
  const int32_t x = RandomBelow(640);
  swarm_a_x = 40 + x;
  const int32_t dx = RandomBelow(5);
  swarm_a_dx = dx - 2;
}

void start_swarm_b() {
  Form1->play_wav(wav_swarm, 0);
  const int32_t extra = RandomBelow(3);
  swarm_b_left = extra + level_no / 10 + 6;
  swarm_b_to_kill = swarm_b_alive = swarm_b_left;
  const int32_t x = RandomBelow(120);
  swarm_b_x = 300 + x;
  const int32_t dx = RandomBelow(3);
  swarm_b_dx = dx - 1;
}

// An entry whose bonus chance did not bring the bonus monster may start a swarm: its own when it
// names a swarm kind, else either by chance.
void try_swarm_start() {
  const bool a_tried = spawn_kind == monster_swarm_a || RandomBelow(125) == 0;
  if (a_tried && swarm_a_alive == 0) {
    start_swarm_a();
    return;
  }
  const bool b_tried = spawn_kind == monster_swarm_b || RandomBelow(150) == 0;
  if (b_tried && swarm_b_alive == 0 && level_no > 2) start_swarm_b();
}

void fire_entry(const TSpawnEntry& e, int bonus_chance) {
  spawn_x = e.x * 80;
  spawn_kind = e.kind - 1;
  spawn_y = entry_y(spawn_kind);
  spawn_wave = e.wave_no;
  if (spawn_kind != monster_swarm_b && spawn_kind != monster_swarm_a) {
    new_monster();
    if (two_players == 1 && monster_table[size_t(e.kind - 1)].per_player == 2) new_monster()->target = 2;
  }
  // The chance is drawn for every fired entry, whatever the level.
  const bool bonus = RandomBelow(bonus_chance) == 0;
  if (bonus && level_no > 2) {
    // It keeps the entry's wave number and so belongs to its wave.
    spawn_y = -79;
    const int32_t x = RandomBelow(120);
    spawn_x = 220 + x;
    spawn_kind = monster_bonus;
    new_monster();
    return;
  }
  try_swarm_start();
}

}  // namespace

void spawn_table_scan(int bonus_chance) {
  if (spawn_last < spawn_first) return;
  const int32_t first = std::max<int32_t>(spawn_first, 0);
  const int32_t last = std::min<int32_t>(spawn_last, static_cast<int32_t>(spawn_table.size()) - 1);
  const long double now = static_cast<long double>(scroll_pos) + 800;
  for (int32_t i = first; i <= last; ++i) {
    const TSpawnEntry& e = spawn_table[size_t(i)];
    if (e.kind == 0 || e.kind > kHighestKind || e.trigger * 80 != now) continue;
    spawn_first = i;
    fire_entry(e, bonus_chance);
  }
}

void emit_swarms() {
  if (scroll_pos % 20 != 0) return;
  if (swarm_a_left > 0) {
    swarm_a_left -= 1;
    spawn_kind = monster_swarm_a;
    spawn_y = -79;
    spawn_wave = kSwarmWave;
    spawn_x = swarm_a_x;
    new_monster()->move_p = swarm_a_dx;
  }
  if (swarm_b_left > 0) {
    swarm_b_left -= 1;
    spawn_kind = monster_swarm_b;
    spawn_y = -79;
    spawn_wave = kSwarmWave;
    spawn_x = swarm_b_x;
    const std::shared_ptr<tmonster> m = new_monster();
    m->move_p = m->move_q = swarm_b_dx;
    // Without x speed each member gets its own value, counting up from the first.
    if (swarm_b_dx == 0) m->move_q = swarm_b_to_kill / 2 - swarm_b_left;
  }
}

void boss_entry() {
  if (scroll_pos == 0) NewSprite<tboss>(RootSprite, in_space == 1 ? boss_space : boss_earth);
}

void TForm1::spawn_monsters() {
  spawn_table_scan(70);
  emit_swarms();
  boss_entry();
}

bool TForm1::wave_over(uint8_t wave) {
  auto it = std::find_if(spawn_table.begin(), spawn_table.end(), [&](const TSpawnEntry& e) { return e.wave_no == wave; });
  if (it == spawn_table.end()) return false;
  it->wave_no = 0;
  return std::none_of(spawn_table.begin(), spawn_table.end(), [&](const TSpawnEntry& e) { return e.wave_no == wave; });
}
