/*
 * Loads and saves recorded runs as text, makes up key input for new ones, and plays a run on the
 * headless host. A replay holds the settings, the start of the mission, key events by tick and the
 * expected end values. PlayReplay returns the end state as text under the same kind of keys, so a
 * caller can compare it with the expected values or store it as them.
 */
#include "replay.h"

#include <fstream>
#include <array>
#include <sstream>
#include <stdexcept>

#include "frame/globals.h"
#include "platform/application.h"
#include "platform/random.h"

namespace test {

Replay LoadReplay(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read replay " + path);
  Replay r;
  std::string line, section;
  while (std::getline(in, line)) {
    // Tested before anything else, so a line starting with '@' opens a section even among the
    // settings.
    if (!line.empty() && line[0] == '@') {
      section = line.substr(1);
      continue;
    }
    // Settings are kept as they stand, with blank lines and lines starting with '#', so this comes
    // before the skip below.
    if (section == "settings") {
      r.ini += line + "\n";
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream f(line);
    if (section == "run") {
      std::string key;
      f >> key;
      if (key == "seed") f >> r.seed;
      else if (key == "players") f >> r.players;
      else if (key == "area") {
        std::string which;
        f >> which >> r.area;
        // Any other word than "space" means earth.
        r.space = which == "space";
      } else if (key == "ticks") f >> r.ticks;
    } else if (section == "input") {
      KeyEvent e{};
      // Read as int, because the stream would take a uint8_t as one character: "32" would give the
      // code of '3'.
      int vk = 0, down = 0;
      f >> e.tick >> vk >> down;
      e.vk = static_cast<uint8_t>(vk);
      e.down = down != 0;
      r.events.push_back(e);
    } else if (section == "expect") {
      std::string key, value;
      f >> key >> value;
      r.expect[key] = value;
    }
  }
  return r;
}

void SaveReplay(const std::string& path, const Replay& r) {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write replay " + path);
  // The settings text must be empty or end with a line break, or "@run" would land on its last
  // line and not be found on loading.
  out << "@settings\n" << r.ini;
  out << "@run\nseed " << r.seed << "\nplayers " << r.players << "\narea " << (r.space ? "space" : "earth") << " "
      << r.area << "\nticks " << r.ticks << "\n";
  out << "@input\n# tick key down\n";
  for (const KeyEvent& e : r.events) out << e.tick << " " << int(e.vk) << " " << (e.down ? 1 : 0) << "\n";
  out << "@expect\n";
  for (const auto& [k, v] : r.expect) out << k << " " << v << "\n";
}

// The seed is a copy, so the same seed and length give the same events. They come out in tick
// order, as PlayReplay needs them.
std::vector<KeyEvent> PilotInput(uint32_t seed, int ticks) {
  // A small generator of its own, so recording never disturbs the game's.
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    // Takes the upper half, since the low bits of such a generator repeat after short cycles.
    return (seed >> 16) % n;
  };
  std::vector<KeyEvent> events;
  bool fire = false;
  uint8_t steer = 0, climb = 0;
  for (int t = 1; t <= ticks; ++t) {
    // Fire is tapped (held 2 ticks, released 1), since a held key fires once without autofire.
    const bool want_fire = t % 3 != 0;
    if (want_fire != fire) {
      events.push_back({t, 32, want_fire});
      fire = want_fire;
    }
    // A new direction is drawn on ticks 1, 31, 61 and so on. 0 means no key, and it fills two of
    // the four climb entries.
    if (t % 30 == 1) {
      const uint8_t s = std::array<uint8_t, 3>{0, 37, 39}[next(3)];
      const uint8_t c = std::array<uint8_t, 4>{0, 0, 38, 40}[next(4)];
      // The old key is released before the new one goes down; if the same key is drawn again, it
      // stays held without a new event.
      if (s != steer) {
        if (steer) events.push_back({t, steer, false});
        if (s) events.push_back({t, s, true});
        steer = s;
      }
      if (c != climb) {
        if (climb) events.push_back({t, climb, false});
        if (c) events.push_back({t, c, true});
        climb = c;
      }
    }
  }
  return events;
}

namespace {

std::string Hex(uint64_t v) {
  std::ostringstream s;
  s << std::hex << v;
  return s.str();
}

}  // namespace

uint64_t FrameHash(const std::vector<uint16_t>& frame) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (uint16_t p : frame) {
    // The low byte goes in first by arithmetic, so the result does not depend on the machine's
    // byte order.
    h = (h ^ (p & 0xFF)) * 1099511628211ull;
    h = (h ^ (p >> 8)) * 1099511628211ull;
  }
  return h;
}

std::map<std::string, std::string> PlayReplay(platform::THeadlessHost& host, const Replay& r,
                                              const std::function<void()>& after_tick) {
  // The main form must exist already, so the game has to be started before this call.
  TForm1& form = *Form1;
  // As the mission choice starts a mission: the game, the area counter, the set-up, the overlay.
  two_players = static_cast<uint8_t>(r.players == 2 ? 1 : 0);
  form.Game_Start();
  in_space = r.space ? 1 : 0;
  if (r.space) space_area = static_cast<uint8_t>(r.area);
  else earth_area = static_cast<uint8_t>(r.area);
  // Set before level_start, so draws made during the set-up also come from the replay's seed.
  platform::RandSeed = r.seed;
  form.level_start();
  level_no = static_cast<uint8_t>(r.area);
  intro_timer = 100;
  game_state = state_level;
  size_t next = 0;
  for (int t = 1; t <= r.ticks; ++t) {
    // Keys change before the clock moves, so this tick already sees them. Events must be sorted
    // and start at tick 1 or later: one whose tick has passed would hold back all those behind it.
    while (next < r.events.size() && r.events[next].tick == t) {
      host.Key(r.events[next].vk, r.events[next].down);
      ++next;
    }
    // One timer interval, so that each pass runs one tick.
    host.now_ms += 18;
    platform::Application.Idle();
    if (after_tick) after_tick();
  }
  std::map<std::string, std::string> s;
  s["game_state"] = std::to_string(game_state);
  s["tick_count"] = std::to_string(tick_count);
  s["scroll_pos"] = std::to_string(scroll_pos);
  s["screen_timer"] = std::to_string(screen_timer);
  s["sprites"] = std::to_string(RootSprite->ChildCount());
  s["enemies_shot"] = std::to_string(enemies_shot);
  s["waves_cleared"] = std::to_string(waves_cleared);
  s["seed"] = std::to_string(platform::RandSeed);
  for (int p = 1; p <= r.players; ++p) {
    const TPlayerRec& rec = p == 1 ? player1 : player2;
    const std::string n = std::to_string(p);
    s["score" + n] = std::to_string(rec.score);
    s["energy" + n] = std::to_string(rec.energy);
    s["credit" + n] = std::to_string(rec.credit);
    s["dead" + n] = std::to_string(rec.dead);
  }
  s["frame"] = Hex(FrameHash(host.frame));
  return s;
}

}  // namespace test
