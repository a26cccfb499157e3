/*
 * Checks the volume of sound effects and the choice, opening and restarting of music tracks. Each
 * test starts a game, calls play_wav or cdinit directly and reads what the host recorded in
 * host.audio. For music, cdinit goes from game_state, and in a level also from in_space and the
 * area number, to wanted_track and current_track. Whether a file is opened depends on the Music
 * setting, which must therefore be in the ini file before the game starts.
 */
#include <gtest/gtest.h>

#include "frame/form.h"
#include "frame/globals.h"
#include "game_fixture.h"
#include "platform/ogg_player.h"
#include "platform/sound.h"

using namespace platform;

class Sound : public test::GameFixture {
 protected:
  void Start(const std::string& ini = "") {
    PrepareData(ini);
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  }
};

TEST_F(Sound, PlayWavSetsTheVolumeFromTheEffectVolumeAndOffset) {
  Start();
  struct Case {
    int fx, index, offset, volume;
  };
  // The volumes follow (fx_volume - 10) * 200 + offset: 5 with offset -200 gives -1000 - 200 =
  // -1200. In the last case the index is 256 too high and must still play wav_wings, so it counts
  // modulo 256.
  const Case cases[] = {{5, wav_hit, 0, -1000}, {0, wav_hit, 0, -2000}, {10, wav_hit, 0, 0},
                        {5, wav_explosion_big, -200, -1200}, {10, 256 + wav_wings, -1000, -1000}};
  for (const Case& c : cases) {
    fx_volume = static_cast<uint8_t>(c.fx);
    host.audio.plays.clear();
    form().play_wav(c.index, c.offset);
    EXPECT_EQ(wave_list->Items[c.index % 256].Volume(), c.volume);
    ASSERT_EQ(host.audio.plays.size(), 1u);
    EXPECT_NEAR(host.audio.plays[0].volume, TWaveCollectionItem::Gain(c.volume), 1e-12);
  }
}

TEST_F(Sound, WithoutASoundDeviceEffectsPlayNothing) {
  // Set before Start, so that the game comes up without a device. The volume is still stored on
  // the item: the default effect volume 5 gives -1000.
  host.has_audio = false;
  Start();
  EXPECT_FALSE(form().DXSound.Initialized());
  form().play_wav(wav_hit, 0);
  EXPECT_EQ(wave_list->Items[wav_hit].Volume(), -1000);
  EXPECT_TRUE(host.audio.plays.empty());
}

TEST_F(Sound, CdinitChoosesTheTrackOfTheScreen) {
  Start("[DRAVOST]\nMusic=0\n");
  struct Case {
    uint8_t state, space, space_n, earth_n;
    uint8_t track;
    const char* file;
  };
  // The order of the rows matters: the tally row expects the track of the row before it, and a row
  // with a file needs a track other than the one already playing, or nothing would be opened. In a
  // level, in_space picks which area number decides by being odd or even, so the third row goes by
  // earth_area 2 and ignores space_area 3.
  const Case cases[] = {
      {state_menu, 0, 0, 0, track_menu, "01_Dravost.mp3"},
      {state_level, 1, 3, 0, track_space_odd, "07_Dravost.mp3"},
      {state_level, 0, 3, 2, track_earth_even, "05_Dravost.mp3"},
      {state_level, 0, 0, 1, track_earth_odd, "06_Dravost.mp3"},
      {state_level, 1, 10, 0, track_space_even, "04_Dravost.mp3"},
      {state_store, 0, 0, 0, track_store, "02_Dravost.mp3"},
      {state_bonus3, 0, 0, 0, track_bonus, "03_Dravost.mp3"},
      {state_game_over, 0, 0, 0, track_game_over, "08_Dravost.mp3"},
      {state_tally, 0, 0, 0, track_game_over, nullptr},  // keeps the track chosen last
      {state_scores, 0, 0, 0, track_menu, "01_Dravost.mp3"},
  };
  for (const Case& c : cases) {
    game_state = c.state;
    in_space = c.space;
    space_area = c.space_n;
    earth_area = c.earth_n;
    const size_t opened = host.audio.music_opened.size();
    form().cdinit();
    EXPECT_EQ(wanted_track, c.track) << int(c.state);
    EXPECT_EQ(current_track, c.track);
    if (c.file) {
      ASSERT_EQ(host.audio.music_opened.size(), opened + 1);
      EXPECT_EQ(host.audio.music_opened.back(), (dir / "mp3" / c.file).string());
    } else {
      EXPECT_EQ(host.audio.music_opened.size(), opened);
    }
    EXPECT_TRUE(host.audio.music_playing);
  }
}

TEST_F(Sound, TheSameTrackIsNotReopenedAndRestartsOnlyWhenItHasEnded) {
  Start("[DRAVOST]\nMusic=0\n");
  game_state = state_menu;
  form().cdinit();
  game_state = state_scores;
  form().cdinit();
  EXPECT_EQ(host.audio.music_opened.size(), 1u);
  EXPECT_EQ(host.audio.music_play_calls, 1) << "a playing track is left alone";
  host.audio.music_playing = false;  // the track played to its end
  game_state = state_name_entry;
  form().cdinit();
  EXPECT_EQ(host.audio.music_play_calls, 2);
  EXPECT_EQ(music_player->PlayState(), TOggPlayer::psPlaying);
}

TEST_F(Sound, AnyMusicSettingButZeroOpensNothingYetFollowsTheScreens) {
  // The setting is compared as text, so 00 is not 0 although the numbers are equal.
  Start("[DRAVOST]\nMusic=00\n");
  game_state = state_store;
  form().cdinit();
  EXPECT_EQ(wanted_track, track_store);
  EXPECT_EQ(current_track, track_none);
  EXPECT_TRUE(host.audio.music_opened.empty());
}

TEST_F(Sound, AMissingTrackIsNotRetriedUntilAnotherIsChosen) {
  PrepareData("[DRAVOST]\nMusic=0\n");
  host.has_audio = false;  // no device: every open fails
  StartGame();
  game_state = state_menu;
  form().cdinit();
  // current_track takes the chosen track even though opening it failed, while the player stays
  // closed.
  EXPECT_EQ(current_track, track_menu);
  EXPECT_EQ(music_player->PlayState(), TOggPlayer::psClosed);
}
