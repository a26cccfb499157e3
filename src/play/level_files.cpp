// Reading the level files: the mission's spawn table and the two tile maps. Each file holds one
// record of its table's size; the bytes after it are ignored.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/errors.h"
#include "platform/file_read.h"
#include "platform/paths.h"
#include "play/level_files.h"

namespace {

// Reads the first `size` bytes of the file `name` (a game path, backslashes and all). A file
// that cannot be opened (or is no regular file), or holds less than one record, raises the run
// time's I/O error.
std::vector<uint8_t> read_record(const std::string& name, size_t size) {
  const std::string path = platform::NativePath(name);
  return platform::LoadingFile(path, [&] { return platform::TInputFile::ReadRecord(path, size, "level file"); });
}

void read_tile_map(const std::string& name, TTileMap& map) {
  const std::vector<uint8_t> bytes = read_record(name, kTileMapSize);
  std::copy(bytes.begin(), bytes.end(), map.cells.begin());
}

}  // namespace

std::string spawn_file_name() {
  return in_space == 1 ? app_dir + "level\\space_monster" + std::to_string(space_area) + ".lev"
                       : app_dir + "level\\earth_monster" + std::to_string(earth_area) + ".lev";
}

std::string back_file_name() { return app_dir + "level\\back" + std::to_string(earth_area % 2) + ".lev"; }

// The leading separator doubles the one app_dir ends with; the file system does not mind.
std::string front_file_name() { return app_dir + "\\level\\front" + std::to_string(earth_area % 3) + ".lev"; }

void TForm1::load_monster() {
  const std::vector<uint8_t> bytes = read_record(spawn_file_name(), kSpawnTableSize);
  DecodeSpawnTable(bytes.data(), spawn_table);
  // An all-empty table leaves spawn_last as the mission start set it.
  for (int i = static_cast<int>(spawn_table.size()) - 1; i >= 0; --i) {
    if (spawn_table[size_t(i)].kind != 0) {
      spawn_last = i;
      break;
    }
  }
}

void TForm1::load_back() {
  // A failed back map leaves the front map as it was; a failed front map keeps the new back map.
  read_tile_map(back_file_name(), back_map);
  read_tile_map(front_file_name(), front_map);
}
