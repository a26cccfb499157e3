// The sound-list reader: a list file loaded as the game loads one, with a sound device that
// takes every sample, then each item played once.
#include <cstdlib>

#include "data_errors.h"
#include "fuzz_entry.h"
#include "fuzz_files.h"
#include "platform/headless_host.h"
#include "platform/host.h"
#include "platform/sound.h"

using namespace platform;

int fuzz::OneInput(const uint8_t* data, size_t size) {
  static const std::string path = (fuzz::ScratchDir() / "list.dxw").string();
  static THeadlessHost host;
  static TDXSound* sound = [] {
    SetCurrentHost(&host);
    auto* s = new TDXSound();  // kept until the process ends
    s->InitializeSound();
    return s;
  }();
  host.audio.plays.clear();
  fuzz::WriteBytes(path, data, size);
  TDXWaveList list(sound);
  if (!fuzz::Step([&] { list.LoadListFile(path); })) return 0;
  for (int i = 0; i < list.Items.Count(); ++i) {
    TWaveCollectionItem& item = list.Items[i];
    const dxw::WaveData& w = item.Wave();
    if (w.channels < 1 || w.channels > 2 || w.samples.size() % w.channels != 0) std::abort();
    item.SetVolume(-100 * i);
    item.PlayWave(false);
  }
  if (host.audio.plays.size() != size_t(list.Items.Count())) std::abort();
  sound->Device()->RemoveAllSamples();
  return 0;
}
