// The frame timer: driven from the application's idle loop, it calls OnTimer once at least
// Interval ms have passed since the last call; one call per pass, no catch-up.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class TDXTimer {
 public:
  int Interval = 1000;
  bool ActiveOnly = true;
  // OnTimer(LagCount): LagCount is the number of whole intervals since the last call.
  std::function<void(int)> OnTimer;

  bool Enabled = false;
  // Calls per second, recounted about once a second.
  int FramesPerSecond() const { return fps_; }

  // One pass of the idle loop at time now_ms: calls OnTimer when due. Returns how many ms may be
  // slept until the next call is due (0 when it was just called or is due now; -1 when disabled).
  int DoIdle(uint64_t now_ms, bool active);

 private:
  uint64_t last_ms_ = 0;
  bool running_ = false;  // Enabled as seen by the last idle pass
  uint64_t fps_start_ms_ = 0;
  int fps_count_ = 0;
  int fps_ = 0;
};

}  // namespace platform
