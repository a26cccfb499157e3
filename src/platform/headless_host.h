// The headless host for tests and tools: no window and no audio device. A test sets key and
// joystick states, steps the clock, runs ticks one by one, reads the presented frame and can
// write any frame as a PNG file.
#pragma once

#include <array>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

// Records what would have been played, so tests can check sounds and music.
class TRecordingAudio : public TAudioDevice {
 public:
  struct Play {
    int handle;
    double volume;
  };
  std::vector<Play> plays;
  std::vector<std::string> music_opened;
  int music_play_calls = 0;
  bool music_open = false, music_playing = false;

  int AddSample(const dxw::WaveData&) override {
    if (SampleAllocationFault()) throw std::bad_alloc();
    return samples_++;
  }
  void RemoveAllSamples() override { samples_ = 0; }
  void PlaySample(int handle, double volume) override { plays.push_back({handle, volume}); }
  bool OpenMusic(const std::string& path) override;
  void PlayMusic() override;
  void PauseMusic() override { music_playing = false; }
  void ResumeMusic() override { music_playing = music_open; }
  void StopMusic() override { music_playing = false; }
  void CloseMusic() override { music_open = music_playing = false; }
  bool MusicPlaying() override { return music_playing; }

 private:
  int samples_ = 0;
};

class THeadlessHost : public THost {
 public:
  TKeyState keys;
  std::array<TJoystickState, 4> joysticks{};
  uint64_t now_ms = 0;
  bool active = true;
  bool close_requested = false;
  uint32_t clock_seed = 0;
  int display_count = 1;
  // With an audio device (the default) sounds are recorded; without, the game has no sound device.
  bool has_audio = true;
  TRecordingAudio audio;
  // Called on every PumpEvents: lets a test act while the game waits inside a tick (pause).
  std::function<void()> on_pump;

  // What the game did to the window.
  bool window_created = false, window_shown = false, display_open = false, cursor_visible = true;
  TDisplayMode mode;
  std::vector<uint16_t> frame;  // last presented frame
  int frames_presented = 0;
  std::vector<std::string> errors;

  void CreateWindow(const std::string&) override { window_created = true; }
  void OpenDisplay(const TDisplayMode& m) override;
  void CloseDisplay() override { display_open = false; }
  void ShowWindow() override { window_shown = true; }
  void DestroyWindow() override { window_created = window_shown = false; }
  void SetCursorVisible(bool visible) override { cursor_visible = visible; }
  void Present(const uint16_t* pixels, int width, int height) override;
  bool PumpEvents() override;
  bool Active() const override { return active; }
  uint64_t NowMs() override { return now_ms; }
  void SleepMs(int ms) override { now_ms += static_cast<uint64_t>(ms > 0 ? ms : 0); }
  uint32_t ClockSeed() override { return clock_seed; }
  int DisplayCount() override { return display_count; }
  std::string DisplayName(int index) override { return "Display " + std::to_string(index); }
  TKeyState& Keys() override { return keys; }
  TJoystickState Joystick(int id) override;
  TAudioDevice* Audio() override { return has_audio ? &audio : nullptr; }
  void ShowError(const std::string& message) override { errors.push_back(message); }

  // Presses or releases a key by its virtual-key code.
  void Key(uint8_t vk, bool down) { keys.SetKey(vk, down, now_ms); }
};

// Writes width x height RGB565 pixels as a PNG file; false when the file cannot be written.
bool WritePng(const std::string& path, const uint16_t* pixels, int width, int height);

}  // namespace platform
