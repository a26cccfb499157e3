// The SDL_mixer output on SDL's dummy audio driver: a short MP3 made here plays once to its end
// and stays stopped; many overlapping effect plays all get a channel.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/binary_io.h"
#include "platform/sdl_audio.h"

namespace {

// Half a second of a 440 Hz tone as an MP3 file.
std::string ShortMp3() {
  const int rate = 44100, n = rate / 2;
  std::vector<short> pcm(n);
  for (int i = 0; i < n; ++i) pcm[size_t(i)] = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * i / rate));
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, rate);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_init_params(lame);
  std::vector<unsigned char> out(n + n / 4 + 7200 + 7200);
  int len = lame_encode_buffer(lame, pcm.data(), pcm.data(), n, out.data(), static_cast<int>(out.size()));
  len += lame_encode_flush(lame, out.data() + len, static_cast<int>(out.size()) - len);
  lame_close(lame);
  out.resize(size_t(len));
  const std::string path = (std::filesystem::temp_directory_path() / ("dravost-tone-" + std::to_string(getpid()) + ".mp3")).string();
  platform::WriteWholeFile(path, out);
  return path;
}

template <class F>
bool WaitFor(F&& condition, int ms) {
  for (int t = 0; t < ms; t += 10) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return condition();
}

class SdlAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio = platform::OpenSdlAudio();
    ASSERT_NE(audio, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    audio.reset();
    SDL_Quit();
  }
  std::unique_ptr<platform::TAudioDevice> audio;
};

}  // namespace

TEST_F(SdlAudio, AnMp3PlaysOnceToItsEndAndStaysStopped) {
  const std::string mp3 = ShortMp3();
  EXPECT_FALSE(audio->OpenMusic("/nonexistent/01_Dravost.mp3"));
  ASSERT_TRUE(audio->OpenMusic(mp3));
  EXPECT_FALSE(audio->MusicPlaying());
  audio->PlayMusic();
  EXPECT_TRUE(audio->MusicPlaying());
  EXPECT_TRUE(WaitFor([&] { return !audio->MusicPlaying(); }, 5000)) << "the track never ended";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(audio->MusicPlaying()) << "a track does not loop";
  audio->PlayMusic();  // an ended track starts again from its beginning
  EXPECT_TRUE(audio->MusicPlaying());
  audio->CloseMusic();
  EXPECT_FALSE(audio->MusicPlaying());
  std::filesystem::remove(mp3);
}

TEST_F(SdlAudio, OverlappingPlaysNeverRunOutOfChannels) {
  platform::dxw::WaveData w;
  w.samples.assign(22050, 1000);  // one second
  const int h = audio->AddSample(w);
  for (int i = 0; i < 300; ++i) audio->PlaySample(h, 0.5);
  // More plays than the mixer started with are all running or the oldest gave way; none failed.
  EXPECT_GE(Mix_Playing(-1), 256);
}
