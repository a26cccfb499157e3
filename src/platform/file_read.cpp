#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

TInputFile::TInputFile(const std::string& path, TAccess access) {
  // O_NONBLOCK: opening a FIFO that has no writer, or some devices, would wait otherwise.
  const int flags = (access == kReadWrite ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  int fd;
  do fd = ::open(path.c_str(), flags);
  while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    // A directory opened for writing, and a socket, fail before fstat could tell.
    error_ = errno == EISDIR || errno == ENXIO ? kNotRegular : errno;
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    error_ = errno;
    ::close(fd);
    return;
  }
  if (!S_ISREG(st.st_mode)) {
    error_ = kNotRegular;
    ::close(fd);
    return;
  }
  // A regular file never blocks, but its readers expect ordinary blocking reads.
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    error_ = errno;
    ::close(fd);
    return;
  }
  fd_ = fd;
  size_ = static_cast<uint64_t>(st.st_size);
}

TInputFile::~TInputFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::string TInputFile::Reason() const {
  return error_ == kNotRegular ? "Not a regular file" : std::strerror(error_);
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
