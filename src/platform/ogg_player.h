// The music player: one music file at a time, played once from its beginning, never looping.
#pragma once

#include <string>

namespace platform {

class TAudioDevice;

class TOggPlayer {
 public:
  // PlayState values.
  static constexpr int psClosed = 1;  // no file open since the last CloseTrack
  static constexpr int psStopped = 2;
  static constexpr int psPlaying = 3;

  TOggPlayer();
  ~TOggPlayer();

  // Opens an .mp3 file; false when the file or the decoder is missing (then nothing is open).
  bool OpenTrack(const std::string& file_name);
  // Plays the open file from its beginning; nothing while it plays or when no file is open.
  void PlayTrack();
  void StopTrack();
  // Stops and closes the open file.
  void CloseTrack();
  int PlayState() const;

 private:
  TAudioDevice* device_;
  bool open_ = false;
};

}  // namespace platform
