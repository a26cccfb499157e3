/*
 * Turns a list of sounds into the bytes of a sound-list file and back. Encode writes a signature,
 * version and count, then a fixed header and a separately compressed block of samples for each
 * sound. Decode reads the fields in the same order, so a change to one side needs the same change
 * in the other. Before it makes room for the sounds, it adds up the sizes their headers claim and
 * has that total checked.
 */
#include "platform/dxw_format.h"

#include <cstring>

#include "platform/binary_io.h"

namespace platform::dxw {

std::vector<uint8_t> Encode(const std::vector<WaveData>& waves) {
  ByteWriter w;
  w.Bytes(kMagic, 4);
  w.U32(kVersion);
  w.U32(static_cast<uint32_t>(waves.size()));
  for (const WaveData& wv : waves) {
    std::vector<uint8_t> raw(wv.samples.size() * 2);
    for (size_t i = 0; i < wv.samples.size(); ++i) {
      // Going through unsigned keeps the bit pattern: -2 becomes 0xFFFE and is stored as FE FF,
      // whatever the machine's byte order.
      auto u = static_cast<uint16_t>(wv.samples[i]);
      raw[2 * i] = static_cast<uint8_t>(u);
      raw[2 * i + 1] = static_cast<uint8_t>(u >> 8);
    }
    std::vector<uint8_t> z = ZCompress(raw.data(), raw.size());
    w.U32(wv.sample_rate);
    w.U16(wv.channels);
    w.U16(16);
    // Frames are stored, not samples: 6 stereo samples give 3. The channel count must not be 0,
    // and the samples must make whole frames, since Decode multiplies the two back together.
    w.U32(static_cast<uint32_t>(wv.samples.size() / wv.channels));
    w.U32(static_cast<uint32_t>(z.size()));
    w.Bytes(z.data(), z.size());
  }
  return std::move(w.Buffer());
}

namespace {

// What the sound headers claim in all, read ahead of the sounds, so that a file past the bound
// is refused before any of its samples are made. The scan stops at the first sound the file
// cannot hold; the sounds themselves are checked as they are read.
uint64_t ClaimedBytes(ByteReader r, uint32_t count) {
  uint64_t total = 0;
  for (uint32_t i = 0; i < count && r.Has(kItemHeaderSize); ++i) {
    r.U32("the sample rate");
    const uint64_t channels = r.U16("the channel count");
    r.U16("the sample size");
    const uint64_t frames = r.U32("the frame count");
    const uint32_t zsize = r.U32("the data size");
    // The 64-bit operands keep the product from wrapping: one sound claims less than 2^49 bytes,
    // so even 1024 of them stay below 2^59.
    total += frames * channels * 2;
    if (!r.Has(zsize)) break;
    r.Bytes(zsize, "the sample data");
  }
  return total;
}

}  // namespace

std::vector<WaveData> Decode(const std::vector<uint8_t>& bytes, const std::string& file_name) {
  ByteReader r(bytes.data(), bytes.size(), file_name);
  if (std::memcmp(r.Bytes(4, "the file signature"), kMagic, 4) != 0) r.Fail("not a sound list (bad signature)");
  uint32_t version = r.U32("the version");
  if (version != kVersion) r.Fail("unsupported sound-list version " + std::to_string(version));
  const uint32_t count = r.ItemCount(kMaxItems, kItemHeaderSize);
  // The scan gets its own copy of the reader, so this one still stands at the first sound for the
  // loop below.
  CheckInflatedTotal(ClaimedBytes(r, count), file_name);
  std::vector<WaveData> waves(count);
  for (uint32_t i = 0; i < count; ++i) {
    WaveData& wv = waves[i];
    const std::string at = " of sound " + std::to_string(i);
    wv.sample_rate = r.U32("the sample rate");
    wv.channels = r.U16("the channel count");
    uint16_t bits = r.U16("the sample size");
    uint32_t frames = r.U32("the frame count");
    uint32_t zsize = r.U32("the data size");
    if (wv.sample_rate < 4000 || wv.sample_rate > 192000) r.Fail("sample rate" + at + " is out of range");
    if (wv.channels < 1 || wv.channels > 2) r.Fail("channel count" + at + " is not 1 or 2");
    if (bits != 16) r.Fail("sample size" + at + " is not 16 bits");
    // With at most 2 channels, this bound keeps a sound's samples to 57,600,000 bytes, and it is
    // tested before they are decompressed.
    if (frames > kMaxFrames) r.Fail("frame count" + at + " is too large");
    const uint8_t* z = r.Bytes(zsize, "the sample data");
    size_t n = size_t{frames} * wv.channels;
    std::vector<uint8_t> raw = ZDecompress(z, zsize, n * 2, file_name);
    wv.samples.resize(n);
    // Low byte first, as Encode wrote it: FE FF gives 0xFFFE, which the cast turns back into -2.
    for (size_t s = 0; s < n; ++s) wv.samples[s] = static_cast<int16_t>(raw[2 * s] | (raw[2 * s + 1] << 8));
  }
  if (r.Remaining() != 0) r.Fail(std::to_string(r.Remaining()) + " bytes of junk after the last sound");
  return waves;
}

}  // namespace platform::dxw
