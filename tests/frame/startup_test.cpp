/*
 * Starts the whole game against the fixture's host and checks what is left in the form, the
 * module-level variables and the host's records. A fixture test first calls PrepareData with
 * optional settings text and an optional filter of files to leave out, then StartGame, and may go
 * on to RunTicks and CloseGame. Faults, display counts and replacement files have to be in place
 * before StartGame, because loading happens there. A start-up that fails still leaves a form to
 * inspect, with its timer off, until CloseGame. The mapping of display settings is also tested on
 * its own, without starting a game.
 */
#include <gtest/gtest.h>

#include "frame/display_options.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "platform/application.h"
#include "platform/audio_device.h"
#include "platform/binary_io.h"
#include "platform/dxg_format.h"
#include "platform/paths.h"

using namespace platform;

namespace {

// The set fed to the mapping. It holds doHardware and doSystemMemory, so their removal can be
// seen, and lacks doRetainedMode and doZBuffer, so a wrong addition can be seen too.
const TDXDrawOptions kResourceOptions = {doFullScreen, doWaitVBlank, doSystemMemory, doCenter, doFlip,
                                         do3D,         doDirectX7Mode, doHardware,   doSelectDriver};

class Startup : public test::GameFixture {};

}  // namespace

TEST_F(Startup, WithoutASettingsFileEverythingTakesItsDefault) {
  PrepareData();
  StartGame();
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  // Measured against kResourceOptions, the defaults drop doSystemMemory and doHardware and add
  // doRetainedMode and doZBuffer.
  const TDXDrawOptions expected = {doFullScreen, doWaitVBlank,  doCenter,       doFlip,   do3D,
                                   doDirectX7Mode, doRetainedMode, doSelectDriver, doZBuffer};
  EXPECT_EQ(form().DXDraw.Options, expected) << form().DXDraw.Options.ToString();
  EXPECT_EQ(int(form().DXDraw.Display.BitCount), 16);
  EXPECT_TRUE(host.display_open);
  EXPECT_TRUE(host.mode.full_screen);
  EXPECT_EQ(host.mode.display_index, 0);
  EXPECT_FALSE(host.cursor_visible);
  EXPECT_TRUE(form().DXTimer.Enabled);
  EXPECT_EQ(form().DXTimer.Interval, 18);
  EXPECT_EQ(intro_timer, 30);
  EXPECT_EQ(game_state, state_menu);
  EXPECT_EQ(scroll_pos, 19200);
  EXPECT_EQ(current_track, 255);
  EXPECT_EQ(fx_volume, 5);
  EXPECT_EQ(detail, 2);
  EXPECT_FALSE(use3d);
  EXPECT_EQ(music_setting, "1");
  EXPECT_EQ(app_dir, dir.string() + "/");
  for (auto* list : {sprtext_list, gwater_list, monsterx_list}) EXPECT_GT(list->Items.Count(), 0);
  EXPECT_GE(wave_list->Items.Count(), 39);
  EXPECT_FALSE(Application.CreateFailed());
}

TEST_F(Startup, WindowModeAndASecondDisplay) {
  // Driver counts displays from 0, so Driver=1 needs a second display on the host before the
  // start-up reads the setting.
  host.display_count = 2;
  PrepareData("[DRAVOST]\nFullscreen=0\nDriver=1\n");
  StartGame();
  ASSERT_TRUE(host.errors.empty());
  EXPECT_FALSE(host.mode.full_screen);
  EXPECT_EQ(host.mode.display_index, 1);
  // The window mode has to show in the form's option set as well as in the mode the host was
  // given.
  EXPECT_FALSE(form().DXDraw.Options.Has(doFullScreen));
}

