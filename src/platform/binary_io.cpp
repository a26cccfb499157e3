/*
 * Moves data between files, byte buffers and typed values, and raises an exception naming the file
 * when its content does not hold up. The reader's fixed-size reads go through Bytes, the one place
 * that checks the bounds and advances the position. The reader borrows its buffer, while the
 * writer owns the one it grows. A format's decoder typically checks the claimed total with
 * CheckInflatedTotal before ZDecompress allocates the output.
 */
#include "platform/binary_io.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/file_read.h"

namespace platform {

void RaiseListIndex(long index, long count, const std::string& list, const std::string& source) {
  std::string message = "List index out of bounds (" + std::to_string(index) + ") in " + list + " of " +
                        std::to_string(count) + " items";
  if (!source.empty()) message += " (" + source + ")";
  throw EListError(message);
}

uint32_t ByteReader::ItemCount(uint32_t max_items, size_t header_size) {
  const uint32_t count = U32("the item count");
  // With 100 bytes left and headers of 24 bytes, a count of 5 passes this test if max_items allows
  // it, but fails the next one, since it needs 120.
  if (count > max_items) Fail("item count " + std::to_string(count) + " is too large");
  // Every item has a header of its own: the count cannot exceed what the rest of the file holds.
  if (size_t{count} * header_size > Remaining()) {
    Fail("item count " + std::to_string(count) + " needs " + std::to_string(size_t{count} * header_size) +
         " bytes of item headers but only " + std::to_string(Remaining()) + " remain");
  }
  return count;
}

// It does not return, so the checks that call it need no exit path of their own.
void ByteReader::Fail(const std::string& what) const {
  throw EFormatError("Corrupt file \"" + file_ + "\": " + what);
}

const uint8_t* ByteReader::Bytes(size_t n, const char* what) {
  // Comparing with the bytes left avoids pos_ + n, which could wrap for a huge n. The subtraction
  // cannot wrap, as pos_ never passes size_.
  if (n > size_ - pos_) {
    Fail(std::string("file is short, ") + what + " needs " + std::to_string(n) + " bytes at offset " +
         std::to_string(pos_) + " but only " + std::to_string(size_ - pos_) + " remain");
  }
  // The result points into the caller's buffer, so it is valid only while that buffer lives
  // unchanged.
  const uint8_t* p = data_ + pos_;
  pos_ += n;
  return p;
}

uint8_t ByteReader::U8(const char* what) { return *Bytes(1, what); }

uint16_t ByteReader::U16(const char* what) {
  const uint8_t* p = Bytes(2, what);
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t ByteReader::U32(const char* what) {
  const uint8_t* p = Bytes(4, what);
  // Each byte is widened before its shift; a top byte of 0x80 or more shifted by 24 as a plain int
  // would reach the sign bit. The bytes 78 56 34 12 give 0x12345678.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void ByteWriter::U16(uint16_t v) {
  out_.push_back(static_cast<uint8_t>(v));
  out_.push_back(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::U32(uint32_t v) {
  // The low byte goes first, matching ByteReader::U32 whatever the machine's own byte order.
  for (int i = 0; i < 4; ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void ByteWriter::Bytes(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  out_.insert(out_.end(), b, b + n);
}

void CheckInflatedTotal(uint64_t claimed, const std::string& file_name) {
  // A claim of exactly the limit, 64 MiB, still passes.
  if (claimed > kMaxInflatedFileBytes) {
    throw EFormatError("Corrupt file \"" + file_name + "\": its data claims " + std::to_string(claimed) +
                       " bytes in all, more than the " + std::to_string(kMaxInflatedFileBytes) +
                       " bytes one file may hold");
  }
}

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  TInputFile file(path);
  if (!file.IsOpen()) throw EFOpenError("Cannot open file \"" + path + "\". " + file.Reason());
  // An oversized file is refused on its reported size, before any buffer is filled.
  if (file.Size() > kMaxDataFileBytes) {
    throw EFormatError("Corrupt file \"" + path + "\": " + std::to_string(file.Size()) + " bytes, more than the " +
                       std::to_string(kMaxDataFileBytes) + " bytes a data file may hold");
  }
  std::vector<uint8_t> bytes;
  bool more = false;
  if (!file.Read(kMaxDataFileBytes, bytes, &more)) {
    throw EFOpenError("Cannot read file \"" + path + "\". " + std::strerror(errno));
  }
  // The reported size may not match what reading finds, so data past the limit is refused here as
  // well.
  if (more) {
    throw EFormatError("Corrupt file \"" + path + "\": more than the " + std::to_string(kMaxDataFileBytes) +
                       " bytes a data file may hold");
  }
  return bytes;
}

namespace {
// Lets unique_ptr close the file on each way out of WriteWholeFile, the throwing ones included.
struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
}  // namespace

void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Mode "wb" empties a file that already exists, so an empty vector leaves a file of zero bytes.
  std::unique_ptr<FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
  if (!f) throw EFOpenError("Cannot create file \"" + path + "\". " + std::strerror(errno));
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
    throw EFOpenError("Cannot write file \"" + path + "\"");
  }
}

std::vector<uint8_t> ZCompress(const uint8_t* data, size_t size) {
  // bound goes into compress2 as the room available and comes back as the length written, which is
  // why out is cut to it afterwards.
  uLongf bound = compressBound(static_cast<uLong>(size));
  std::vector<uint8_t> out(bound);
  if (compress2(out.data(), &bound, data, static_cast<uLong>(size), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::runtime_error("zlib compression failed");
  }
  out.resize(bound);
  return out;
}

std::vector<uint8_t> ZDecompress(const uint8_t* data, size_t size, size_t expected_size,
                                 const std::string& file_name) {
  // A header may claim any size; the buffer is made only for what the data can really hold:
  // at least expected_size / kMaxInflateRatio bytes, rounded up.
  const size_t fewest = expected_size / kMaxInflateRatio + (expected_size % kMaxInflateRatio != 0);
  // For 10000 expected bytes fewest is 9 + 1 = 10, so 9 bytes of input are refused.
  if (size < fewest) {
    throw EFormatError("Corrupt file \"" + file_name + "\": " + std::to_string(size) +
                       " bytes of compressed data cannot hold the " + std::to_string(expected_size) +
                       " bytes its header claims");
  }
  // Allocated before inflateInit, so a failure here leaves no zlib state to release.
  std::vector<uint8_t> out(expected_size);
  z_stream zs{};
  // zlib's own memory running out is no fault of the file.
  const int init = inflateInit(&zs);
  if (init == Z_MEM_ERROR) throw std::bad_alloc();
  if (init != Z_OK) throw EFormatError("zlib could not start for \"" + file_name + "\"");
  zs.next_in = const_cast<Bytef*>(data);
  zs.avail_in = static_cast<uInt>(size);
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(expected_size);
  // The whole input and output are at hand, so one call with Z_FINISH does it. Z_STREAM_END comes
  // back only when the stream ended within the buffer; a stream holding more than expected_size
  // ends in an error instead.
  int rc = inflate(&zs, Z_FINISH);
  size_t produced = expected_size - zs.avail_out;
  // Released before the checks below, because they throw.
  inflateEnd(&zs);
  if (rc == Z_MEM_ERROR) throw std::bad_alloc();
  if (rc != Z_STREAM_END || produced != expected_size) {
    throw EFormatError("Corrupt file \"" + file_name + "\": compressed data " +
                       (rc == Z_STREAM_END ? "holds " + std::to_string(produced) + " bytes, expected " +
                                                 std::to_string(expected_size)
                                           : std::string("cannot be inflated (") + (zs.msg ? zs.msg : "truncated") + ")"));
  }
  return out;
}

}  // namespace platform
