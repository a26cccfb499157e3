// The mission choice: which of its three columns are open, and the values of bonus level 2 that
// it sets up before that level's own code takes them over.
#pragma once

#include <cstdint>

struct TChooseColumns {
  bool space;
  bool earth;
  bool bonus;
};

// The columns open for `space` and `earth` missions started and the bonus offer.
TChooseColumns choose_columns(uint8_t space, uint8_t earth, uint8_t offer);

// Bonus level 2: enemies left in the current flight, the number of swarm waves, the members per
// swarm and the swarms started so far.
extern int32_t flight_left;
extern uint8_t bonus_waves, bonus_wave_size, bonus_waves_sent;