TEST(DisplayOptions, SettingsMapOntoTheOptionSet) {
  struct Case {
    bool use3d, do3d, sysmem;
    bool has_hardware, has_3d, has_sysmem;
  };
  const Case cases[] = {
      {false, true, true, false, true, false},   // the defaults
      {true, true, true, true, true, false},     // Use3d adds doHardware
      {false, true, false, false, true, true},   // dosystemmemory 0 keeps the resource's flag
      {true, false, false, true, true, true},    // do3d 0 never removes do3D
  };
  for (const Case& c : cases) {
    use3d = c.use3d;
    opt_do3d = c.do3d;
    // This setting works in reverse: true takes doSystemMemory out of the set, false leaves it as
    // it came in.
    opt_dosystemmemory = c.sysmem;
    // Held on through the loop so that the rows differ only in the three settings above; they are
    // switched off together afterwards.
    opt_vblank = opt_dx7mode = opt_retainedmode = opt_zbuffer = true;
    const TDXDrawOptions o = MapDisplayOptions(kResourceOptions);
    EXPECT_EQ(o.Has(doHardware), c.has_hardware);
    EXPECT_EQ(o.Has(do3D), c.has_3d);
    EXPECT_EQ(o.Has(doSystemMemory), c.has_sysmem);
  }
  opt_vblank = opt_dx7mode = opt_retainedmode = opt_zbuffer = false;
  // The first three settings still hold the last row's values here, and none of the checks below
  // depends on them.
  const TDXDrawOptions o = MapDisplayOptions(kResourceOptions);
  EXPECT_FALSE(o.Has(doWaitVBlank));
  EXPECT_FALSE(o.Has(doDirectX7Mode));
  EXPECT_FALSE(o.Has(doRetainedMode));
  EXPECT_FALSE(o.Has(doZBuffer));
  // No setting in this test governs these three, so they must come through the mapping untouched.
  EXPECT_TRUE(o.Has(doCenter) && o.Has(doFlip) && o.Has(doSelectDriver));
}

TEST_F(Startup, BitCount15StopsBeforeTheDisplayIsInitialised) {
  PrepareData("[DRAVOST]\nbitcount=15\n");
  StartGame();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("bit count 15"), std::string::npos) << host.errors[0];
  // It names the setting and the file it came from.
  const std::string source = "bitcount=15 in [DRAVOST] of \"" + NativePath(app_dir + "Dravost.ini") + "\"";
  EXPECT_NE(host.errors[0].find(source), std::string::npos) << host.errors[0];
  EXPECT_FALSE(host.display_open);
  EXPECT_FALSE(form().DXTimer.Enabled);
  // A completed start-up leaves 30 here, so 0 shows that this one stopped before setting it.
  EXPECT_EQ(intro_timer, 0);
  EXPECT_TRUE(Application.CreateFailed()) << "the program ends with a failure status once closed";
  RunTicks(5);
  EXPECT_EQ(tick_count, 0) << "no tick runs";
  CloseGame();
  EXPECT_FALSE(host.window_created);
}

TEST_F(Startup, APictureListWithTooFewItemsNamesItsFileInOneMessage) {
  // The filter keeps the fixture from supplying this file, and the test writes its own in its
  // place before the game starts.
  PrepareData("", [](const std::string& rel) { return rel == "grafik/menu.dxg"; });
  dxg::ItemData item;
  item.width = item.height = 8;
  // One byte of index 0 for each of the 8 x 8 = 64 pixels.
  item.pixels.assign(64, 0);
  const std::string menu = (dir / "grafik" / "menu.dxg").string();
  WriteWholeFile(menu, dxg::Encode({item}));
  StartGame();
  // A short list is no load error: the start-up succeeds, and the message comes only when a tick
  // asks for a picture the list lacks.
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  // Taken as a base so that exactly the 40 ticks below are counted, failing ones included.
  const int32_t ticks = tick_count;
  RunTicks(40);
  EXPECT_EQ(tick_count, ticks + 40) << "the game runs on";
  ASSERT_EQ(host.errors.size(), 1u) << "one message for an error repeated tick after tick";
  // The message gives the index asked for, the file and the size: index 2 was wanted where 1 item
  // allows only index 0.
  EXPECT_NE(host.errors[0].find("(2) in picture list \"" + menu + "\" of 1 items"), std::string::npos)
      << host.errors[0];
  CloseGame();
}

