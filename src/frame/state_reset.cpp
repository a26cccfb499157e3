#include "frame/state_reset.h"

#include <stdexcept>
#include <type_traits>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "play/autopilot.h"
#include "play/bonus3_sprites.h"
#include "play/level_files.h"
#include "play/level_frame.h"
#include "platform/audio_device.h"
#include "platform/file_save.h"
#include "platform/ogg_player.h"
#include "platform/quit_signals.h"
#include "platform/random.h"
#include "screens/equipment_demo.h"
#include "screens/finish.h"
#include "screens/score_table.h"

// The one list of the game's module-level state. Every entry starts zero-initialised (the
// reset's test checks that each one lives in .bss), so its start value is its type's value
// initialisation and the reset assigns exactly that.
#define DRAVOST_GAME_STATE(X)                                                                      \
  /* tick and screen control */                                                                   \
  X(tick_count) X(anim_frame) X(shot_frame) X(intro_timer) X(game_state) X(prev_state)            \
  X(screen_timer) X(scroll_pos) X(choice_pos) X(menu_idle)                                        \
  /* game progress and the players */                                                           \
  X(two_players) X(active_player) X(in_space) X(space_area) X(earth_area) X(level_no)             \
  X(difficulty) X(player1) X(player2)                                                             \
  /* settings in memory */                                                                        \
  X(use3d) X(detail) X(show_fps) X(full_screen) X(music_setting) X(opt_do3d)                      \
  X(opt_dosystemmemory) X(opt_vblank) X(opt_dx7mode) X(opt_retainedmode) X(opt_zbuffer)            \
  X(opt_bitcount) X(key_codes) X(fx_volume) X(wanted_track) X(current_track) X(app_dir)           \
  /* the generator */                                                                             \
  X(platform::RandSeed)                                                                           \
  /* the play field */                                                                            \
  X(spawn_kind) X(spawn_wave) X(spawn_x) X(spawn_y) X(ship1) X(ship2) X(fire_count1)              \
  X(fire_count2) X(bomb_count1) X(bomb_count2) X(gain_time1) X(gain_time2) X(gain_amount1)        \
  X(gain_amount2) X(bonus_offer) X(bonus_spawned) X(bonus_kills) X(superbonus) X(bonus_lost)      \
  X(flight_pattern) X(flight_left) X(flight_shape) X(bonus_waves) X(bonus_wave_size)              \
  X(bonus_waves_sent) X(spawn_first) X(spawn_last) X(swarm_a_left) X(swarm_a_x) X(swarm_a_dx)     \
  X(swarm_a_to_kill) X(swarm_a_alive) X(swarm_b_left) X(swarm_b_x) X(swarm_b_dx)                  \
  X(swarm_b_to_kill) X(swarm_b_alive) X(boss_energy) X(boss_energy_max) X(tally_enemies)          \
  X(tally_waves) X(tally_energy) X(enemies_shot) X(waves_cleared) X(pilot_has_target)             \
  X(pilot_target_x) X(pilot_target_y) X(steering) X(spawn_table) X(back_map) X(front_map)         \
  X(fill_under_water)                                                                             \
  /* the screens */                                                                               \
  X(cursor_pos) X(code_text) X(last_key) X(hint_page) X(burst_x) X(burst_y) X(fountain_x)         \
  X(firework_kind) X(score_table) X(score_names) X(demo_caption)                                  \
  /* what the form creates and points to; it clears these in its tear-down */                     \
  X(Form1) X(RootSprite) X(sprtext_list) X(sprtext2_list) X(sprtext3_list) X(ship_list)           \
  X(item_list) X(partikel_list) X(star_list) X(choose_list) X(equipp_list) X(dxbutton_list)       \
  X(dxtransport_list) X(monster_list) X(monsterbreit_list) X(dxboss_list) X(explosion_list)       \
  X(back_list) X(back2_list) X(menu_list) X(store_list) X(front_list) X(monsterx_list)            \
  X(laser_list) X(satelite_list) X(gwater_list) X(wave_list) X(agf_images)                        \
  /* owned by the game: freed by the tear-down, or here when it did not run */                    \
  X(particles) X(power_graph) X(music_player)

namespace {

// The objects the game itself allocates and frees; every other pointer only names something.
template <class T>
constexpr bool kOwnedByTheGame = std::is_same_v<T, TParticleEngine> || std::is_same_v<T, platform::TPowerGraph> ||
                                 std::is_same_v<T, platform::TOggPlayer>;

template <class T>
void ToStart(T& v) {
  v = T{};
}
template <class T>
void ToStart(T*& p) {
  if constexpr (kOwnedByTheGame<T>) delete p;
  p = nullptr;
}

#define DRAVOST_RESET_ONE(name) ToStart(name);
#define DRAVOST_NAME_ONE(name) #name,
constexpr const char* kNames[] = {
    DRAVOST_GAME_STATE(DRAVOST_NAME_ONE)
    // Private to their files: put back through the files' own setters below.
    "platform::(anonymous namespace)::fault",
    "platform::(anonymous namespace)::sample_allocation_fault",
    "platform::(anonymous namespace)::quit_signalled",
};

}  // namespace

void ResetGameState() {
  if (Form1) throw std::logic_error("ResetGameState: the main form still exists");
  DRAVOST_GAME_STATE(DRAVOST_RESET_ONE)
  platform::SetSaveFault({});
  platform::SetSampleAllocationFault(false);
  platform::ClearQuitSignal();
}

std::span<const char* const> ResetGameStateNames() { return kNames; }
