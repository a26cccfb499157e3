// Opening the files the game reads from outside (its data, the settings file, the high-score
// file, the music): one way for all, so that no name can make the game wait on a FIFO or a
// device, or read without end.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The one way the file layer opens a file: with flags (O_RDONLY, O_RDWR, O_CREAT ...) and without
// blocking, kept open only when it is a regular file, then switched to ordinary blocking I/O. A
// symbolic link is followed. Returns the descriptor, with the file's status in *st when given;
// -1 on failure, with error the system's errno or TInputFile::kNotRegular.
int OpenRegularFile(const std::string& path, int flags, mode_t mode, int& error, struct stat* st = nullptr);

class TInputFile {
 public:
  enum TAccess { kRead, kReadWrite };
  // Error() of a name that is there but is no regular file (a FIFO, a device, a socket, a
  // directory).
  static constexpr int kNotRegular = -1;

  // Opens path without blocking and keeps it open only when it is a regular file; anything
  // else is closed again at once, unread. A symbolic link is followed.
  explicit TInputFile(const std::string& path, TAccess access = kRead);
  ~TInputFile();
  TInputFile(const TInputFile&) = delete;
  TInputFile& operator=(const TInputFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Why the open failed: the system's errno (ENOENT for a missing file) or kNotRegular.
  int Error() const { return error_; }
  // The reason in words, as strerror gives it ("Not a regular file" for kNotRegular).
  std::string Reason() const { return ReasonOf(error_); }
  static std::string ReasonOf(int error);
  // The file's size when it was opened.
  uint64_t Size() const { return size_; }
  // Reads from the start of the file, at most max bytes; more is set when the file holds more.
  // A read error returns false with errno set.
  bool Read(size_t max, std::vector<uint8_t>& bytes, bool* more = nullptr);
  // Reads exactly the first size bytes, the one record a file of `kind` ("level file") holds;
  // the bytes after it are ignored. A file that cannot be opened or read, or is shorter, raises
  // EInOutError naming it.
  static std::vector<uint8_t> ReadRecord(const std::string& path, size_t size, const std::string& kind,
                                         TAccess access = kRead);
  // Hands the descriptor over to a reader that needs one of its own; nothing is closed here then.
  int Release();

 private:
  int fd_ = -1;
  int error_ = 0;
  uint64_t size_ = 0;
};

}  // namespace platform
