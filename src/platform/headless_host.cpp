/*
 * Stands in for the window, joysticks and audio with plain fields: what the game asks for is
 * recorded there, and what a test has set is handed back.
 */
#include "platform/headless_host.h"

#include "platform/errors.h"

namespace platform {

bool TRecordingAudio::OpenMusic(const std::string& path) {
  music_opened.push_back(path);
  music_open = true;
  music_playing = false;
  return true;
}

void TRecordingAudio::PlayMusic() {
  ++music_play_calls;
  // The call is counted even when no music is open, but playing starts only after OpenMusic.
  if (music_open) music_playing = true;
}

void THeadlessHost::OpenDisplay(const TDisplayMode& m) {
  if (m.width != 800 || m.height != 600) {
    throw EDisplayError("Display mode " + std::to_string(m.width) + " x " + std::to_string(m.height) +
                        " is not supported");
  }
  mode = m;
  display_open = true;
}

void THeadlessHost::Present(const uint16_t* pixels, int width, int height) {
  frame.assign(pixels, pixels + size_t(width) * height);
  ++frames_presented;
}

bool THeadlessHost::PumpEvents() {
  // Runs first, so a close_requested set inside on_pump already makes this call return false.
  if (on_pump) on_pump();
  return !close_requested;
}

TJoystickState THeadlessHost::Joystick(int id) {
  if (id < 0 || id >= static_cast<int>(joysticks.size())) return {};
  return joysticks[size_t(id)];
}

}  // namespace platform
