// The settings file: read by loadini as at start-up (which binds both players' devices through
// set_control), its display settings applied as the start-up applies them, then the keys it
// names held down and polled, and the devices bound again as after a change on the options
// screen. No screen is drawn: the file's values reach the game through these steps alone.
#include <cstdlib>

#include "frame/display_options.h"
#include "frame/globals.h"
#include "fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Started with effects, so the effect device exists whatever Use3d an input gives.
  fuzz::Game& game = fuzz::Game::Get("[DRAVOST]\nUse3d=1\nFullscreen=0\n");
  TForm1& f = game.form();
  game.BeginInput();
  f.DXDraw.DisplayDriver.reset();
  game.WriteFile("Dravost.ini", data, size);
  if (!fuzz::Step([&] { f.loadini(); })) return 0;  // a driver the system does not have
  if (detail > detail_high || fx_volume > 10) std::abort();
  fuzz::Step([&] {
    platform::TDXDrawOptions options = MapDisplayOptions(f.DXDraw.Options);
    f.DXDraw.Display.BitCount = opt_bitcount;
    (void)options;
  });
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
