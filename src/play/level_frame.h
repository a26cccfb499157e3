// The pieces of a mission's frame that the play demo and the bonus levels run as well.
#pragma once

#include <cstdint>

#include "play/player_rec.h"

class TForm1;

// The animated water of the earth missions: 11 columns by 10 rows drifting down one pixel per
// tick, each column's animation one tick ahead of the one to its left.
void draw_water(TForm1& f);
// Whether the water as draw_water draws it now covers every pixel of the back buffer: every cell
// it draws is opaque and the cells meet edge to edge past every side.
bool water_covers_back_buffer(TForm1& f);
// The black fill under a frame's level background, left out where the water that comes next
// covers the whole back buffer anyway (on earth): the frame's bytes are the same either way.
void clear_under_background(TForm1& f);
// Tests set this to fill under the water too, to compare the frames.
extern bool fill_under_water;
// The background of the area: in space a new star on every (6 - detail)-th scroll step, on earth
// the water and both tile layers (the front layer fires its spawners in a mission and the demo).
void draw_level_background(TForm1& f);
// With show_fps: the frame rate, the detail level and whether the effects run.
void draw_debug_texts(TForm1& f);
// The boss bar, below scroll_pos 320 while the boss has energy: it empties from its left end.
void draw_boss_bar(TForm1& f);
// One weather particle of the seven kinds from first_kind on, falling from above the screen, with
// a chance of 1 in `chance`; the draws come in the order chance, x, speed, kind.
void emit_falling(int chance, uint8_t first_kind);
// A lava particle, then a space particle, each with a chance of 1 in `chance`.
void emit_space_weather(int chance);
// Clouds on earth, lava and space particles in space, each with a chance of 1 in `chance`.
void emit_weather(int chance);
// Smoke at the ship of a player in play whose energy is low, and the alarm on every scroll_pos
// that is a multiple of `alarm_period`.
void emit_damage_smoke(TForm1& f, const TPlayerRec& p, int alarm_period);
// Releases the back buffer's canvas and shows the frame.
void present_frame(TForm1& f);
// The pause: shows "pause", stops the timer and waits for the pause key to be pressed anew,
// handling window events meanwhile. Returns false when the program is asked to close during
// the wait; the caller then leaves its tick at once.
bool run_pause(TForm1& f);
