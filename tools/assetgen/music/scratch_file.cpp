/*
 * Keeps raw floats in an unnamed temporary file through a buffered stdio stream. The expected
 * order is Write as often as needed, Rewind once, then Read in the same order, since both
 * directions share one file position. Failures go through Fail, which adds the reason found in
 * errno.
 */
#include "scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace assetgen::music {
namespace {

// An unnamed file in dir: O_TMPFILE where the file system has it, else a file removed at once.
int OpenUnnamed(const std::string& dir) {
#ifdef O_TMPFILE
  int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // These three codes mean that unnamed files are not supported here, so the fallback is tried.
  // Others, such as a full disk, go back to the caller with errno intact.
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return fd;
#endif
  std::string path = dir + "/.musicgen-XXXXXX";
  // mkostemp writes the chosen name into its argument, so it needs a writable copy ending in a
  // null.
  std::vector<char> name(path.begin(), path.end());
  name.push_back('\0');
  const int fd2 = ::mkostemp(name.data(), O_CLOEXEC);
  // The open descriptor keeps the data alive after the name is gone.
  if (fd2 >= 0) ::unlink(name.data());
  return fd2;
}

}  // namespace

ScratchFile::ScratchFile(const std::string& dir) : dir_(dir) {
  const int fd = OpenUnnamed(dir);
  if (fd < 0) Fail("cannot make a scratch file");
  file_ = ::fdopen(fd, "w+b");
  if (!file_) {
    // close may change errno, which Fail still needs. The close itself is needed because a
    // throwing constructor never runs the destructor.
    const int e = errno;
    ::close(fd);
    errno = e;
    Fail("cannot make a scratch file");
  }
  // A 1 MiB buffer, set before any other use of the stream as setvbuf requires.
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 20);
}

ScratchFile::~ScratchFile() {
  if (file_) std::fclose(file_);
}

void ScratchFile::Write(const float* samples, size_t count) {
  if (std::fwrite(samples, sizeof(float), count, file_) != count) Fail("cannot write the scratch file");
}

void ScratchFile::Rewind() {
  // C requires a flush or a seek between writing and reading one stream. The flush also brings out
  // write errors that buffering had held back.
  if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) Fail("cannot write the scratch file");
}

void ScratchFile::Read(float* samples, size_t count) {
  if (std::fread(samples, sizeof(float), count, file_) != count) {
    // Reaching the end of the file sets no errno, so an old value would add a false reason to the
    // message.
    if (!std::ferror(file_)) errno = 0;
    Fail("cannot read back the scratch file");
  }
}

void ScratchFile::Fail(const char* what) const {
  std::string message = std::string("music: ") + what + " in \"" + dir_ + "\"";
  if (errno != 0) message += std::string(": ") + std::strerror(errno);
  throw std::runtime_error(message);
}

}  // namespace assetgen::music
