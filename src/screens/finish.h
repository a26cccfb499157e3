// The finish screen's fireworks: where the fountain stands and where the bursts go off. Both keep
// their values between ticks and between finishes within one run (burst_x and firework_kind,
// which the overlay before the screen sets, are in screens_state.h).
#pragma once

#include <cstdint>

// The fountain's x, 0 to 690: it creeps rightwards and starts again at the left.
extern int32_t fountain_x;
// The y of the bursts; it keeps its value until the first jump of the burst point.
extern int32_t burst_y;
