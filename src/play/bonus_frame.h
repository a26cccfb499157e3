// The frame pieces that bonus levels 1 and 2 share: their timers, the moves and the frame's
// start and end, the new enemies they send, and their game over and pause.
#pragma once

#include <cstdint>
#include <memory>

class TForm1;
class tmonster;

// Both levels count the shields down, and no other timer of the players.
void count_shield_times();
// MoveSprites, the black frame and the dead pass.
void begin_bonus_frame(TForm1& f);
// The effects pass, the frame shown and the input polled (player 2's only in two-player games).
void end_bonus_frame(TForm1& f);
// A new enemy of `kind` at (x, y); spawn_wave keeps what it holds.
std::shared_ptr<tmonster> send_monster(int32_t kind, long double x, long double y);
// Game over by the quit key or when every player is out of energy, then the pause. Only the
// screen changes: the ships fly on and nobody is marked out. Returns false when the program is
// asked to close during the pause; the caller then leaves its tick at once.
bool bonus_game_over_and_pause(TForm1& f);
// The end of a bonus level that leads back to the mission room: the overlay, the field cleared
// and no bonus offered next.
void leave_bonus_level(TForm1& f, uint8_t level_state);
