// The falling lava and space particles behind the mission choice and the tally.
#pragma once

// Two tries, each with a chance of 1 in `chance`: a lava particle, then a space particle, each
// falling from above the screen at a random x.
void emit_space_weather(int chance);
