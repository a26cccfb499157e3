// Saving a file the player keeps between runs (the high-score table) so that a failed save never
// leaves it short or half old, half new.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Replaces the contents of the file at path with bytes. A symbolic link is followed: the file it
// names is replaced and the link stays; a name that is there but is no regular file (a device, a
// FIFO, a folder) is refused, never replaced. The new contents go to a temporary file of this
// save's own beside that file, with its permission bits, which is renamed over it once it is
// whole and on disk, and the folder is synced after the rename; a failure leaves the old contents
// in place and removes only the temporary file this save made. Saves into one folder take turns
// (an advisory lock on the folder, from the temporary file's making to the rename), so with two
// copies of the game saving at once the last save wins whole and each reports its own outcome.
// Where the temporary file cannot be made (a folder that is not writable), the file is
// overwritten in place, never emptied first, and its old bytes are written back when that fails.
// A failure raises EInOutError naming the file that could not be written.
void SaveFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);

// For tests, faults of the file layer: called before each call of a save with the call's name
// and its file: "lock" and, when another save holds the lock, "wait" (the folder; a failure
// there only means the save goes on unlocked), "create", "chmod", "write", "sync", "close",
// "rename", "syncdir" (the folder); in place "open", "read", "write", "sync", "restore",
// "truncate", "close". A result other than 0 makes that call fail with that errno. The function
// runs on the saving thread and may block it, to pause a save at a given call. An empty function
// injects nothing.
using TSaveFault = std::function<int(const std::string& call, const std::string& path)>;
void SetSaveFault(TSaveFault fault);

}  // namespace platform
