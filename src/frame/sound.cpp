// Sound effects at the player's effect volume, and the music track that belongs to each screen.
#include "frame/form.h"
#include "frame/globals.h"
#include "platform/ogg_player.h"
#include "platform/paths.h"

// Null until the end of FormCreate and again after FormClose; cdinit dereferences it without a
// check.
platform::TOggPlayer* music_player = nullptr;

void TForm1::play_wav(int index, int offset) {
  platform::TWaveCollectionItem& item = wave_list->Items[static_cast<uint8_t>(index)];
  // Full effect volume, 10, gives 0 plus offset, and 0 gives -2000 plus offset.
  item.SetVolume(fx_volume * 200 - 2000 + offset);
  item.PlayWave(false);
}

void TForm1::cdinit() {
  switch (game_state) {
    case state_menu:
    case state_scores:
    case state_name_entry: wanted_track = track_menu; break;
    case state_store: wanted_track = track_store; break;
    case state_bonus1:
    case state_bonus2:
    case state_bonus3: wanted_track = track_bonus; break;
    case state_level:
      if (in_space == 1) wanted_track = space_area % 2 == 0 ? track_space_even : track_space_odd;
      else wanted_track = earth_area % 2 == 0 ? track_earth_even : track_earth_odd;
      break;
    case state_game_over: wanted_track = track_game_over; break;
    default: break;  // every other screen keeps the track chosen last
  }
  // This test follows the switch, so wanted_track follows the screen even while music is off.
  if (music_setting != "0") return;
  // The file is opened only when the track changes. FormCreate sets current_track to 255, so the
  // first call that gets here opens one.
  if (current_track != wanted_track) {
    open_mp3();
    current_track = wanted_track;
  }
  music_player->PlayTrack();
}

void TForm1::open_mp3() {
  if (music_player->PlayState() != platform::TOggPlayer::psClosed) music_player->CloseTrack();
  // Track 13 gives 14 / 2 = 7, hence "07_Dravost.mp3".
  const int file = (wanted_track + 1) / 2;
  const std::string name = std::string(file < 10 ? "0" : "") + std::to_string(file) + "_Dravost.mp3";
  music_player->OpenTrack(platform::NativePath(app_dir + "mp3\\" + name));
}
