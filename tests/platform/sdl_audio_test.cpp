// The SDL_mixer output on SDL's dummy audio driver: a short MP3 made here plays once to its end
// and stays stopped; many overlapping effect plays all get a channel, each at its own volume;
// a sample the device cannot allocate is an error that leaves nothing behind; and, on a recording
// mixer, the order of an effect play's channel calls.
#include <gtest/gtest.h>
#include <lame/lame.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/binary_io.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_host.h"
#include "platform/sound.h"
#include "nonregular_files.h"

namespace fs = std::filesystem;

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

// Holds the mixer still: while the output device is locked the mixer mixes nothing, so no play
// ends, however slowly a busy machine runs the test.
class MixerHeld {
 public:
  MixerHeld() {
    // The mixer's device is the one audio device this process has open.
    for (SDL_AudioDeviceID id = 1; id <= 64 && !id_; ++id)
      if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) id_ = id;
    if (id_) SDL_LockAudioDevice(id_);
  }
  ~MixerHeld() {
    if (id_) SDL_UnlockAudioDevice(id_);
  }
  bool Held() const { return id_ != 0; }

 private:
  SDL_AudioDeviceID id_ = 0;
};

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

// Music that is no regular file is skipped like a missing file, at once: a FIFO is not waited
// on, even where a writer would feed it a whole track.
TEST_F(SdlAudio, MusicThatIsNoRegularFileIsSkipped) {
  const std::string mp3 = ShortMp3();
  const std::vector<uint8_t> track = platform::ReadWholeFile(mp3);
  const fs::path dir = fs::temp_directory_path() / ("dravost-music-" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const test::TNonRegular kind : test::kNonRegulars) {
    const fs::path path = dir / "01_Dravost.mp3";
    test::MakeNonRegular(path, kind);
    {
      test::TFifoWriter writer(path, track);
      EXPECT_FALSE(audio->OpenMusic(path.string())) << test::NonRegularName(kind);
    }
    EXPECT_FALSE(audio->MusicPlaying()) << test::NonRegularName(kind);
    fs::remove(path);
    fs::remove(test::DeviceOf(path));
  }
  EXPECT_TRUE(audio->OpenMusic(mp3)) << "a regular file still plays";
  audio->CloseMusic();
  fs::remove_all(dir);
  fs::remove(mp3);
}

TEST_F(SdlAudio, OverlappingPlaysNeverRunOutOfChannels) {
  platform::dxw::WaveData w;
  w.samples.assign(22050, 1000);  // one second
  const int h = audio->AddSample(w);
  const MixerHeld held;
  ASSERT_TRUE(held.Held());
  for (int i = 0; i < 300; ++i) audio->PlaySample(h, 0.5);
  // More plays than the mixer started with: every channel up to the limit plays, and past it the
  // oldest plays gave way; none failed.
  EXPECT_EQ(Mix_Playing(-1), 256);
}

namespace {

// Records the channel calls of effect plays; `busy` channels are taken, the rest are free.
class RecordingMixer : public platform::TMixerChannels {
 public:
  std::vector<bool> busy;
  int oldest = -1;
  std::vector<std::string> calls;

  void Allocate(int n) override {
    calls.push_back("allocate " + std::to_string(n));
    busy.resize(size_t(n), false);
  }
  int FreeChannel() override {
    for (size_t i = 0; i < busy.size(); ++i)
      if (!busy[i]) return static_cast<int>(i);
    return -1;
  }
  int OldestChannel() override { return oldest; }
  void Halt(int ch) override { calls.push_back("halt " + std::to_string(ch)); }
  void SetVolume(int ch, int v) override { calls.push_back("volume " + std::to_string(ch) + " " + std::to_string(v)); }
  void Play(int ch, Mix_Chunk*) override {
    calls.push_back("play " + std::to_string(ch));
    busy[size_t(ch)] = true;
  }
};

}  // namespace

