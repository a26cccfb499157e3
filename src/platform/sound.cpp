/*
 * Turns decoded .dxw waves into items that play on the host's audio device. LoadListFile builds
 * the items and registers their samples; PlayWave registers first where that has not happened yet,
 * then passes the handle and a linear gain. Items reach the device through their TDXSound, which
 * must outlive them.
 */
#include "platform/sound.h"

#include <cmath>

#include "platform/audio_device.h"
#include "platform/binary_io.h"
#include "platform/errors.h"
#include "platform/host.h"

namespace platform {

namespace {
bool sample_allocation_fault = false;
}  // namespace

void SetSampleAllocationFault(bool fail) { sample_allocation_fault = fail; }
bool SampleAllocationFault() { return sample_allocation_fault; }

void TDXSound::InitializeSound() {
  device_ = CurrentHost().Audio();
  // device_ is already set here, so a list the handler loads can register its samples at once.
  if (device_ && OnInitialize) OnInitialize();
}

void TDXSound::FinalizeSound() {
  if (device_) device_->RemoveAllSamples();
  device_ = nullptr;
}

TWaveCollectionItem::TWaveCollectionItem(TDXSound* sound, dxw::WaveData wave)
    : sound_(sound), wave_(std::move(wave)) {}

double TWaveCollectionItem::Gain(int hundredths_db) {
  if (hundredths_db <= -10000) return 0.0;
  if (hundredths_db >= 0) return 1.0;
  // For example -2000 gives 10^-1, a gain of 0.1.
  return std::pow(10.0, hundredths_db / 2000.0);
}

void TWaveCollectionItem::Register() {
  TAudioDevice* device = sound_ ? sound_->Device() : nullptr;
  if (!device || handle_device_ == device) return;
  handle_ = device->AddSample(wave_);
  handle_device_ = device;
}

void TWaveCollectionItem::PlayWave(bool) {
  Register();
  // After FinalizeSound, Device() is null while handle_device_ keeps the old pointer, so the play
  // is skipped.
  if (handle_device_ && sound_ && handle_device_ == sound_->Device()) {
    handle_device_->PlaySample(handle_, Gain(volume_));
  }
}

TWaveCollectionItem& TWaveCollection::operator[](int index) {
  if (index < 0 || index >= Count()) {
    RaiseListIndex(index, Count(), file_.empty() ? "sound list" : "sound list \"" + file_ + "\"");
  }
  return *items_[size_t(index)];
}

void TDXWaveList::LoadListFile(const std::string& path) {
  LoadingFile(path, [&] {
    std::vector<dxw::WaveData> waves = dxw::Decode(ReadWholeFile(path), path);
    TWaveCollection fresh;
    fresh.SetFile(path);
    for (dxw::WaveData& w : waves) fresh.Add(std::make_unique<TWaveCollectionItem>(sound_, std::move(w)));
    // Registered in list order, so the device's handles follow the item numbers; a list whose
    // samples the device cannot take is not loaded.
    for (int i = 0; i < fresh.Count(); ++i) fresh[i].Register();
    // Reached only when nothing above threw, so a failed load keeps the previous items.
    Items = std::move(fresh);
  });
}

}  // namespace platform
