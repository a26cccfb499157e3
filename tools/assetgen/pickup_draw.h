// The looks of the pick-ups that other pictures repeat: the round token the equipment items sit
// on, the letter tokens and the pill capsules (the HUD's letters-and-pills panel can draw the same
// letters and pills with these, so both read alike).
#pragma once

#include <cairo.h>

#include "player_draw.h"

namespace assetgen::pickup {

// A round token of radius r at (cx, cy): a dark glassy disc in a rim of `rim`.
void Token(cairo_t* cr, double cx, double cy, double r, player::Rgb rim);
// Drawn over a token and its emblem: glint in [0, 1) moves a light streak across the disc (off it
// near 0 and above 0.6) and a spark round the rim.
void TokenGlint(cairo_t* cr, double cx, double cy, double r, double glint);

// One of the five letter tokens ("b", "o", "n", "u", "s" for index 0..4).
const char* LetterOf(int index);
void LetterToken(cairo_t* cr, int index, double cx, double cy, double r, double glint);

// A pill capsule of `length` along a 45-degree slant, centred on (cx, cy): one half red (pill 0),
// green (1) or blue (2), the other white. glint in [0, 1) runs a highlight along it.
player::Rgb PillColour(int pill);
void Pill(cairo_t* cr, int pill, double cx, double cy, double length, double glint);

}  // namespace assetgen::pickup
