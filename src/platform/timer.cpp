#include "platform/timer.h"

namespace platform {

int TDXTimer::DoIdle(uint64_t now_ms, bool active) {
  if (!Enabled) {
    running_ = false;
    return -1;
  }
  if (ActiveOnly && !active) return Interval;
  if (!running_) {
    // The first interval after enabling counts from the first idle pass that sees it.
    running_ = true;
    last_ms_ = now_ms;
    fps_start_ms_ = now_ms;
    return Interval;
  }
  const uint64_t elapsed = now_ms - last_ms_;
  if (elapsed < static_cast<uint64_t>(Interval)) return static_cast<int>(Interval - elapsed);
  const int lag = Interval > 0 ? static_cast<int>(elapsed / static_cast<uint64_t>(Interval)) : 0;
  last_ms_ = now_ms;  // no catch-up: the next tick is an interval after this one
  ++fps_count_;
  if (now_ms - fps_start_ms_ >= 1000) {
    fps_ = static_cast<int>(fps_count_ * 1000 / (now_ms - fps_start_ms_));
    fps_count_ = 0;
    fps_start_ms_ = now_ms;
  }
  if (OnTimer) OnTimer(lag);
  return 0;
}

}  // namespace platform
