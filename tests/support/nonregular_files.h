// Names that are no regular files, for the file readers' tables: a FIFO, a folder and a link to
// a character device.
#pragma once

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace test {

enum class TNonRegular { kFifo, kFolder, kDevice };
constexpr TNonRegular kNonRegulars[] = {TNonRegular::kFifo, TNonRegular::kFolder, TNonRegular::kDevice};

inline const char* NonRegularName(TNonRegular kind) {
  return kind == TNonRegular::kFifo ? "a FIFO" : kind == TNonRegular::kFolder ? "a folder" : "a link to a device";
}

// The device a kDevice link names: a node of the kernel's zero device beside the link (mknod
// needs root, as the tests run in CI), else the system's /dev/zero, which a save cannot replace
// without root either.
inline std::filesystem::path DeviceOf(const std::filesystem::path& link) {
  return link.string() + "-zero";
}

// Makes `path` a file of that kind, no regular file.
inline void MakeNonRegular(const std::filesystem::path& path, TNonRegular kind) {
  namespace fs = std::filesystem;
  switch (kind) {
    case TNonRegular::kFifo:
      ::mkfifo(path.c_str(), 0666);
      break;
    case TNonRegular::kFolder:
      fs::create_directory(path);
      break;
    case TNonRegular::kDevice: {
      const fs::path node = DeviceOf(path);
      const bool made = ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0;
      fs::create_symlink(made ? node : fs::path("/dev/zero"), path);
      break;
    }
  }
}

// Whether `path` is still what MakeNonRegular made: nothing replaced it.
inline bool StillNonRegular(const std::filesystem::path& path, TNonRegular kind) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  switch (kind) {
    case TNonRegular::kFifo:
      return S_ISFIFO(st.st_mode);
    case TNonRegular::kFolder:
      return S_ISDIR(st.st_mode);
    case TNonRegular::kDevice:
      return S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 5);
  }
  return false;
}

// While it lives, a writer waits on the FIFO at path and, once a reader opens it, writes
// `content` (nothing by default) and closes it: a reader that opens the FIFO and waits gets that
// at once, so a reader that waits on a FIFO fails its row instead of hanging the test. Harmless
// for a path that is no FIFO.
class TFifoWriter {
 public:
  explicit TFifoWriter(const std::filesystem::path& path, std::vector<uint8_t> content = {})
      : fifo_(::open(path.c_str(), O_PATH | O_CLOEXEC)) {
    struct stat st {};
    if (fifo_ < 0 || ::fstat(fifo_, &st) != 0 || !S_ISFIFO(st.st_mode)) return;
    writer_ = std::thread([this, content = std::move(content)] {
      // A reader that left at once makes the write fail with EPIPE: no signal for that.
      sigset_t pipe;
      sigemptyset(&pipe);
      sigaddset(&pipe, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
      const int fd = ::open(Inode().c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0) return;
      for (size_t done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n <= 0) break;
        done += size_t(n);
      }
      ::close(fd);
    });
  }
  ~TFifoWriter() {
    if (writer_.joinable()) {
      // The writer waits for a reader until one comes: this one, if the test's reader never did
      // (or the FIFO was replaced meanwhile).
      const int reader = ::open(Inode().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      writer_.join();
      if (reader >= 0) ::close(reader);
    }
    if (fifo_ >= 0) ::close(fifo_);
  }
  TFifoWriter(const TFifoWriter&) = delete;
  TFifoWriter& operator=(const TFifoWriter&) = delete;

 private:
  // The FIFO itself, even after its name is gone.
  std::string Inode() const { return "/proc/self/fd/" + std::to_string(fifo_); }
  int fifo_;
  std::thread writer_;
};

}  // namespace test
