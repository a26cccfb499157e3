// The equipment demo: player 1's ship stands still while a script on the falling screen clock
// fits it with one piece of equipment after another and names each in a caption. In this state
// the ship fires, bombs and shields by itself, so every piece is seen in use at once.
#include "screens/equipment_demo.h"

#include <cstdint>
#include <string>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/sprite_engine.h"
#include "play/escorts.h"
#include "play/level_frame.h"
#include "play/star.h"
#include "screens/attract_exit.h"

std::string demo_caption;

namespace {

// The first three rounds: every 100 ticks from 3900 the next of these pieces goes up one level.
struct TPiece {
  uint8_t TPlayerRec::*level;
  const char* caption;  // followed by the level reached
};
constexpr TPiece kPieces[] = {
    {&TPlayerRec::engine, "engine "},
    {&TPlayerRec::armor, "armor "},
    {&TPlayerRec::weapon, "weapon "},
    {&TPlayerRec::wings, "wings "},
    {&TPlayerRec::diagonal_shot, "diagonal shot "},
    {&TPlayerRec::rear_shot, "rear shot "},
    {&TPlayerRec::energy_cells, "energy cells"},
    {&TPlayerRec::satellite, "satellite "},
};
constexpr int32_t kFirstCue = 3900, kLastRoundCue = 1600, kCueStep = 100;

void add_satellite() {
  auto s = platform::NewSprite<TSatellite>(RootSprite);
  s->orbit = 0;
  s->owner = 1;
  s->energy = 150 - 20 * difficulty;
}

// The next drone takes the side of the new number of drones: first left, then right.
void add_drone(TPlayerRec& p) {
  p.drones += 1;
  platform::NewSprite<TDrone>(RootSprite, p.drones, uint8_t(1));
}

void raise_piece(TPlayerRec& p, const TPiece& piece) {
  uint8_t& level = p.*piece.level;
  level += 1;
  if (piece.level == &TPlayerRec::satellite && level == 1) add_satellite();
  demo_caption = piece.caption + std::to_string(level);
}

void give_shield(TPlayerRec& p, uint8_t level) {
  p.shield_level = level;
  p.shield_time = 250;
  demo_caption = "shield " + std::to_string(level);
}

void give_tracers(TPlayerRec& p, uint8_t level) {
  p.tracers = level;
  demo_caption = "tracers " + std::to_string(level);
}

// The cues after the three rounds.
void later_cue(TPlayerRec& p) {
  switch (screen_timer) {
    case 1500:
      add_drone(p);
      p.drone_left = 1;
      demo_caption = "assistent";
      break;
    case 1400:
      p.xtra_laser = 1;
      demo_caption = "xtra laser";
      break;
    case 1350: p.xtra_laser = 0; break;
    case 1300:
      p.bombs = 2;
      p.xtra_laser = 0;
      demo_caption = "xtra bombs";
      break;
    case 1200: give_shield(p, 1); break;
    case 1100:
      p.pierce_time = 100;
      demo_caption = "xtra projectiles";
      break;
    case 1000: give_tracers(p, 1); break;
    case 900:
      add_drone(p);
      p.drone_right = 1;
      demo_caption = "assistent";
      break;
    case 800: give_tracers(p, 2); break;
    case 700: give_tracers(p, 3); break;
    case 600: give_shield(p, 2); break;
    case 500: give_shield(p, 3); break;
    case 400: demo_caption.clear(); break;
    default: break;
  }
}

void run_cue() {
  const int32_t t = screen_timer;
  if (t >= kLastRoundCue && t <= kFirstCue && (kFirstCue - t) % kCueStep == 0) {
    raise_piece(player1, kPieces[((kFirstCue - t) / kCueStep) % 8]);
    return;
  }
  later_cue(player1);
}

void count_down(int32_t& t) {
  if (t > 0) t -= 1;
}

void fill_gauge(int32_t& gauge, uint8_t limit) {
  if (gauge < limit) gauge += 2;
}

void draw_background(TForm1& f) {
  if (in_space == 1) {
    if (screen_timer % (6 - detail) == 0) platform::NewSprite<tstar>(RootSprite);
    return;
  }
  draw_water(f);
  f.draw_tiles(0, -screen_timer);  // one pixel a tick, with the script clock
}

}  // namespace

void TForm1::Game_demo() {
  count_down(player1.shield_time);
  count_down(player2.shield_time);
  // Nothing else runs undrawn, so the script clock stands still meanwhile.
  if (!DXDraw.ReadyToDraw()) return;
  count_down(player1.pierce_time);
  screen_timer -= 1;
  fill_gauge(fire_count1, player1.fire_delay);
  fill_gauge(bomb_count1, player1.bomb_delay);
  scroll_pos -= 2;
  DXSpriteEngine.Engine.MoveSprites(24000);
  DXDraw.BackBuffer().FillSurface(0);
  // The footer goes first, so the background may cover it.
  choose_list->Items[24].DrawPattern(DXDraw.BackBuffer(), 300, 540, 0);
  DXSpriteEngine.Engine.FreeDeadSprites();
  two_players = 0;
  draw_background(*this);
  run_cue();
  DXPutString3m(150, demo_caption);
  DXPutString2m(50, "demo");
  if (use3d && screen_timer > 200) emit_weather(100 - 20 * detail);
  draw_tiles2(0, -static_cast<long double>(scroll_pos) * 1.2L);
  DXSpriteEngine.Engine.DrawSprites();
  if (use3d) draw_3d();
  present_frame(*this);
  DXInput1.PollInput();
  DXInput2.PollInput();
  DXInput3.PollInput();
  if (attract_exit_pressed(*this) || screen_timer <= 0) leave_to_menu(*this, state_demo);
}
