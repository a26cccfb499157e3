/*
 * Gives the game's shared variables their storage; none has an initialiser, so static storage
 * starts them at zero, null or empty, the same values ResetGameState assigns later.
 */
#include "frame/globals.h"

int32_t tick_count;
uint8_t anim_frame;
uint8_t shot_frame;
int32_t intro_timer;
uint8_t game_state;
uint8_t prev_state;
int32_t screen_timer;
int32_t scroll_pos;
int32_t choice_pos;
int32_t menu_idle;

uint8_t two_players;
uint8_t active_player;
uint8_t in_space;
uint8_t space_area, earth_area;
uint8_t level_no;
uint8_t difficulty;

bool use3d;
uint8_t detail;
bool show_fps;
bool full_screen;
std::string music_setting;
bool opt_do3d, opt_dosystemmemory, opt_vblank, opt_dx7mode, opt_retainedmode, opt_zbuffer;
int32_t opt_bitcount;
std::array<uint8_t, 16> key_codes;

uint8_t fx_volume;
uint8_t wanted_track, current_track;

std::string app_dir;
platform::TSpriteEngine* RootSprite;

// These pointers do not own their lists: owned_lists_ in the form does. They are null until
// FormCreate fills them and again after FormDestroy.
platform::TDXImageList *sprtext_list, *sprtext2_list, *sprtext3_list, *ship_list, *item_list, *partikel_list,
    *star_list, *choose_list, *equipp_list, *dxbutton_list, *dxtransport_list, *monster_list, *monsterbreit_list,
    *dxboss_list, *explosion_list, *back_list, *back2_list, *menu_list, *store_list, *front_list, *monsterx_list,
    *laser_list, *satelite_list, *gwater_list;
platform::TDXWaveList* wave_list;

TPlayerRec player1, player2;
