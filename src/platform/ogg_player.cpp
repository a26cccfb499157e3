/*
 * Passes track calls to the host's audio device, fetched once at construction. open_ is true only
 * when a device exists and has opened the file, so the other methods test it alone before using
 * device_.
 */
#include "platform/ogg_player.h"

#include "platform/audio_device.h"
#include "platform/host.h"

namespace platform {

TOggPlayer::TOggPlayer() : device_(CurrentHost().Audio()) {}

TOggPlayer::~TOggPlayer() { CloseTrack(); }

bool TOggPlayer::OpenTrack(const std::string& file_name) {
  // The old track is closed first, so a failed open leaves the state at psClosed.
  CloseTrack();
  open_ = device_ && device_->OpenMusic(file_name);
  return open_;
}

void TOggPlayer::PlayTrack() {
  if (!open_ || device_->MusicPlaying()) return;
  device_->PlayMusic();
}

void TOggPlayer::StopTrack() {
  if (open_) device_->StopMusic();
}

void TOggPlayer::CloseTrack() {
  if (!open_) return;
  device_->CloseMusic();
  open_ = false;
}

int TOggPlayer::PlayState() const {
  if (!open_) return psClosed;
  return device_->MusicPlaying() ? psPlaying : psStopped;
}

}  // namespace platform
