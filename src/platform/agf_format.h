// Layout of our texture files (.agf), shared by the game's reader and assetgen's writer.
//
//   file := "AGFT" u32:version(=1) u32:pattern_size u32:pattern_count u32:format(1 = RGB888)
//           u32:compressed_size bytes[compressed_size]
// The zlib stream holds pattern_count square patterns of pattern_size x pattern_size pixels,
// pattern after pattern, row by row, 3 bytes (R, G, B) per pixel. Additive blending needs no alpha.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform::agf {

constexpr char kMagic[4] = {'A', 'G', 'F', 'T'};
constexpr uint32_t kVersion = 1;
constexpr uint32_t kFormatRgb888 = 1;
constexpr uint32_t kMaxPatternSize = 1024;
constexpr uint32_t kMaxPatterns = 256;

struct TextureData {
  uint32_t pattern_size = 0;
  uint32_t pattern_count = 0;
  std::vector<uint8_t> rgb;  // pattern_count * size * size * 3
};

std::vector<uint8_t> Encode(const TextureData& tex);
TextureData Decode(const std::vector<uint8_t>& bytes, const std::string& file_name);

}  // namespace platform::agf
