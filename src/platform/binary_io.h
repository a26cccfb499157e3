// Little-endian reading and writing over byte buffers, with every read bounds-checked, and the
// zlib calls our list and texture formats share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace platform {

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size, std::string file_name)
      : data_(data), size_(size), file_(std::move(file_name)) {}

  uint8_t U8(const char* what);
  uint16_t U16(const char* what);
  uint32_t U32(const char* what);
  // Returns a pointer to the next n bytes and moves past them.
  const uint8_t* Bytes(size_t n, const char* what);
  // A list's item count: at most max_items, and no more items than the rest of the data has
  // room for, at header_size bytes each at the least.
  uint32_t ItemCount(uint32_t max_items, size_t header_size);
  size_t Remaining() const { return size_ - pos_; }
  bool Has(size_t n) const { return n <= Remaining(); }
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  std::string file_;
};

class ByteWriter {
 public:
  void U8(uint8_t v) { out_.push_back(v); }
  void U16(uint16_t v);
  void U32(uint32_t v);
  void Bytes(const void* p, size_t n);
  std::vector<uint8_t>& Buffer() { return out_; }

 private:
  std::vector<uint8_t> out_;
};

// What one picture list, sound list or texture may inflate to in all. The largest file of the
// game's data inflates to 6.3 MB; a claim past this is refused before anything is allocated.
constexpr size_t kMaxInflatedFileBytes = size_t{64} << 20;
// The largest such file there can be: its data compressed no smaller than stored (zlib adds at
// most 0.03% and a few bytes per item), with room for every item header.
constexpr size_t kMaxDataFileBytes = kMaxInflatedFileBytes + kMaxInflatedFileBytes / 64;
// Refuses a file whose items claim more than kMaxInflatedFileBytes in all (EFormatError naming it).
void CheckInflatedTotal(uint64_t claimed, const std::string& file_name);

// Reads a data file (a picture list, the sound list, a texture) through TInputFile. A file that is
// missing, is not a regular file or cannot be read raises EFOpenError naming it; one larger than
// kMaxDataFileBytes raises EFormatError, unread.
std::vector<uint8_t> ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

std::vector<uint8_t> ZCompress(const uint8_t* data, size_t size);
// zlib's deflate format gives at most 1032 bytes for one byte of compressed data.
constexpr size_t kMaxInflateRatio = 1032;
// Inflates exactly expected_size bytes; anything else is a format error naming file_name, and
// a size that `size` bytes cannot hold (more than size x kMaxInflateRatio) is refused before any
// buffer is made for it.
std::vector<uint8_t> ZDecompress(const uint8_t* data, size_t size, size_t expected_size,
                                 const std::string& file_name);

}  // namespace platform
