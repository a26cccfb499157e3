// Scripts the pause key while the game waits inside a tick: during the pause it releases the key
// on the third window-event pump and presses it anew on the sixth, and counts the pumps; a
// value the test names is sampled on each paused pump.
#pragma once

#include <cstdint>
#include <functional>

#include "frame/form.h"
#include "platform/headless_host.h"

namespace test {

struct PauseScript {
  int paused_pumps = 0;
  int64_t sampled = 0;  // the value of `sample` on the last paused pump

  PauseScript(platform::THeadlessHost& host, TForm1& form, uint8_t pause_key, std::function<int64_t()> sample) {
    host.on_pump = [this, &host, &form, pause_key, sample] {
      if (form.DXTimer.Enabled) return;
      ++paused_pumps;
      sampled = sample();
      if (paused_pumps == 3) host.Key(pause_key, false);
      if (paused_pumps == 6) host.Key(pause_key, true);
    };
  }
};

}  // namespace test
