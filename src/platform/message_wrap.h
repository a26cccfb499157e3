// Long error messages (a file's path and the system's reason) as lines a message box can show
// whole on a small screen.
#pragma once

#include <cstddef>
#include <string>

namespace platform {

constexpr size_t kMessageLineWidth = 70;

// Breaks text into lines of at most width characters: at the last blank that fits (the blank is
// dropped) or after the last path separator that fits ('/' or '\'), whichever makes the longer
// line; a run with neither is cut at width. Line breaks already in text are kept.
std::string WrapMessage(const std::string& text, size_t width = kMessageLineWidth);

}  // namespace platform
