// The main form: its seven components, and as its methods the screens and the shared drawing,
// input and sound routines of the game. The form holds no game data: that is in globals.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/picture_list.h"
#include "platform/sound.h"
#include "platform/sprite_engine.h"
#include "platform/timer.h"

// The sender of an event; the game never looks at it.
class TObject {};
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm1 : public platform::TForm, public TObject {
 public:
  // Loads the form resource: the components with their settings. The sound component
  // initialises itself here.
  TForm1();
  ~TForm1() override;

  platform::TDXDraw DXDraw;
  platform::TDXTimer DXTimer;
  platform::TDXSpriteEngine DXSpriteEngine{&DXDraw};
  platform::TDXSound DXSound;
  platform::TDXInput DXInput1, DXInput2, DXInput3;

  // Lifecycle (form_lifecycle.cpp).
  void FormCreate(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FormDestroy(TObject* Sender);
  void DXDrawFinalize(TObject* Sender);
  void DXSoundInitialize(TObject* Sender);
  void DXDrawInitialize(TObject* Sender);

  // The tick (tick.cpp).
  void DXTimerTimer(TObject* Sender, int LagCount);

  // Settings and input configuration (settings.cpp).
  void loadini();
  void set_control();
  static uint8_t mchr(int i);
  // The settings file, and the words by which an error names a setting of it.
  static std::string settings_file();
  static std::string setting_source(const char* section, const char* key, const std::string& value);

  // Player input queries and the text-entry key reader (input_queries.cpp).
  bool P1UP();
  bool P1DOWN();
  bool P1LEFT();
  bool P1RIGHT();
  bool P1FIRE1();
  bool P1FIRE2();
  bool P1SHIELD1();
  bool P2UP();
  bool P2DOWN();
  bool P2LEFT();
  bool P2RIGHT();
  bool P2FIRE1();
  bool P2FIRE2();
  bool P2SHIELD1();
  static uint8_t GetKeyDown();

  // Picture lists (grafix.cpp).
  void load_grafix();

  // Sound effects and music (sound.cpp).
  void play_wav(int index, int offset);
  void cdinit();
  void open_mp3();

  // The effects pass of a frame drawn with 3-D effects (effects.cpp).
  void draw_3d();

  // --- The play field (src/play) ---------------------------------------------------------
  // Game and mission set-up (game_setup.cpp).
  void Game_Start();
  void level_start();
  void bonus_start();
  void demo_start();
  // The level loop (level_loop.cpp).
  void Game_level();
  // The spawning step of a tick: spawn-table scan, swarms, boss entry (spawning.cpp).
  void spawn_monsters();
  bool wave_over(uint8_t wave);
  // Level files and tile layers (level_files.cpp, tiles.cpp).
  void load_monster();
  void load_back();
  void draw_tiles(int32_t x, int32_t y);
  void draw_tiles2(long double x, long double y);
  // Movement patterns and aiming (movement.cpp).
  void move_xy(long double& x, long double& y, long double& p, long double& q, int32_t t, uint8_t pattern,
               uint8_t target);
  long double gezielt(long double own, long double target);
  static bool inscreen(long double x, long double y, long double w, long double h);
  // Explosions, debris and bombs (explosions.cpp).
  void make_explosion(int32_t kind, long double x, long double y);
  void nuke(uint8_t owner);
  void clear_spriteengine();
  // Items and pick-up rules (pickup.cpp).
  void collect_item(class TItem* item, uint8_t player);
  void check_bonus();
  void check_promo();
  void letter_sound(uint8_t player);
  void pill_sound(uint8_t player);
  // The head-up display (hud.cpp).
  void draw_interface();

  // --- The screens (src/screens) -----------------------------------------------------------
  // The message overlay between screens and the plain backgrounds (intro.cpp, backgrounds.cpp).
  void intro();
  void draw_hintergrund(uint8_t kind);
  // Main menu and attract cycle (menu.cpp).
  void Game_menu();
  // Mission choice (choose.cpp).
  void Game_choose();
  // Level-complete tally (tally.cpp).
  void game_geschafft();
  // Store (store.cpp).
  void Game_store();

  // Bonus levels and the play demo (src/play: bonus_level1.cpp, bonus_level2.cpp,
  // bonus_level3.cpp, play_demo.cpp).
  void demo2_start();
  void game_bonus();
  void game_bonus2();
  void game_bonus3();
  void Game_demo2();
  // Game over and the continue code (game_over.cpp, code_entry.cpp, continue_code.cpp).
  void Game_over();
  void Game_code();
  static int32_t strint(const std::string& s);
  // The high-score table and file, and name entry (score_file.cpp, score_table.cpp, scores.cpp,
  // name_entry.cpp).
  void Lade_scores();
  void Speicher_scores();
  void score_in();
  void Game_score();
  void edit_name();
  // Options, finish, credits, equipment demo and hint pages (options.cpp, finish.cpp,
  // credits.cpp, equipment_demo.cpp, hints.cpp).
  void Game_options();
  void game_finish();
  void game_credit();
  void Game_demo();
  void Game_hints();

  // Bitmap-font text (text.cpp).
  void DXPutString(int x, int y, const std::string& text);
  void DXPutString2m(int y, const std::string& text);
  void DXPutString3(int x, int y, const std::string& text);
  void DXPutString3m(int y, const std::string& text);

 private:
  void DoCreate() override { FormCreate(this); }
  void DoClose() override {
    TCloseAction action = caFree;
    FormClose(this, action);
  }
  void DoDestroy() override { FormDestroy(this); }

  // The picture lists and the sound list the form owns (the globals point into these).
  std::vector<std::unique_ptr<platform::TDXImageList>> owned_lists_;
  std::unique_ptr<platform::TDXWaveList> owned_wave_list_;
};

extern TForm1* Form1;
