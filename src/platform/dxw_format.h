// Layout of our sound-list files (.dxw), shared by the game's reader and assetgen's writer.
//
//   file   := "DXWL" u32:version(=1) u32:item_count item*
//   item   := u32:sample_rate u16:channels(1|2) u16:bits(=16) u32:frame_count u32:compressed_size
//             bytes[compressed_size]: zlib stream of frame_count*channels signed 16-bit samples,
//             little-endian, interleaved
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::dxw {

constexpr char kMagic[4] = {'D', 'X', 'W', 'L'};
constexpr uint32_t kVersion = 1;
constexpr size_t kItemHeaderSize = 16;  // the fixed part of an item, before its data
constexpr uint32_t kMaxItems = 1024;
constexpr uint32_t kMaxFrames = 48000 * 60 * 5;  // five minutes at 48 kHz: far above any effect

struct WaveData {
  uint32_t sample_rate = 22050;
  uint16_t channels = 1;
  std::vector<int16_t> samples;  // frame_count * channels
};

std::vector<uint8_t> Encode(const std::vector<WaveData>& waves);
std::vector<WaveData> Decode(const std::vector<uint8_t>& bytes, const std::string& file_name);

}  // namespace platform::dxw
