#include "platform/file_save.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/errors.h"
#include "platform/file_read.h"
#include "platform/paths.h"

namespace platform {

namespace {

TSaveFault fault;
// Numbers the temporary files of this process; only rising, so no two saves share one.
std::atomic<unsigned> temp_serial{0};

// Whether the test's fault makes this call fail; errno is then set to its error.
bool Faulted(const char* call, const std::string& path) {
  if (!fault) return false;
  const int error = fault(call, path);
  if (error == 0) return false;
  errno = error;
  return true;
}

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
  throw EInOutError("cannot " + what + " \"" + path + "\": " + TInputFile::ReasonOf(error));
}

// The saves of one folder take turns: the lock (flock on the folder itself, so no lock file is
// left beside the table) is held from the making of the temporary file to the rename. Where the
// folder cannot be opened or locked, the save goes on unlocked: its own temporary file and the
// rename still keep the file whole.
class TFolderLock {
 public:
  explicit TFolderLock(const std::string& folder) : folder_(folder) {
    fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0 || Faulted("lock", folder)) return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // Another save holds it: wait for its rename.
    if (Faulted("wait", folder)) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~TFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
  }
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

  // The rename is done and the file whole: a failure to sync the folder changes neither, so it
  // is not reported (some file systems refuse fsync on a folder).
  void SyncFolder() {
    if (fd_ >= 0 && !Faulted("syncdir", folder_)) (void)::fsync(fd_);
  }

 private:
  std::string folder_;
  int fd_ = -1;
};

// The file a path names, through any symbolic links; the path itself when it names none (the file
// is gone: the save then makes it anew).
std::string Resolve(const std::string& path) {
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

bool WriteAllAt(const char* call, int fd, const std::string& path, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    if (Faulted(call, path)) return false;
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

bool Sync(const char* call, int fd, const std::string& path) { return !Faulted(call, path) && ::fsync(fd) == 0; }

// No temporary file can be made beside the file (a folder that is not writable): the new bytes
// overwrite the old ones in the file itself. The file is not emptied first, so it is
// never short; when the write or the sync fails, the bytes it held are written back.
void SaveInPlace(const std::string& target, const std::string& temp, int temp_error,
                 const std::vector<uint8_t>& bytes) {
  struct stat st {};
  int open_error = 0;
  int fd = -1;
  if (Faulted("open", target)) {
    open_error = errno;
  } else {
    fd = OpenRegularFile(target, O_RDWR | O_CREAT, 0666, open_error, &st);
  }
  // Swapped for something else since the save looked: still never written.
  if (fd < 0 && open_error == TInputFile::kNotRegular) Fail("replace", target, open_error);
  if (fd < 0) {
    throw EInOutError("cannot create \"" + temp + "\" (" + std::strerror(temp_error) + ") nor write \"" + target +
                      "\": " + std::strerror(open_error));
  }
  auto fail = [&](const char* what, int error) {
    ::close(fd);
    Fail(what, target, error);
  };
  const size_t old_size = static_cast<size_t>(st.st_size);
  std::vector<uint8_t> old(std::min(old_size, bytes.size()));
  for (size_t done = 0; done < old.size();) {
    if (Faulted("read", target)) fail("read", errno);
    const ssize_t n = ::pread(fd, old.data() + done, old.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("read", n == 0 ? EIO : errno);
    done += size_t(n);
  }
  if (!WriteAllAt("write", fd, target, bytes) || !Sync("sync", fd, target)) {
    const int error = errno;
    // Best effort: the old bytes back where the new ones may have gone, and the old length.
    WriteAllAt("restore", fd, target, old);
    int ignored = 0;
    if (old_size < bytes.size()) ignored = ::ftruncate(fd, static_cast<off_t>(old_size));
    ignored = ::fsync(fd);
    (void)ignored;
    fail("write", error);
  }
  if (old_size > bytes.size() &&
      (Faulted("truncate", target) || ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)) {
    fail("shorten", errno);
  }
  const bool closed = ::close(fd) == 0;
  if (Faulted("close", target) || !closed) Fail("write", target, errno);
}

}  // namespace

void SetSaveFault(TSaveFault f) { fault = std::move(f); }

void SaveFileSafely(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string target = Resolve(path);
  const std::string dir = DirectoryOf(target);
  TFolderLock lock(dir.empty() ? "." : dir);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  // A device, a FIFO or a folder (which a link may name) is never replaced nor written.
  if (exists && !S_ISREG(st.st_mode)) Fail("replace", target, TInputFile::kNotRegular);
  std::string temp;
  int fd = -1;
  int create_error = 0;
  // A name of this save's own: another copy of the game saving at the same time, or a temporary
  // file left by a save that was cut short, is never touched.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = target + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temp_serial++);
    fd = Faulted("create", temp) ? -1
                                 : ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    create_error = fd < 0 ? errno : 0;
    if (fd < 0 && create_error != EEXIST) break;
  }
  if (fd < 0) {
    SaveInPlace(target, temp, create_error, bytes);
    return;
  }
  auto fail = [&](const char* what, const std::string& file, int error, bool open) {
    if (open) ::close(fd);
    ::unlink(temp.c_str());
    Fail(what, file, error);
  };
  // The new file takes the old one's permission bits (fchmod is not limited by the umask).
  if (exists && (Faulted("chmod", temp) || ::fchmod(fd, st.st_mode & 07777) != 0)) fail("write", temp, errno, true);
  if (!WriteAllAt("write", fd, temp, bytes) || !Sync("sync", fd, temp)) fail("write", temp, errno, true);
  const bool closed = ::close(fd) == 0;
  if (Faulted("close", temp) || !closed) fail("write", temp, errno, false);
  if (Faulted("rename", target) || ::rename(temp.c_str(), target.c_str()) != 0) fail("replace", target, errno, false);
  // The new name on disk too, so that a power loss cannot take the file back to its old table.
  lock.SyncFolder();
}

}  // namespace platform
