/*
 * Plain string work on path names: separators are swapped and folders cut off, without touching
 * the disk.
 */
#include "platform/paths.h"

namespace platform {

std::string NativePath(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace platform
