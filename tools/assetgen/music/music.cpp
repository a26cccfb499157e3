// The music: eight tunes composed by code, rendered in stereo and written as MP3. The tunes are
// independent, so they render on several threads; each one's bytes depend only on its own code.
// Each is rendered and encoded a block at a time, its unmastered mix waiting in a scratch file in
// the mp3 folder, so the program stays small however long the tunes are.
#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "generator.h"
#include "mp3_writer.h"
#include "platform/binary_io.h"
#include "songs.h"

namespace assetgen {
namespace {

struct Track {
  const char* file;
  music::Song (*compose)();
};

// Longest first, so the threads finish together.
constexpr Track kTracks[] = {
    {"04_Dravost.mp3", music::SpaceEvenTheme}, {"05_Dravost.mp3", music::EarthEvenTheme},
    {"06_Dravost.mp3", music::EarthOddTheme},  {"07_Dravost.mp3", music::SpaceOddTheme},
    {"01_Dravost.mp3", music::TitleTheme},     {"02_Dravost.mp3", music::StoreTheme},
    {"03_Dravost.mp3", music::BonusTheme},     {"08_Dravost.mp3", music::GameOverTheme},
};
constexpr size_t kTrackCount = std::size(kTracks);

void MakeMusic(const Output& out) {
  music::PrepareMp3Encoder();
  const std::string dir = out.root + "mp3";
  std::filesystem::create_directories(dir);
  music::RenderOptions options;
  options.scratch_dir = dir;
  std::vector<std::vector<uint8_t>> files(kTrackCount);
  std::vector<std::exception_ptr> errors(kTrackCount);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < kTrackCount;) {
      try {
        music::Mp3Encoder encoder;
        music::RenderSong(
            kTracks[i].compose(), music::kMp3Rate,
            [&](const float* left, const float* right, size_t frames) { encoder.Add(left, right, frames); }, options);
        files[i] = encoder.Finish();
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  const size_t workers = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kTrackCount);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < workers; ++i) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : errors) {
    if (e) std::rethrow_exception(e);
  }
  for (size_t i = 0; i < kTrackCount; ++i) platform::WriteWholeFile(dir + "/" + kTracks[i].file, files[i]);
}

}  // namespace

REGISTER_GENERATOR("music", MakeMusic);

}  // namespace assetgen