TEST_F(Startup, AMissingPictureListNamesTheFileAndLeavesTheLaterListsEmpty) {
  PrepareData("", [](const std::string& rel) { return rel == "grafik/star.dxg"; });
  StartGame();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("star.dxg"), std::string::npos) << host.errors[0];
  // The checks rely on the loading order: partikel_list comes before star_list, gwater_list and
  // wave_list after it.
  EXPECT_GT(partikel_list->Items.Count(), 0) << "lists before it stay loaded";
  EXPECT_EQ(star_list->Items.Count(), 0);
  EXPECT_EQ(gwater_list->Items.Count(), 0) << "later lists stay empty";
  EXPECT_EQ(wave_list->Items.Count(), 0);
  EXPECT_FALSE(form().DXTimer.Enabled);
  EXPECT_FALSE(host.display_open);
  RunTicks(3);
  EXPECT_EQ(tick_count, 0);
  CloseGame();
  // Closing frees the form even when the start-up never finished.
  EXPECT_EQ(Form1, nullptr);
}

// The sound device out of memory for a sample: an error naming the sound list stops the start-up
// there, as a missing file does.
TEST_F(Startup, OutOfMemoryForTheSoundListNamesItAndStopsTheStartUp) {
  PrepareData();
  // Set after the data is written and before the start, so it hits the loading of the sound list.
  SetSampleAllocationFault(true);
  StartGame();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Out of memory while loading \"" + NativePath(app_dir + "sound\\dxwave.dxw") + "\"");
  EXPECT_GT(gwater_list->Items.Count(), 0) << "the lists before it stay loaded";
  EXPECT_EQ(wave_list->Items.Count(), 0);
  EXPECT_TRUE(Application.CreateFailed());
  EXPECT_FALSE(host.display_open);
  EXPECT_FALSE(form().DXTimer.Enabled);
  CloseGame();
}

TEST_F(Startup, ADriverBeyondTheListStopsTheStartUp) {
  // Use3d=1 differs from its default of false, so finding false at the end shows that reading
  // stopped at Driver.
  PrepareData("[DRAVOST]\nDriver=3\nUse3d=1\n");
  StartGame();
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("out of bounds (3)"), std::string::npos) << host.errors[0];
  // It names the setting and the file it came from.
  const std::string source = "Driver=3 in [DRAVOST] of \"" + NativePath(app_dir + "Dravost.ini") + "\"";
  EXPECT_NE(host.errors[0].find(source), std::string::npos) << host.errors[0];
  EXPECT_FALSE(use3d) << "no later setting is read";
  EXPECT_FALSE(form().DXTimer.Enabled);
  CloseGame();
}

TEST_F(Startup, ClosingStopsTheTimerFirstAndTearsDown) {
  PrepareData();
  StartGame();
  RunTicks(2);
  const int ticks = tick_count;
  // The count equals the ticks asked for, so nothing ticked before RunTicks.
  EXPECT_EQ(ticks, 2);
  CloseGame();
  EXPECT_EQ(tick_count, ticks) << "no tick during the tear-down";
  EXPECT_FALSE(host.display_open);
  // The tear-down leaves null pointers, not merely empty lists.
  EXPECT_EQ(sprtext_list, nullptr);
  EXPECT_EQ(wave_list, nullptr);
}

TEST_F(Startup, ASettingsFileFullOfJunkGivesTheDefaults) {
  std::string junk;
  // The bytes run from 1 to 251 and never reach 0, since a zero byte would make the whole file
  // read as empty. As 37 and 251 share no factor, 300 steps meet every one of those values, line
  // ends and brackets among them.
  for (int i = 0; i < 300; ++i) junk += static_cast<char>((i * 37) % 251 + 1);
  // None of these values is a whole number: a word, nothing at all, digits with a letter behind
  // them, and percent signs. Each setting must come out as if its key were missing.
  PrepareData("[DRAVOST]\nUse3d=maybe\nDetail=\nbitcount=16x\n" + junk + "\n[USER INPUT]\nUP1=%%\n");
  StartGame();
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  EXPECT_FALSE(use3d);
  EXPECT_EQ(detail, 2);
  EXPECT_EQ(int(form().DXDraw.Display.BitCount), 16);
  EXPECT_EQ(key_codes[key_up1], 38);
}
