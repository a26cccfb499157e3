#include "fuzz_files.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace fuzz {

namespace {

constexpr std::string_view kPrefix = "dravost-fuzz-";

// libFuzzer ends its process without running exit handlers, so the folders of processes that
// are gone are removed by the next one.
void RemoveStaleDirs(const fs::path& base) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(base, ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind(kPrefix, 0) != 0) continue;
    const std::string pid = name.substr(kPrefix.size());
    if (!pid.empty() && !fs::exists("/proc/" + pid)) fs::remove_all(e.path(), ec);
  }
}

fs::path MakeScratchDir() {
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  RemoveStaleDirs(base);
  fs::path dir = base / (std::string(kPrefix) + std::to_string(::getpid()));
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  return dir;
}

void RemoveScratchDir() {
  std::error_code ec;
  fs::remove_all(ScratchDir(), ec);
}

}  // namespace

const fs::path& ScratchDir() {
  static const fs::path dir = MakeScratchDir();
  // Registered after dir is made, so it runs before dir is destroyed.
  static const bool removed_at_exit = std::atexit(RemoveScratchDir) == 0;
  (void)removed_at_exit;
  return dir;
}

void WriteBytes(const fs::path& path, const uint8_t* data, size_t size) {
  std::error_code ec;
  fs::remove(path, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteBytes(const fs::path& path, const std::string& text) {
  WriteBytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace fuzz
