// Puts the game's module-level state back to its values at program start, for a program (a
// test) that runs the game more than once in one process.
#pragma once

#include <span>

// Every value of the game that lives outside the form and its sprites goes back to what it held
// before the first form was created: zero, empty or none. Objects the game owns and frees in its
// tear-down (particle engine, effect device, music player, textures) are freed if one is left.
// The main form must be gone; a form still alive is a logic_error.
void ResetGameState();

// The names of the variables ResetGameState puts back, as the symbol table spells them, so a
// check can find a module-level variable that was added without joining the reset.
std::span<const char* const> ResetGameStateNames();