// The channel is chosen and its volume set before the play starts on it, so no first buffer is
// mixed at the volume the channel's previous sound left; on every way a channel is found.
TEST(EffectChannel, VolumeIsSetBeforeThePlayStarts) {
  struct Case {
    const char* what;
    int channels, busy, oldest;
    std::vector<std::string> calls;
    int channels_after;
  };
  const Case cases[] = {
      {"a free channel", 32, 5, -1, {"volume 5 40", "play 5"}, 32},
      {"all busy: twice the channels", 32, 32, -1, {"allocate 64", "volume 32 40", "play 32"}, 64},
      {"all busy at the limit: the oldest gives way", 256, 256, 17, {"halt 17", "volume 17 40", "play 17"}, 256},
      {"nothing to give way", 256, 256, -1, {}, 256},
  };
  for (const Case& c : cases) {
    RecordingMixer mixer;
    mixer.busy.assign(size_t(c.channels), false);
    for (int i = 0; i < c.busy; ++i) mixer.busy[size_t(i)] = true;
    mixer.oldest = c.oldest;
    int channels = c.channels;
    platform::PlayOnChannel(mixer, channels, 256, nullptr, 40);
    EXPECT_EQ(mixer.calls, c.calls) << c.what;
    EXPECT_EQ(channels, c.channels_after) << c.what;
  }
}

TEST_F(SdlAudio, APlayKeepsTheVolumeSetForIt) {
  platform::dxw::WaveData w;
  w.samples.assign(22050, 1000);  // one second
  const int h = audio->AddSample(w);
  const MixerHeld held;
  ASSERT_TRUE(held.Held());
  audio->PlaySample(h, 1.0);
  audio->PlaySample(h, 0.25);
  int found = 0;
  for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
    if (!Mix_Playing(ch)) continue;
    EXPECT_EQ(Mix_Volume(ch, -1), found == 0 ? MIX_MAX_VOLUME : MIX_MAX_VOLUME / 4) << "channel " << ch;
    ++found;
  }
  EXPECT_EQ(found, 2);
}

// A sample whose buffer the device cannot allocate (memory has run out): an error, and the device
// holds nothing of it.
TEST_F(SdlAudio, ASampleThatCannotBeAllocatedRaisesAndLeavesNothingBehind) {
  platform::dxw::WaveData w;
  w.samples.assign(2205, 1000);
  const int first = audio->AddSample(w);
  platform::SetSampleAllocationFault(true);
  EXPECT_THROW(audio->AddSample(w), std::bad_alloc);
  platform::SetSampleAllocationFault(false);
  EXPECT_EQ(audio->AddSample(w), first + 1);
}

// The sound list on the SDL host's device, as the start-up loads it: when the device cannot
// allocate a sample, the error names the file and the list stays empty.
TEST(SdlSoundList, OutOfMemoryForASampleNamesTheFile) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<platform::THost> host = platform::CreateSdlHost();
  ASSERT_NE(host->Audio(), nullptr);
  platform::SetCurrentHost(host.get());
  std::vector<platform::dxw::WaveData> waves(3);
  for (auto& w : waves) w.samples.assign(4410, 500);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("dravost-sounds-" + std::to_string(getpid()) + ".dxw")).string();
  platform::WriteWholeFile(path, platform::dxw::Encode(waves));
  {
    platform::TDXSound sound;
    sound.InitializeSound();
    platform::TDXWaveList list(&sound);
    platform::SetSampleAllocationFault(true);
    try {
      list.LoadListFile(path);
      ADD_FAILURE() << "no error";
    } catch (const platform::EOutOfMemory& e) {
      EXPECT_EQ(std::string(e.what()), "Out of memory while loading \"" + path + "\"");
    }
    platform::SetSampleAllocationFault(false);
    EXPECT_EQ(list.Items.Count(), 0);
    list.LoadListFile(path);
    EXPECT_EQ(list.Items.Count(), 3) << "loads once memory is there";
    sound.FinalizeSound();
  }
  platform::SetCurrentHost(nullptr);
  host.reset();
  std::filesystem::remove(path);
}
