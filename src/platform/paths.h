// The game names its files with Windows separators ("grafik\ship.dxg"); these map such names
// onto the file system.
#pragma once

#include <string>

namespace platform {

// Backslashes become the native separator; doubled separators are harmless and kept.
std::string NativePath(std::string path);

// The folder of a file path, with its trailing separator ("" when there is none).
std::string DirectoryOf(const std::string& path);

}  // namespace platform
