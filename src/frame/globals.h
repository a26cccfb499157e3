// The shared game state: every value of the game that is not a sprite lives here as a
// module-level variable under its own name, for the whole run. All start at zero unless the
// start-up sets them. Each is also named in frame/state_reset.cpp, which puts them back for a
// program that runs many games (a test fails for a module-level variable missing there).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/picture_list.h"
#include "platform/sound.h"
#include "play/play_state.h"
#include "play/player_rec.h"
#include "screens/screens_state.h"

// TGameState: the screen whose handler the tick runs.
enum : uint8_t {
  state_menu = 0,
  state_level = 1,
  state_demo = 2,
  state_demo2 = 3,
  state_game_over = 4,
  state_scores = 5,
  state_name_entry = 6,
  state_store = 7,
  state_tally = 8,
  state_credits = 9,
  state_options = 10,
  state_bonus1 = 11,
  state_code = 12,
  state_bonus2 = 13,
  state_bonus3 = 14,
  state_choose = 15,
  state_hints = 16,
  state_finish = 18,
};

// TInputState: the states of an input component the game uses.
enum : int {
  input_up = 0,
  input_down = 1,
  input_left = 2,
  input_right = 3,
  input_button1 = 4,
  input_button2 = 5,
  input_button3 = 6,
};

// TDetail
enum : uint8_t { detail_low = 0, detail_medium = 1, detail_high = 2 };
// TDifficulty
enum : uint8_t { difficulty_easy = 0, difficulty_medium = 1, difficulty_hard = 2 };

// Tick and screen control.
extern int32_t tick_count;
extern uint8_t anim_frame;  // 0..7
extern uint8_t shot_frame;  // 0..3
extern int32_t intro_timer;
extern uint8_t game_state;
extern uint8_t prev_state;
extern int32_t screen_timer;
extern int32_t scroll_pos;
extern int32_t choice_pos;
extern int32_t menu_idle;

// Game progress.
extern uint8_t two_players;
extern uint8_t active_player;
extern uint8_t in_space;
extern uint8_t space_area, earth_area;
extern uint8_t level_no;
extern uint8_t difficulty;

// Settings in memory (read once from the settings file).
extern bool use3d;
extern uint8_t detail;
extern bool show_fps;
extern bool full_screen;
extern std::string music_setting;
extern bool opt_do3d, opt_dosystemmemory, opt_vblank, opt_dx7mode, opt_retainedmode, opt_zbuffer;
extern int32_t opt_bitcount;
// Virtual-key codes of both key sets and the menu keys, by the index of the settings file's key.
extern std::array<uint8_t, 16> key_codes;
enum : int {
  key_up1 = 0, key_up2 = 1, key_down1 = 2, key_down2 = 3, key_left1 = 4, key_left2 = 5,
  key_right1 = 6, key_right2 = 7, key_fire11 = 8, key_fire12 = 9, key_fire21 = 10, key_fire22 = 11,
  key_shield1 = 12, key_shield2 = 13, key_pause = 14, key_quit = 15,
};

// Sound and music.
extern uint8_t fx_volume;  // 0..10
extern uint8_t wanted_track, current_track;

// TMusicTrack: value v names the file "0" + (v + 1) / 2 + "_Dravost.mp3".
enum : uint8_t {
  track_menu = 1,
  track_store = 3,
  track_bonus = 5,
  track_space_even = 7,
  track_earth_even = 9,
  track_earth_odd = 11,
  track_space_odd = 13,
  track_game_over = 15,
  track_none = 255,
};

// TWaveItem: the items of the sound list the game plays.
enum : int {
  wav_satellite = 0,
  wav_explosion_small = 1,
  wav_explosion_big = 2,
  wav_energy = 4,
  wav_wings = 5,
  wav_engine = 6,
  wav_menu_move = 8,
  wav_money = 9,
  wav_weapon = 10,
  wav_armor = 11,
  wav_alarm = 12,
  wav_hit = 13,
  wav_menu_select = 14,
  wav_shield = 15,
  wav_laser = 19,
  wav_level_exit = 20,
  wav_cells = 21,
  wav_swarm = 23,
  wav_thief = 24,
  wav_bomb = 25,
  wav_tracer = 26,
  wav_shot = 27,
  wav_pierce = 28,
  wav_turbulence = 29,
  wav_pill = 30,    // 30..32: item 29 + pills now held
  wav_letter = 33,  // 33..37: item 32 + letters now held
  wav_shot_upgraded = 38,
};

namespace platform {
class TOggPlayer;
class TSpriteEngine;
}  // namespace platform
extern platform::TOggPlayer* music_player;
// The root of the sprite tree: the parent of every sprite of the game.
extern platform::TSpriteEngine* RootSprite;

// The program folder, with its trailing separator; it prefixes every data path.
extern std::string app_dir;

// The 24 picture lists and the sound list, created and owned by the form.
extern platform::TDXImageList *sprtext_list, *sprtext2_list, *sprtext3_list, *ship_list, *item_list,
    *partikel_list, *star_list, *choose_list, *equipp_list, *dxbutton_list, *dxtransport_list, *monster_list,
    *monsterbreit_list, *dxboss_list, *explosion_list, *back_list, *back2_list, *menu_list, *store_list,
    *front_list, *monsterx_list, *laser_list, *satelite_list, *gwater_list;
extern platform::TDXWaveList* wave_list;
