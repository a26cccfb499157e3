// The settings file, read once at start-up, and the binding of each player's input device to the
// player's input component.
#include <algorithm>
#include <cstdio>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/paths.h"

using namespace platform;

// Turns the settings file into the globals that the start-up and the screens read, and connects
// each player to keys or joystick. loadini runs once app_dir is known and before the display
// opens, because it picks the display driver and the options used there. It fills key_codes first,
// then gives each player a device and calls set_control, which copies those codes into DXInput1
// and DXInput2. The menu component DXInput3 gets its configurable keys directly from loadini.
uint8_t TForm1::mchr(int i) { return static_cast<uint8_t>(i); }

std::string TForm1::settings_file() { return NativePath(app_dir + "Dravost.ini"); }

// For example, Driver with value 7 gives: setting Driver=7 in [DRAVOST] of, then the quoted file
// path.
std::string TForm1::setting_source(const char* section, const char* key, const std::string& value) {
  return "setting " + std::string(key) + "=" + value + " in [" + section + "] of \"" + settings_file() + "\"";
}

void TForm1::loadini() {
  const std::string path = settings_file();
  const TIniFile ini = LoadingFile(path, [&] { return TIniFile(path); });
  if (!ini.IsText()) {
    std::fprintf(stderr, "dravost: %s %s; every setting takes its default\n", path.c_str(), ini.Problem().c_str());
  }
  if (ini.IsCut()) {
    std::fprintf(stderr, "dravost: %s is longer than %zu bytes; the rest is ignored\n", path.c_str(),
                 TIniFile::kMaxFileBytes);
  }
  const std::vector<TDisplayDriverEntry> drivers = TDXDraw::Drivers();
  const int driver = ini.ReadInteger("DRAVOST", "Driver", 0);
  // Zero or a negative number keeps the component's own driver. With two drivers listed, 1 selects
  // the second entry and 2 raises an error that names the setting.
  if (driver > 0) {
    if (driver >= static_cast<int>(drivers.size())) {
      RaiseListIndex(driver, static_cast<long>(drivers.size()), "display driver list",
                     setting_source("DRAVOST", "Driver", std::to_string(driver)));
    }
    DXDraw.DisplayDriver = drivers[size_t(driver)].Guid;
  }
  use3d = ini.ReadBool("DRAVOST", "Use3d", false);
  // The game indexes by detail and divides by (6 - detail): only 0..2 are meaningful.
  detail = std::min<uint8_t>(static_cast<uint8_t>(ini.ReadInteger("DRAVOST", "Detail", 2)), detail_high);
  show_fps = ini.ReadBool("DRAVOST", "ShowFps", false);
  full_screen = ini.ReadBool("DRAVOST", "Fullscreen", true);
  music_setting = ini.ReadString("DRAVOST", "Music", "1");
  opt_do3d = ini.ReadBool("DRAVOST", "do3d", true);
  opt_dosystemmemory = ini.ReadBool("DRAVOST", "dosystemmemory", true);
  opt_vblank = ini.ReadBool("DRAVOST", "vblank", true);
  opt_dx7mode = ini.ReadBool("DRAVOST", "dx7mode", true);
  opt_retainedmode = ini.ReadBool("DRAVOST", "retainedmode", true);
  opt_zbuffer = ini.ReadBool("DRAVOST", "zbuffer", true);
  // Stored as read; FormCreate passes it to BitCount.Set together with the text that names this
  // setting in an error.
  opt_bitcount = ini.ReadInteger("DRAVOST", "bitcount", 16);

  struct KeyDefault {
    const char* key;
    int index;
    int def;
  };
  // Player 1 defaults to the arrows, Space for both fire keys and the 0 key for the shield. Player
  // 2, pause and quit default to code 0. The table must name each index of key_codes once, or that
  // entry is not loaded.
  static constexpr KeyDefault keys[] = {
      {"UP1", key_up1, 38},        {"DOWN1", key_down1, 40},     {"LEFT1", key_left1, 37},
      {"RIGHT1", key_right1, 39},  {"FIRE11", key_fire11, 32},   {"FIRE12", key_fire12, 32},
      {"SHIELD1", key_shield1, 48}, {"UP2", key_up2, 0},          {"DOWN2", key_down2, 0},
      {"LEFT2", key_left2, 0},     {"RIGHT2", key_right2, 0},    {"FIRE21", key_fire21, 0},
      {"FIRE22", key_fire22, 0},   {"SHIELD2", key_shield2, 0},  {"PAUSE", key_pause, 0},
      {"QUIT", key_quit, 0},
  };
  // mchr keeps the low eight bits, so a value of 294 is stored as 38.
  for (const KeyDefault& k : keys) key_codes[size_t(k.index)] = mchr(ini.ReadInteger("USER INPUT", k.key, k.def));

  // 'P' (slot 1) always pauses; the Pause key only when the file asks for it.
  DXInput3.Keyboard.Assigns[input_button3][0] = key_codes[key_pause] == 19 ? 19 : 80;
  // Escape stays in slot 1 from the constructor, so it works whatever key the file names here.
  DXInput3.Keyboard.Assigns[input_button2][0] = key_codes[key_quit];
  // The devices are not read from the file, and they must be set before set_control, which looks
  // at them.
  player1.input_device = device_keys1;
  player2.input_device = device_keys2;
  set_control();
  fx_volume = 5;
}

namespace {

// Writes slot 0 only. The second fire key goes to button 3 and the shield to button 2, so the
// order differs from that of key_codes. Turning the joystick off undoes an earlier joystick
// binding.
void BindKeySet(TDXInput& in, bool set1) {
  auto& a = in.Keyboard.Assigns;
  a[input_up][0] = key_codes[set1 ? key_up1 : key_up2];
  a[input_down][0] = key_codes[set1 ? key_down1 : key_down2];
  a[input_left][0] = key_codes[set1 ? key_left1 : key_left2];
  a[input_right][0] = key_codes[set1 ? key_right1 : key_right2];
  a[input_button1][0] = key_codes[set1 ? key_fire11 : key_fire21];
  a[input_button3][0] = key_codes[set1 ? key_fire12 : key_fire22];
  a[input_button2][0] = key_codes[set1 ? key_shield1 : key_shield2];
  in.Keyboard.Enabled = true;
  in.Joystick.Enabled = false;
}

void BindDevice(TDXInput& in, uint8_t device) {
  switch (device) {
    case device_keys1: BindKeySet(in, true); break;
    case device_keys2: BindKeySet(in, false); break;
    case device_joystick:
      // Both players on the joystick share joystick 0. The stick drives the directions and
      // buttons 1..3 the three button states.
      in.Joystick.Enabled = true;
      in.Joystick.ID = 0;
      // Stops the keys from steering this player too; their assignments stay, and BindKeySet turns
      // the keyboard on again.
      in.Keyboard.Enabled = false;
      break;
    default: break;  // any other value changes nothing
  }
}

}  // namespace

// Both components are finalised before their bindings change and initialised afterwards. A change
// to a player's input_device or to key_codes reaches the components only through this call.
void TForm1::set_control() {
  DXInput1.FinalizeInput();
  DXInput2.FinalizeInput();
  BindDevice(DXInput1, player1.input_device);
  BindDevice(DXInput2, player2.input_device);
  DXInput1.InitializeInput();
  DXInput2.InitializeInput();
}
