/*
 * Turns a set of equal square RGB patterns into the bytes of one texture file and back. Encode and
 * Decode must keep the same field order, because the fields carry no tags. Decode refuses bad
 * input by exception, so a caller gets a complete TextureData or none.
 */
#include "platform/agf_format.h"

#include <cstring>

#include "platform/binary_io.h"

namespace platform::agf {

std::vector<uint8_t> Encode(const TextureData& tex) {
  ByteWriter w;
  w.Bytes(kMagic, 4);
  w.U32(kVersion);
  w.U32(tex.pattern_size);
  w.U32(tex.pattern_count);
  w.U32(kFormatRgb888);
  std::vector<uint8_t> z = ZCompress(tex.rgb.data(), tex.rgb.size());
  w.U32(static_cast<uint32_t>(z.size()));
  w.Bytes(z.data(), z.size());
  // Buffer() returns a reference to the writer's vector; without the move the whole file would be
  // copied.
  return std::move(w.Buffer());
}

TextureData Decode(const std::vector<uint8_t>& bytes, const std::string& file_name) {
  ByteReader r(bytes.data(), bytes.size(), file_name);
  if (std::memcmp(r.Bytes(4, "the file signature"), kMagic, 4) != 0) r.Fail("not a texture (bad signature)");
  uint32_t version = r.U32("the version");
  if (version != kVersion) r.Fail("unsupported texture version " + std::to_string(version));
  TextureData tex;
  tex.pattern_size = r.U32("the pattern size");
  tex.pattern_count = r.U32("the pattern count");
  uint32_t format = r.U32("the pixel format");
  uint32_t zsize = r.U32("the data size");
  // These bounds come before the size product: 4 patterns of side 64 give 4 x 64 x 64 x 3 = 49152
  // bytes.
  if (tex.pattern_size == 0 || tex.pattern_size > kMaxPatternSize) r.Fail("pattern size is out of range");
  if (tex.pattern_count == 0 || tex.pattern_count > kMaxPatterns) r.Fail("pattern count is out of range");
  if (format != kFormatRgb888) r.Fail("unsupported pixel format " + std::to_string(format));
  const uint8_t* z = r.Bytes(zsize, "the pixel data");
  size_t n = size_t{tex.pattern_count} * tex.pattern_size * tex.pattern_size * 3;
  CheckInflatedTotal(n, file_name);
  tex.rgb = ZDecompress(z, zsize, n, file_name);
  if (r.Remaining() != 0) r.Fail(std::to_string(r.Remaining()) + " bytes of junk after the pixel data");
  return tex;
}

}  // namespace platform::agf
