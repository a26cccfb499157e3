/*
 * Checks how the text of Dravost.ini becomes global settings, key codes and the bindings of the
 * three input objects. Most tests write a settings text, start the game on it and compare the
 * globals and the Assigns tables. Where several texts are needed, the file is replaced and
 * loadini() is run again on the form that is already up. The last two tests go on to simulated
 * keys and joystick buttons, which need a PollInput() before the form's query methods are asked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "platform/ini_file.h"
#include "nonregular_files.h"

using namespace platform;

namespace {

class Settings : public test::GameFixture {
 protected:
  // The ini text has to be on disk before StartGame(), which reads it. A failed ASSERT here leaves
  // just this helper, so the calling test still runs on and may report follow-up failures.
  void Start(const std::string& ini) {
    PrepareData(ini);
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }
  // Assigns is indexed by input state first and by slot second; a slot holding 0 has no key.
  static uint8_t Slot(const TDXInput& in, int state, int slot) { return in.Keyboard.Assigns[size_t(state)][size_t(slot)]; }
};

}  // namespace

TEST_F(Settings, KeyCodesWithHexCaseAndHighBits) {
  Start(
      "[dravost]\nuse3d=1\nDETAIL=$1\nshowfps=0x1\nmusic=0\n"
      "[user input]\nup1=$41\nDown1=0x42\nLEFT1=67\nright1=324\nfire11=0\nfire12=17\nshield1=9\n"
      "UP2=104\nDOWN2=98\nLEFT2=100\nRIGHT2=102\nFIRE21=96\nFIRE22=110\nSHIELD2=107\n");
  EXPECT_TRUE(use3d);
  EXPECT_EQ(detail, 1);
  EXPECT_TRUE(show_fps);
  EXPECT_EQ(music_setting, "0");
  // The two key sets alternate: up1, up2, down1, down2 and so on. The fire keys instead go fire11,
  // fire12, fire21, fire22, followed by shield1 and shield2. The last two entries have no key in
  // this text and stay 0.
  const std::array<uint8_t, 16> expected = {65, 104, 66, 98, 67, 100, 324 & 255, 102, 0, 17, 96, 110, 9, 107, 0, 0};
  EXPECT_EQ(key_codes, expected);
  // Player 1 gets key set 1 and player 2 key set 2, in slot 0 only.
  EXPECT_EQ(Slot(form().DXInput1, input_up, 0), 65);
  // Codes are kept as one byte: 324 is 0x144, and its low byte 0x44 is 68.
  EXPECT_EQ(Slot(form().DXInput1, input_right, 0), 68);
  EXPECT_EQ(Slot(form().DXInput1, input_button1, 0), 0);
  EXPECT_EQ(Slot(form().DXInput1, input_button3, 0), 17) << "FIRE12 is the bomb";
  EXPECT_EQ(Slot(form().DXInput1, input_button2, 0), 9) << "SHIELD1 is the shield";
  EXPECT_EQ(Slot(form().DXInput2, input_button1, 0), 96);
  EXPECT_EQ(Slot(form().DXInput2, input_down, 0), 98);
  for (int s = 0; s < 7; ++s) {
    EXPECT_EQ(Slot(form().DXInput1, s, 1), 0);
    EXPECT_EQ(Slot(form().DXInput1, s, 2), 0);
  }
}

TEST_F(Settings, IndentedKeysCommentsAndQuotesAreReadAsWindowsReadsThem) {
  Start(
      "; settings for the big screen\n"
      "[DRAVOST]\n"
      "Detail=1\n"
      "  Fullscreen=0\n"
      "Music=0 ; quiet\n"
      "\tShowFps = \"1\"\n"
      "#Use3d=1\n"
      "[USER INPUT]\r\n"
      "   UP1 = 87\r\n");
  EXPECT_EQ(detail, 1);
  EXPECT_FALSE(full_screen) << "an indented line is a line of its own";
  EXPECT_FALSE(host.mode.full_screen);
  // A semicolon starts a comment at the head of a line but not after a value, so the setting is
  // the whole text and differs from "0".
  EXPECT_EQ(music_setting, "0 ; quiet") << "so no music plays";
  EXPECT_TRUE(show_fps);
  EXPECT_FALSE(use3d);
  // The section header and this line end in CR LF, so the CR must not end up in the section name
  // or the number.
  EXPECT_EQ(key_codes[key_up1], 87);
}

TEST_F(Settings, DetailAboveTwoIsReadAsTwo) {
  Start("[DRAVOST]\nDetail=7\n");
  EXPECT_EQ(detail, 2);
}

TEST_F(Settings, PauseAndQuitKeys) {
  struct Case {
    const char* ini;
    uint8_t pause_slot0, quit_slot0;
  };
  const Case cases[] = {
      {"", 80, 0},
      {"[USER INPUT]\nPAUSE=19\nQUIT=81\n", 19, 81},
      {"[USER INPUT]\nPAUSE=80\n", 80, 0},
      {"[USER INPUT]\nPAUSE=65\nQUIT=$1B\n", 80, 27},
  };
  // One start-up per process: run the first case here, the mapping of the others through loadini.
  Start(cases[0].ini);
  // The third text has no QUIT although the second set 81, so expecting 0 there shows that
  // loadini() puts defaults back instead of keeping the previous value. PAUSE=65 leaves slot 0 at
  // 80, while $1B is read as hex 27.
  for (const Case& c : cases) {
    if (c.ini[0]) {
      std::ofstream(dir / "Dravost.ini") << c.ini;
      form().loadini();
    }
    EXPECT_EQ(Slot(form().DXInput3, input_button3, 0), c.pause_slot0) << c.ini;
    EXPECT_EQ(Slot(form().DXInput3, input_button3, 1), 80) << "'P' always pauses";
    EXPECT_EQ(Slot(form().DXInput3, input_button2, 0), c.quit_slot0) << c.ini;
    EXPECT_EQ(Slot(form().DXInput3, input_button2, 1), 27) << "Escape always quits";
  }
}

// A settings file that is no regular file is never read (a FIFO would keep the window black, a
// link to /dev/zero would read until memory runs out): every default, and one line on stderr.
// Of a file past the cap, the first mebibyte counts.
TEST_F(Settings, NonRegularAndHugeSettingsFilesGiveOneLineOnStderr) {
  Start("[DRAVOST]\nDetail=1\nMusic=0\n");
  const std::filesystem::path ini = dir / "Dravost.ini";
  struct Case {
    std::string what;
    std::function<void()> make;
    int detail;
    std::string says;
  };
  std::vector<Case> cases;
  for (const test::TNonRegular kind : test::kNonRegulars) {
    // kind is captured by value because the lambda runs after this loop has ended; ini outlives
    // the cases and can be a reference.
    cases.push_back({test::NonRegularName(kind), [&ini, kind] { test::MakeNonRegular(ini, kind); }, 2,
                     " is not a regular file; every setting takes its default"});
  }
  cases.push_back({"a file past the cap",
                   [&ini] {
                     // The first two lines take 19 bytes and the newlines 1048576, so Music=0
                     // starts beyond the cap and music keeps its default "1", while Detail=1 still
                     // counts.
                     std::ofstream out(ini);
                     out << "[DRAVOST]\nDetail=1\n" << std::string(TIniFile::kMaxFileBytes, '\n') << "Music=0\n";
                   },
                   1, " is longer than 1048576 bytes; the rest is ignored"});
  for (const Case& c : cases) {
    std::filesystem::remove(ini);
    c.make();
    // Neither 0 nor the empty string is an expected result, so a value left over from the case
    // before cannot pass.
    detail = 0;
    music_setting = "";
    testing::internal::CaptureStderr();
    {
      // The inner block destroys the writer before the captured stderr is collected.
      test::TFifoWriter writer(ini);
      form().loadini();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(detail, c.detail) << c.what;
    EXPECT_EQ(music_setting, "1") << c.what;
    EXPECT_EQ(err, "dravost: " + ini.string() + c.says + "\n") << c.what;
    std::filesystem::remove(ini);
    std::filesystem::remove(test::DeviceOf(ini));
  }
}

TEST_F(Settings, DefaultsGiveSpaceAsFireAndBombAndKeySetTwoNothing) {
  Start("");
  host.Key(32, true);
  form().DXInput1.PollInput();
  form().DXInput2.PollInput();
  EXPECT_TRUE(form().P1FIRE1());
  // Key 32 is bound to both fire and bomb, so one press answers both queries.
  EXPECT_TRUE(form().P1FIRE2());
  EXPECT_FALSE(form().P2FIRE1());
  host.Key('0', true);
  form().DXInput1.PollInput();
  EXPECT_TRUE(form().P1SHIELD1());
}

TEST_F(Settings, SetControlBindsEachDevice) {
  Start("[USER INPUT]\nUP2=87\n");
  // Both players on key set 1 react to the same keys.
  player1.input_device = device_keys1;
  player2.input_device = device_keys1;
  // set_control() turns each input_device into bindings, so it is called again after every change
  // below.
  form().set_control();
  host.Key(38, true);
  form().DXInput1.PollInput();
  form().DXInput2.PollInput();
  EXPECT_TRUE(form().P1UP());
  EXPECT_TRUE(form().P2UP());
  host.Key(38, false);

  // Key set 2 on player 1.
  player1.input_device = device_keys2;
  form().set_control();
  EXPECT_EQ(Slot(form().DXInput1, input_up, 0), 87);
  EXPECT_TRUE(form().DXInput1.Keyboard.Enabled);
  EXPECT_FALSE(form().DXInput1.Joystick.Enabled);

  // Both players on the joystick share joystick 0; the keyboard goes off but keeps its keys.
  player1.input_device = device_joystick;
  player2.input_device = device_joystick;
  form().set_control();
  for (TDXInput* in : {&form().DXInput1, &form().DXInput2}) {
    EXPECT_TRUE(in->Joystick.Enabled);
    EXPECT_EQ(in->Joystick.ID, 0);
    EXPECT_FALSE(in->Keyboard.Enabled);
  }
  // The binding is still 87 and that key is held down below, so P1UP() can be false only because
  // the keyboard is disabled.
  EXPECT_EQ(Slot(form().DXInput1, input_up, 0), 87);
  host.joysticks[0].present = true;
  host.joysticks[0].buttons = 0b10;  // button 2: the shield
  host.Key(87, true);
  form().DXInput1.PollInput();
  form().DXInput2.PollInput();
  EXPECT_TRUE(form().P1SHIELD1());
  EXPECT_TRUE(form().P2SHIELD1());
  EXPECT_FALSE(form().P1UP()) << "the disabled keyboard reads nothing";

  // An unknown device value changes nothing for that player.
  player2.input_device = 7;
  form().set_control();
  EXPECT_TRUE(form().DXInput2.Joystick.Enabled);
}
