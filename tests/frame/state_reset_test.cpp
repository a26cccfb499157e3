// The reset that lets one test program run many games: it must put back everything a game
// leaves behind, and no module-level variable may escape it.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "frame/effects.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "frame/state_reset.h"
#include "game_fixture.h"
#include "play/autopilot.h"
#include "play/bonus3_sprites.h"
#include "play/level_files.h"
#include "play/ship.h"
#include "platform/application.h"
#include "platform/audio_device.h"
#include "platform/quit_signals.h"
#include "platform/random.h"
#include "screens/equipment_demo.h"
#include "screens/finish.h"
#include "screens/score_table.h"

namespace {

class StateReset : public test::GameFixture {};

// Symbols of the game's libraries that are module-level but hold no game state.
const std::set<std::string> kNotGameState = {
    "TextureFileOf(int)::names",                    // a constant table, built on first use
    "platform::(anonymous namespace)::kAddRow",     // the row routine this processor runs
    "platform::(anonymous namespace)::kernels_in_use",  // the drawing kernels this processor runs
    "platform::(anonymous namespace)::next_serial",     // sprites' creation numbers, only rising
    "platform::(anonymous namespace)::temp_serial",     // temporary files' numbers, only rising
    "platform::Application",                        // the application, put back by its Reset
    "platform::(anonymous namespace)::g_host",      // set by InitializeApplication
    "platform::(anonymous namespace)::error_box_up",  // set only while an error box is up
    "platform::(anonymous namespace)::box_owner",     // the process of the box last shown
    "platform::CatchQuitSignals()::caught",           // the signal handlers, set once a process
};
// The PNG writer's library keeps its settings and tables under these prefixes.
constexpr const char* kLibraryPrefix = "stbi";

struct Symbol {
  std::string section;
};

// Writable data objects defined in the libraries, by demangled name (ABI tags dropped).
std::map<std::string, Symbol> WritableObjects() {
  std::map<std::string, Symbol> out;
  for (std::string lib : {DRAVOST_GAME_LIBS}) {
    const std::string cmd = std::string(DRAVOST_NM) + " -C -f sysv --defined-only '" + lib + "' 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) continue;
    char buf[4096];
    while (fgets(buf, sizeof buf, p)) {
      // name | value | class | type | size | line | section
      std::string fields[7];
      std::stringstream line(buf);
      for (std::string& f : fields) std::getline(line, f, '|');
      auto trim = [](std::string s) {
        const size_t a = s.find_first_not_of(" \t\n"), b = s.find_last_not_of(" \t\n");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
      };
      std::string name = trim(fields[0]);
      const std::string type = trim(fields[3]), section = trim(fields[6]);
      if (type != "OBJECT") continue;
      const bool writable = (section.rfind(".bss", 0) == 0 || section.rfind(".data", 0) == 0 ||
                             section.rfind(".tbss", 0) == 0 || section.rfind(".tdata", 0) == 0) &&
                            section.rfind(".data.rel.ro", 0) != 0;
      if (!writable) continue;
      // The sanitizers', the compiler's and the PNG library's own.
      if (name.rfind("__", 0) == 0 || name.rfind("DW.ref.", 0) == 0 || name.rfind("guard variable for ", 0) == 0 ||
          name.rfind(kLibraryPrefix, 0) == 0)
        continue;
      for (size_t at; (at = name.find("[abi:cxx11]")) != std::string::npos;) name.erase(at, 11);
      out[name] = {section};
    }
    pclose(p);
  }
  return out;
}

}  // namespace

