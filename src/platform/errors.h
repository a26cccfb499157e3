// The exception kinds the game's platform raises. The application object reports any of them
// (stderr and a message box) and carries on, so one failed step does not end the program.
#pragma once

#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {

// A file that cannot be opened or read (picture lists, sound list).
class EFOpenError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file whose contents are short or corrupt.
class EFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An index past the end of a list (items of a picture or sound list, the driver list).
class EListError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// The run time's typed-file input and output errors (level files, high-score file).
class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Failures of the display component (bit depth, display mode, driver).
class EDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Memory ran out while a file was being loaded; the message names the file.
class EOutOfMemory : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs load(), a step that loads the file at path: running out of memory in it raises
// EOutOfMemory naming that file, so the report says what could not be loaded.
template <class F>
decltype(auto) LoadingFile(const std::string& path, F&& load) {
  try {
    return std::forward<F>(load)();
  } catch (const std::bad_alloc&) {
    throw EOutOfMemory("Out of memory while loading \"" + path + "\"");
  }
}

// The list-index error; `source`, when given, says where the index came from.
[[noreturn]] void RaiseListIndex(long index, long count, const std::string& list, const std::string& source = {});

}  // namespace platform
