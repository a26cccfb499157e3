// A file without a name that holds samples between two passes over a song and vanishes when it
// is closed (or the program ends), so that a whole song need not be kept in memory.
#pragma once

#include <cstdio>
#include <string>

namespace assetgen::music {

class ScratchFile {
 public:
  // Made in dir; throws std::runtime_error naming the folder when it cannot be.
  explicit ScratchFile(const std::string& dir);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  void Write(const float* samples, size_t count);
  // Back to the start, for reading what was written.
  void Rewind();
  // Reads exactly count samples; throws when the file holds fewer.
  void Read(float* samples, size_t count);

 private:
  [[noreturn]] void Fail(const char* what) const;
  std::string dir_;
  FILE* file_ = nullptr;
};

}  // namespace assetgen::music
