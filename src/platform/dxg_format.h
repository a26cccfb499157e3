// Layout of our picture-list files (.dxg), shared by the game's reader and assetgen's writer.
//
//   file   := "DXGL" u32:version(=1) u32:item_count item*
//   item   := u32:width u32:height u32:pattern_width u32:pattern_height
//             u8:transparent u8:reserved(=0) u16:key_colour(RGB565) u32:compressed_size
//             bytes[compressed_size]: zlib stream of width*height RGB565 pixels, u16 little-endian,
//             row by row
// All numbers little-endian. A pattern size of 0 means the item has none: its one cell is the whole
// picture (the game still reads the stored 0 as the item's pattern size).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::dxg {

constexpr char kMagic[4] = {'D', 'X', 'G', 'L'};
constexpr uint32_t kVersion = 1;
constexpr size_t kItemHeaderSize = 24;  // the fixed part of an item, before its data
constexpr uint32_t kMaxItems = 4096;
constexpr uint32_t kMaxSide = 4096;  // no picture of the game comes near this

struct ItemData {
  uint32_t width = 0, height = 0;
  uint32_t pattern_width = 0, pattern_height = 0;
  bool transparent = false;
  uint16_t key_colour = 0;
  std::vector<uint16_t> pixels;  // width * height, row by row
};

std::vector<uint8_t> Encode(const std::vector<ItemData>& items);
// Every count and size is checked against the file; a short or corrupt file raises EFormatError
// naming file_name and the fault.
std::vector<ItemData> Decode(const std::vector<uint8_t>& bytes, const std::string& file_name);

}  // namespace platform::dxg
