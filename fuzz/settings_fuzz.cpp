// The settings file: read by loadini as at start-up (which binds both players' devices through
// set_control), its display settings applied as the start-up applies them, then the keys it
// names held down and polled, and the devices bound again as after a change on the options
// screen. No screen is drawn: the file's values reach the game through these steps alone.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/display_options.h"
#include "frame/globals.h"
#include "fuzz_entry.h"
#include "fuzz_game.h"

int fuzz::OneInput(const uint8_t* data, size_t size) {
  // Started with effects, so the effect device exists whatever Use3d an input gives.
  fuzz::Game& game = fuzz::Game::Get("[DRAVOST]\nUse3d=1\nFullscreen=0\n");
  TForm1& f = game.form();
  game.BeginInput();
  f.DXDraw.DisplayDriver.reset();
  game.WriteFile("Dravost.ini", data, size);
  if (!fuzz::Step([&] { f.loadini(); })) return 0;  // a driver the system does not have
  if (detail > detail_high || fx_volume > 10) std::abort();
  // The display component takes the bit counts a display has and refuses every other with its
  // error naming the setting and the file, as at start-up.
  const bool display_bits = opt_bitcount == 8 || opt_bitcount == 16 || opt_bitcount == 24 || opt_bitcount == 32;
  (void)MapDisplayOptions(f.DXDraw.Options);
  const bool taken = fuzz::Step([&] {
    f.DXDraw.Display.BitCount.Set(opt_bitcount,
                                  TForm1::setting_source("DRAVOST", "bitcount", std::to_string(opt_bitcount)));
  });
  if (taken != display_bits) {
    std::fprintf(stderr, "fuzz: finding: bit count %d %s\n", int(opt_bitcount), taken ? "taken" : "refused");
    std::abort();
  }
  f.DXDraw.Display.BitCount = 16;

  // Every key the file names held down and polled by the three input components, then bound
  // again as the options screen does after a change of device.
  for (uint8_t vk : key_codes) game.Key(vk, true);
  for (platform::TDXInput* in : {&f.DXInput1, &f.DXInput2, &f.DXInput3}) in->PollInput();
  (void)(f.P1UP() || f.P1FIRE1() || f.P2LEFT() || f.P2SHIELD1());
  for (uint8_t vk : key_codes) game.Key(vk, false);
  player1.input_device = static_cast<uint8_t>((player1.input_device + 1) % 3);
  f.set_control();
  return 0;
}
