/*
 * Converts a list of 16-bit pictures to the bytes of a picture-list file and back. Each item is a
 * fixed header followed by its own zlib stream, so items are read in sequence, each data size
 * leading to the next header. Decode walks the headers twice: ClaimedBytes first adds up the
 * claimed sizes, then the main loop checks and inflates each item. A single bad item fails the
 * whole list.
 */
#include "platform/dxg_format.h"

#include <algorithm>
#include <cstring>

#include "platform/binary_io.h"

namespace platform::dxg {

std::vector<uint8_t> Encode(const std::vector<ItemData>& items) {
  ByteWriter w;
  w.Bytes(kMagic, 4);
  w.U32(kVersion);
  w.U32(static_cast<uint32_t>(items.size()));
  for (const ItemData& it : items) {
    std::vector<uint8_t> raw(it.pixels.size() * 2);
    for (size_t i = 0; i < it.pixels.size(); ++i) {
      // The low byte is written first, so the pixel 0x1234 is stored as 34 12 on any machine.
      raw[2 * i] = static_cast<uint8_t>(it.pixels[i]);
      raw[2 * i + 1] = static_cast<uint8_t>(it.pixels[i] >> 8);
    }
    std::vector<uint8_t> z = ZCompress(raw.data(), raw.size());
    w.U32(it.width);
    w.U32(it.height);
    w.U32(it.pattern_width);
    w.U32(it.pattern_height);
    w.U8(it.transparent ? 1 : 0);
    // Decode reads this byte to stay in step but ignores its value.
    w.U8(0);
    w.U16(it.key_colour);
    w.U32(static_cast<uint32_t>(z.size()));
    w.Bytes(z.data(), z.size());
  }
  return std::move(w.Buffer());
}

namespace {

// What the item headers claim in all, read ahead of the items, so that a file past the bound is
// refused before any of its pixels are made. The scan stops at the first item the file cannot
// hold; the items themselves are checked as they are read.
uint64_t ClaimedBytes(ByteReader r, uint32_t count) {
  uint64_t total = 0;
  for (uint32_t i = 0; i < count && r.Has(kItemHeaderSize); ++i) {
    const uint64_t width = r.U32("the width"), height = r.U32("the height");
    // The 12 bytes left out are the width and height already read and the data size read next.
    r.Bytes(kItemHeaderSize - 12, "the item header");
    const uint32_t zsize = r.U32("the data size");
    // Sides past kMaxSide are refused with the item; capped here so the product cannot overflow.
    total += std::min<uint64_t>(width, kMaxSide + 1) * std::min<uint64_t>(height, kMaxSide + 1) * 2;
    // A truncated item's claim is already in the total; the scan ends without an error, and the
    // main loop reports the item.
    if (!r.Has(zsize)) break;
    r.Bytes(zsize, "the pixel data");
  }
  // Two pictures of 100 x 50 add up to 2 x 100 x 50 x 2 = 20000 bytes.
  return total;
}

}  // namespace

std::vector<ItemData> Decode(const std::vector<uint8_t>& bytes, const std::string& file_name) {
  ByteReader r(bytes.data(), bytes.size(), file_name);
  const uint8_t* magic = r.Bytes(4, "the file signature");
  if (std::memcmp(magic, kMagic, 4) != 0) r.Fail("not a picture list (bad signature)");
  uint32_t version = r.U32("the version");
  if (version != kVersion) r.Fail("unsupported picture-list version " + std::to_string(version));
  const uint32_t count = r.ItemCount(kMaxItems, kItemHeaderSize);
  // The reader is passed by value, so the scan moves a copy and r still stands at the first item.
  CheckInflatedTotal(ClaimedBytes(r, count), file_name);
  std::vector<ItemData> items(count);
  for (uint32_t i = 0; i < count; ++i) {
    ItemData& it = items[i];
    const std::string at = " of item " + std::to_string(i);
    it.width = r.U32("the width");
    it.height = r.U32("the height");
    it.pattern_width = r.U32("the pattern width");
    it.pattern_height = r.U32("the pattern height");
    uint8_t transparent = r.U8("the transparent flag");
    r.U8("a reserved byte");
    it.key_colour = r.U16("the key colour");
    uint32_t zsize = r.U32("the data size");
    // Must come before the sides are multiplied for ZDecompress, as it bounds that product.
    if (it.width == 0 || it.height == 0 || it.width > kMaxSide || it.height > kMaxSide) {
      r.Fail("picture size " + std::to_string(it.width) + " x " + std::to_string(it.height) + at +
             " is out of range");
    }
    // A pattern size is either 0 x 0 or has both sides set: 64 x 0 is refused. It need not divide
    // the picture evenly, so 30 x 30 in 100 x 100 passes.
    if (it.pattern_width > it.width || it.pattern_height > it.height ||
        (it.pattern_width == 0) != (it.pattern_height == 0)) {
      r.Fail("pattern size " + std::to_string(it.pattern_width) + " x " + std::to_string(it.pattern_height) +
             at + " does not fit its picture");
    }
    if (transparent > 1) r.Fail("transparent flag" + at + " is not 0 or 1");
    it.transparent = transparent == 1;
    const uint8_t* z = r.Bytes(zsize, "the pixel data");
    std::vector<uint8_t> raw = ZDecompress(z, zsize, size_t{it.width} * it.height * 2, file_name);
    // ZDecompress returns exactly two bytes per pixel or throws, so the loop cannot index past
    // raw.
    it.pixels.resize(size_t{it.width} * it.height);
    for (size_t p = 0; p < it.pixels.size(); ++p) {
      it.pixels[p] = static_cast<uint16_t>(raw[2 * p] | (raw[2 * p + 1] << 8));
    }
  }
  // Leftover bytes mean that the count or a data size disagrees with the file.
  if (r.Remaining() != 0) r.Fail(std::to_string(r.Remaining()) + " bytes of junk after the last item");
  return items;
}

}  // namespace platform::dxg
