#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/errors.h"

namespace platform {

int OpenRegularFile(const std::string& path, int flags, mode_t mode, int& error, struct stat* st) {
  // O_NONBLOCK: opening a FIFO that has no writer, or some devices, would wait otherwise.
  int fd;
  do fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A directory opened for writing, and a socket, fail before fstat could tell.
    error = errno == EISDIR || errno == ENXIO ? TInputFile::kNotRegular : errno;
    return -1;
  }
  struct stat own {};
  if (!st) st = &own;
  if (::fstat(fd, st) != 0) {
    error = errno;
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(st->st_mode)) {
    error = TInputFile::kNotRegular;
    ::close(fd);
    return -1;
  }
  // A regular file never blocks, but its readers and writers expect ordinary blocking I/O.
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    error = errno;
    ::close(fd);
    return -1;
  }
  error = 0;
  return fd;
}

TInputFile::TInputFile(const std::string& path, TAccess access) {
  struct stat st {};
  fd_ = OpenRegularFile(path, access == kReadWrite ? O_RDWR : O_RDONLY, 0, error_, &st);
  if (fd_ >= 0) size_ = static_cast<uint64_t>(st.st_size);
}

TInputFile::~TInputFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string TInputFile::ReasonOf(int error) { return error == kNotRegular ? "Not a regular file" : std::strerror(error); }

std::vector<uint8_t> TInputFile::ReadRecord(const std::string& path, size_t size, const std::string& kind,
                                            TAccess access) {
  TInputFile file(path, access);
  if (!file.IsOpen()) throw EInOutError("cannot open " + kind + " " + path + ": " + file.Reason());
  std::vector<uint8_t> bytes;
  if (!file.Read(size, bytes)) throw EInOutError("cannot read " + kind + " " + path + ": " + std::strerror(errno));
  if (bytes.size() != size) {
    throw EInOutError(kind + " " + path + " is shorter than " + std::to_string(size) + " bytes");
  }
  return bytes;
}

bool TInputFile::Read(size_t max, std::vector<uint8_t>& bytes, bool* more) {
  bytes.clear();
  if (more) *more = false;
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  // The size fstat gave is a guess only: the file may grow or shrink while it is read.
  bytes.resize(static_cast<size_t>(std::min<uint64_t>(size_, max)));
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (done == max) break;
      bytes.resize(std::min(max, done + std::max<size_t>(done, 65536)));
    }
    const ssize_t n = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += size_t(n);
  }
  bytes.resize(done);
  if (more && done == max) {
    uint8_t probe;
    ssize_t n;
    do n = ::pread(fd_, &probe, 1, static_cast<off_t>(done));
    while (n < 0 && errno == EINTR);
    if (n < 0) return false;
    *more = n > 0;
  }
  return true;
}

int TInputFile::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

}  // namespace platform
