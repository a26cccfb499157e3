// Replays: a run of the game kept as its settings, its seed, the mission it starts and every
// key change by tick. Replaying one headless must give the same end summary; a change to the
// game that alters its course shows up as a different summary.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game_fixture.h"

namespace test {

struct KeyEvent {
  int tick;  // the key changes before this tick runs (ticks count from 1)
  uint8_t vk;
  bool down;
};

struct Replay {
  std::string ini;         // the settings file, verbatim
  uint32_t seed = 0;       // the generator's seed when the mission starts
  int players = 1;         // 1 or 2
  bool space = true;       // the area of the mission
  int area = 1;            // the mission number in its area
  int ticks = 0;           // how long the run lasts
  std::vector<KeyEvent> events;
  std::map<std::string, std::string> expect;  // the end summary
};

// Reads and writes the text form: sections @settings (the settings file as it stands), @run,
// @input (tick, key, down) and @expect (the summary).
Replay LoadReplay(const std::string& path);
void SaveReplay(const std::string& path, const Replay& r);

// A pilot for recording: deterministic key changes that steer around, fire and bomb.
std::vector<KeyEvent> PilotInput(uint32_t seed, int ticks);

// Starts the replay's mission on a started game (as the mission choice would), plays its input
// for its ticks, calling after_tick (when given) after each, and returns the end summary.
std::map<std::string, std::string> PlayReplay(platform::THeadlessHost& host, const Replay& r,
                                              const std::function<void()>& after_tick = {});

// A hash of a frame's pixels (FNV-1a over its bytes).
uint64_t FrameHash(const std::vector<uint16_t>& frame);

}  // namespace test
