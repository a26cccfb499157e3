// Saving a file the player keeps between runs (the high-score table) so that a failed save never
// leaves it short or half old, half new.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Replaces the contents of the file at path with bytes. A symbolic link is followed: the file it
// names is replaced and the link stays. The new contents go to a temporary file beside that file,
// with its permission bits, which is renamed over it once it is whole and on disk, so a failure
// leaves the old contents in place. Where the temporary file cannot be made (a folder that is not
// writable), the file is overwritten in place, never emptied first, and its old bytes are written
// back when that fails. A failure raises EInOutError naming the file that could not be written.
void SaveFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);

// For tests, faults of the file layer: called before each call of a save with the call's name
// ("create", "chmod", "write", "sync", "close", "rename"; in place "open", "read", "write",
// "sync", "restore", "truncate", "close") and its file; a result other than 0 makes that call fail
// with that errno. An empty function injects nothing.
using TSaveFault = std::function<int(const std::string& call, const std::string& path)>;
void SetSaveFault(TSaveFault fault);

}  // namespace platform
