// The form's life: the resource's component settings, the start-up in FormCreate, and the
// tear-down in FormClose and FormDestroy, each in its fixed order.
#include "frame/display_options.h"
#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/grafix.h"
#include "frame/particles.h"
#include "platform/ogg_player.h"
#include "platform/paths.h"

using namespace platform;

// Wires the display, timer, input and sound components to the form's handlers, then takes the game
// from nothing to a running menu and back. The constructor publishes Form1 and RootSprite but
// leaves the timer off; FormCreate builds the lists, reads the settings, opens the display and
// only then enables ticks. FormClose stops ticks and music, and FormDestroy releases the rest. The
// list globals only borrow objects the form owns, so they are set to null before those objects are
// freed.
TForm1* Form1 = nullptr;

TForm1::TForm1() {
  Form1 = this;
  RootSprite = &DXSpriteEngine.Engine;

  DXDraw.Options = {doFullScreen, doWaitVBlank, doSystemMemory, doCenter, doFlip,
                    do3D,         doDirectX7Mode, doHardware,   doSelectDriver};
  DXDraw.Display.Width = 800;
  DXDraw.Display.Height = 600;
  DXDraw.Display.BitCount = 16;
  DXDraw.OnInitialize = [this] { DXDrawInitialize(this); };
  DXDraw.OnFinalize = [this] { DXDrawFinalize(this); };

  DXTimer.Interval = 18;
  DXTimer.ActiveOnly = true;
  DXTimer.Enabled = false;
  DXTimer.OnTimer = [this](int lag) { DXTimerTimer(this, lag); };
  IdleTimers.push_back(&DXTimer);

  for (TDXInput* in : {&DXInput1, &DXInput2, &DXInput3}) {
    in->ActiveOnly = true;
    in->UseDirectInput = true;
    in->Keyboard.Enabled = true;
    in->Keyboard.BindInputStates = true;
    in->Joystick = TJoystick{};  // disabled, dead zones 50, ranges 1000, ID 1
  }
  DXInput1.Joystick.AutoCenter = true;
  DXInput3.Joystick.ID = 0;
  // The menu keys.
  auto& menu = DXInput3.Keyboard.Assigns;
  // Virtual-key codes: the arrows, Enter or Space for button 1, Escape for button 2, P for button
  // 3. Slot 0 of buttons 2 and 3 is left to loadini, which fills it from the settings file.
  menu[input_up][1] = 38;
  menu[input_down][1] = 40;
  menu[input_left][1] = 37;
  menu[input_right][1] = 39;
  menu[input_button1][0] = 13;
  menu[input_button1][1] = 32;
  menu[input_button2][1] = 27;
  menu[input_button3][1] = 80;
  menu[isButton9][0] = 113;  // F2, never read

  DXSound.OnInitialize = [this] { DXSoundInitialize(this); };
  DXSound.InitializeSound();
}

// Clears each global only while it still refers to this form. ResetGameState throws as long as
// Form1 is set.
TForm1::~TForm1() {
  if (Form1 == this) Form1 = nullptr;
  if (RootSprite == &DXSpriteEngine.Engine) RootSprite = nullptr;
}

void TForm1::FormCreate(TObject*) {
  // 1, 2
  current_track = 255;
  scroll_pos = 19200;
  DXDraw.Cursor = -1;
  // 3
  for (const TImageListSlot& slot : ImageListSlots()) {
    // The global points at the list itself, not at the vector's element, so it stays valid when
    // owned_lists_ grows.
    owned_lists_.push_back(std::make_unique<TDXImageList>(slot.name));
    *slot.list = owned_lists_.back().get();
  }
  owned_wave_list_ = std::make_unique<TDXWaveList>(&DXSound);
  wave_list = owned_wave_list_.get();
  // 4 .. 8
  app_dir = DirectoryOf(Application.ExecutablePath);
  // Loads through the list pointers and builds its paths from app_dir, so both must be set by now.
  load_grafix();
  choice_pos = 0;
  Lade_scores();
  loadini();
  // 9 .. 11
  DXDraw.Options = MapDisplayOptions(DXDraw.Options);
  DXDraw.Display.BitCount.Set(opt_bitcount, setting_source("DRAVOST", "bitcount", std::to_string(opt_bitcount)));
  // Applied after the mapping, so full_screen alone decides whether doFullScreen is in the set.
  DXDraw.Options = full_screen ? DXDraw.Options + doFullScreen : DXDraw.Options - doFullScreen;
  // 12, 13
  DXDraw.InitializeDisplay();
  DXDraw.Cursor = -1;
  // 14, 15
  particles = new TParticleEngine();
  difficulty = 0;
  // 16
  load_back();
  // 17, 18
  DXTimer.Interval = 18;
  DXTimer.Enabled = true;
  intro_timer = 30;
  in_space = 0;
  menu_idle = 0;
  game_state = state_menu;
  // 19
  music_player = new platform::TOggPlayer();
}

void TForm1::FormClose(TObject*, TCloseAction&) {
  DXTimer.Enabled = false;
  // After a start-up that stopped early some objects were never created: skip those.
  if (music_player) music_player->StopTrack();
  delete music_player;
  // A second close then finds null and skips the player.
  music_player = nullptr;
}

void TForm1::FormDestroy(TObject*) {
  DXSpriteEngine.Engine.FreeDeadSprites();
  delete particles;
  particles = nullptr;
  if (use3d) {
    delete power_graph;
    power_graph = nullptr;
  }
  DXDraw.Surface().ReleaseCanvas();
  DXDraw.FinalizeDisplay();
  DXSound.FinalizeSound();
  wave_list = nullptr;
  owned_wave_list_.reset();
  for (const TImageListSlot& slot : ImageListSlots()) *slot.list = nullptr;
  owned_lists_.clear();
}

void TForm1::DXDrawFinalize(TObject*) { DXTimer.Enabled = false; }

void TForm1::DXSoundInitialize(TObject*) {}
