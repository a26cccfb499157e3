#include "platform/sdl_audio.h"

#include <SDL2/SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "platform/file_read.h"

namespace platform {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

class TSdlMixerChannels : public TMixerChannels {
 public:
  void Allocate(int count) override { Mix_AllocateChannels(count); }
  int FreeChannel() override { return Mix_GroupAvailable(-1); }
  int OldestChannel() override { return Mix_GroupOldest(-1); }
  void Halt(int channel) override { Mix_HaltChannel(channel); }
  void SetVolume(int channel, int volume) override { Mix_Volume(channel, volume); }
  void Play(int channel, Mix_Chunk* chunk) override { Mix_PlayChannel(channel, chunk, 0); }
};

class TSdlAudio : public TAudioDevice {
 public:
  // Playback stops and the chunks are freed while the mixer is still open; the library and SDL's
  // audio subsystem go down after it, the reverse of OpenSdlAudio.
  ~TSdlAudio() override {
    CloseMusic();
    Mix_HaltChannel(-1);
    RemoveAllSamples();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  int AddSample(const dxw::WaveData& wave) override {
    // Room for the new entries first, so that nothing made below can be lost on the way there.
    chunks_.reserve(chunks_.size() + 1);
    buffers_.reserve(buffers_.size() + 1);
    // Converted to the device's format by SDL's audio stream, so any sample rate plays at the
    // device's. The formats are valid (the reader checks them): a failure is memory running out.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(wave.channels), static_cast<int>(wave.sample_rate),
                           format, static_cast<Uint8>(channels), freq),
        SDL_FreeAudioStream);
    const int len = static_cast<int>(wave.samples.size() * sizeof(int16_t));
    if (!stream || (len > 0 && SDL_AudioStreamPut(stream.get(), wave.samples.data(), len) != 0) ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
      throw std::bad_alloc();
    }
    const int size = SDL_AudioStreamAvailable(stream.get());
    std::unique_ptr<Uint8, decltype(&SDL_free)> buffer(
        SampleAllocationFault() ? nullptr : static_cast<Uint8*>(SDL_malloc(size_t(std::max(size, 1)))), SDL_free);
    if (!buffer) throw std::bad_alloc();
    const int got = size > 0 ? SDL_AudioStreamGet(stream.get(), buffer.get(), size) : 0;
    // The chunk only points at the buffer, which is freed with it in RemoveAllSamples.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer.get(), static_cast<Uint32>(std::max(got, 0)));
    if (!chunk) throw std::bad_alloc();
    chunks_.push_back(chunk);
    buffers_.push_back(buffer.release());
    return static_cast<int>(chunks_.size()) - 1;
  }

  void RemoveAllSamples() override {
    // No channel may still be reading a buffer when it is freed.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : chunks_)
      if (c) Mix_FreeChunk(c);
    for (Uint8* b : buffers_) SDL_free(b);
    chunks_.clear();
    buffers_.clear();
  }

  void PlaySample(int handle, double volume) override {
    if (handle < 0 || handle >= static_cast<int>(chunks_.size()) || !chunks_[size_t(handle)]) return;
    TSdlMixerChannels mixer;
    // Gain 0.5 becomes 64 of 128. channels_ goes in by reference, so any growth lasts for later
    // plays.
    PlayOnChannel(mixer, channels_, kMaxChannels, chunks_[size_t(handle)],
                  static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  }

  bool OpenMusic(const std::string& path) override {
    CloseMusic();
    // Opened by the file layer, so that a FIFO or a device is refused instead of waited on; the
    // mixer then reads the file it checked, and picks the decoder as Mix_LoadMUS would.
    TInputFile file(path);
    if (!file.IsOpen()) return false;
    const int fd = file.Release();
    FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
      ::close(fd);
      return false;
    }
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) {
      std::fclose(stream);
      return false;
    }
    const size_t dot = path.rfind('.');
    const bool mp3 = dot != std::string::npos && SDL_strcasecmp(path.c_str() + dot, ".mp3") == 0;
    music_ = Mix_LoadMUSType_RW(rw, mp3 ? MUS_MP3 : MUS_NONE, SDL_TRUE);
    return music_ != nullptr;
  }
  void PlayMusic() override {
    if (!music_ || Mix_PlayingMusic()) return;
    Mix_PlayMusic(music_, 0);  // once, from the beginning; a track never loops
  }
  void PauseMusic() override { Mix_PauseMusic(); }
  void ResumeMusic() override { Mix_ResumeMusic(); }
  void StopMusic() override { Mix_HaltMusic(); }
  void CloseMusic() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
  }
  bool MusicPlaying() override { return music_ && Mix_PlayingMusic(); }

  int channels_ = kFirstChannels;

 private:
  std::vector<Mix_Chunk*> chunks_;
  std::vector<Uint8*> buffers_;
  Mix_Music* music_ = nullptr;
};

}  // namespace

void PlayOnChannel(TMixerChannels& mixer, int& channels, int max_channels, Mix_Chunk* chunk, int volume) {
  int ch = mixer.FreeChannel();
  if (ch < 0 && channels < max_channels) {
    // With the limits used here 32 grows to 64, 128 and then 256; min stops the doubling at the
    // limit.
    channels = std::min(channels * 2, max_channels);
    mixer.Allocate(channels);
    ch = mixer.FreeChannel();
  }
  if (ch < 0) {
    // Every channel is busy even at the limit: the oldest play gives way to the new one.
    ch = mixer.OldestChannel();
    if (ch < 0) return;
    mixer.Halt(ch);
  }
  mixer.SetVolume(ch, volume);
  mixer.Play(ch, chunk);
}

std::unique_ptr<TAudioDevice> OpenSdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  auto audio = std::make_unique<TSdlAudio>();
  Mix_AllocateChannels(audio->channels_);
  return audio;
}

}  // namespace platform
