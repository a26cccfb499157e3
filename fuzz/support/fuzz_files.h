// A scratch folder for one fuzzing process (in memory where the system offers /dev/shm), so a
// target can hand its input to a reader that takes a file name, as the game's readers do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// The process's own folder, made on first use and removed when the process ends.
const std::filesystem::path& ScratchDir();

// Writes size bytes to `path`, replacing whatever is there (a link is replaced, never followed).
void WriteBytes(const std::filesystem::path& path, const uint8_t* data, size_t size);
void WriteBytes(const std::filesystem::path& path, const std::string& text);

}  // namespace fuzz
