// The sound component and its sound list: effects loaded from a .dxw file, each played at a
// volume in hundredths of a decibel, plays of one item overlapping.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dxw_format.h"

namespace platform {

class TAudioDevice;

class TDXSound {
 public:
  std::function<void()> OnInitialize;
  // Opens the host's audio output and runs OnInitialize; without a usable device it stays
  // uninitialised, raising nothing, and every play is silent.
  void InitializeSound();
  void FinalizeSound();
  bool Initialized() const { return device_ != nullptr; }
  TAudioDevice* Device() const { return device_; }

 private:
  TAudioDevice* device_ = nullptr;
};

class TWaveCollectionItem {
 public:
  TWaveCollectionItem(TDXSound* sound, dxw::WaveData wave);
  // The volume of the next play: 0 is full, -10000 silent, in hundredths of a decibel.
  void SetVolume(int hundredths_db) { volume_ = hundredths_db; }
  int Volume() const { return volume_; }
  // Starts a play and returns at once (wait is accepted for the call's shape, never waited on).
  void PlayWave(bool wait);
  // The linear gain of a volume in hundredths of a decibel: 10^(v / 2000), 0 at -10000 or less.
  static double Gain(int hundredths_db);
  const dxw::WaveData& Wave() const { return wave_; }
  // Hands the sample to the sound device now (a list loaded before the device opened does it on
  // its first play).
  void Register();

 private:
  TDXSound* sound_;
  dxw::WaveData wave_;
  int handle_ = -1;
  TAudioDevice* handle_device_ = nullptr;
  int volume_ = 0;
};

class TWaveCollection {
 public:
  TWaveCollectionItem& operator[](int index);
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  void Add(std::unique_ptr<TWaveCollectionItem> item) { items_.push_back(std::move(item)); }
  // The file the items came from, which the list-index error names.
  void SetFile(std::string file) { file_ = std::move(file); }

 private:
  std::vector<std::unique_ptr<TWaveCollectionItem>> items_;
  std::string file_;
};

class TDXWaveList {
 public:
  explicit TDXWaveList(TDXSound* sound) : sound_(sound) {}
  TWaveCollection Items;
  // Replaces the items from a .dxw file: EFOpenError when missing, EFormatError when corrupt.
  void LoadListFile(const std::string& path);

 private:
  TDXSound* sound_;
};

}  // namespace platform