// A module-level variable that the reset does not name would carry one test's game into the
// next; one that is not zero at start would get the wrong value back.
TEST(StateResetList, NamesEveryModuleLevelVariableOfTheGame) {
  const auto objects = WritableObjects();
  ASSERT_GT(objects.size(), 100u) << "could not read the symbols with " << DRAVOST_NM;
  std::set<std::string> listed;
  for (const char* n : ResetGameStateNames()) listed.insert(n);
  for (const std::string& name : kNotGameState) EXPECT_TRUE(objects.count(name)) << name << " is gone: drop it from the list";
  for (const auto& [name, sym] : objects) {
    if (kNotGameState.count(name)) continue;
    EXPECT_TRUE(listed.count(name)) << name << " is module-level state that ResetGameState does not put back";
  }
  for (const std::string& name : listed) {
    const auto it = objects.find(name);
    if (it == objects.end()) {
      ADD_FAILURE() << name << " is in the reset's list but defined nowhere";
      continue;
    }
    EXPECT_EQ(it->second.section.rfind(".bss", 0), 0u)
        << name << " starts with a value of its own (" << it->second.section
        << "); the reset would give it zero";
  }
}

TEST_F(StateReset, PutsBackWhatAGameLeftBehind) {
  PrepareData("[DRAVOST]\nUse3d=1\n");
  StartGame();
  RunTicks(40);
  ASSERT_NE(tick_count, 0);
  // Dirty one value of every kind the list holds.
  player1.credit = 500;
  player2.pierce_time = 7;
  gain_time1 = 9;
  enemies_shot = 3;
  spawn_x = 12.5L;
  steering = -3;
  pilot_target_y = 44;
  code_text = "wrong";
  score_names[3] = "someone";
  demo_caption = "caption";
  spawn_table[299].kind = 5;
  front_map.at(9, 249) = 7;
  key_codes[key_quit] = 1;
  platform::RandSeed = 1234;
  ship1 = platform::NewSprite<tship>(RootSprite);
  particles->emit(0, 1, 2, 3, 4);
  // The test hooks of the platform.
  platform::SetSampleAllocationFault(true);
  platform::CatchQuitSignals();
  raise(SIGTERM);  // the program's own handler only notes it
  ASSERT_TRUE(platform::QuitSignalled());
  // With the setting off by the tear-down, the tear-down leaves the effect device; the reset
  // must free it.
  use3d = false;
  CloseGame();
  ASSERT_NE(power_graph, nullptr);

  ResetGameState();

  EXPECT_EQ(tick_count, 0);
  EXPECT_EQ(intro_timer, 0);
  EXPECT_EQ(scroll_pos, 0);
  EXPECT_EQ(current_track, 0);
  EXPECT_EQ(player1.credit, 0);
  EXPECT_EQ(player2.pierce_time, 0);
  EXPECT_EQ(gain_time1, 0);
  EXPECT_EQ(enemies_shot, 0);
  EXPECT_EQ(spawn_x, 0);
  EXPECT_EQ(steering, 0);
  EXPECT_EQ(pilot_target_y, 0);
  EXPECT_EQ(code_text, "");
  EXPECT_EQ(score_names[3], "");
  EXPECT_EQ(demo_caption, "");
  EXPECT_EQ(spawn_table[299].kind, 0);
  EXPECT_EQ(front_map.at(9, 249), 0);
  EXPECT_EQ(key_codes[key_quit], 0);
  EXPECT_EQ(detail, 0);
  EXPECT_EQ(app_dir, "");
  EXPECT_EQ(platform::RandSeed, 0u);
  EXPECT_EQ(ship1, nullptr);
  EXPECT_EQ(particles, nullptr);
  EXPECT_EQ(power_graph, nullptr);
  EXPECT_EQ(agf_images[0], nullptr);
  EXPECT_EQ(RootSprite, nullptr);
  EXPECT_EQ(ship_list, nullptr);
  EXPECT_FALSE(platform::SampleAllocationFault());
  EXPECT_FALSE(platform::QuitSignalled());
}

TEST_F(StateReset, RefusesWhileTheFormExists) {
  PrepareData();
  StartGame();
  EXPECT_THROW(ResetGameState(), std::logic_error);
  EXPECT_NE(Form1, nullptr);
}
