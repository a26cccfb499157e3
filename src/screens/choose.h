// The mission choice: which of its three columns are open.
#pragma once

#include <cstdint>

struct TChooseColumns {
  bool space;
  bool earth;
  bool bonus;
};

// The columns open for `space` and `earth` missions started and the bonus offer.
TChooseColumns choose_columns(uint8_t space, uint8_t earth, uint8_t offer);
