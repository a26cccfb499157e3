// The high-score file "Dravost.HSC": the 20 table rows of 28 bytes as one record of 560 bytes,
// integers little-endian, no header. Bytes past the record are ignored.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/errors.h"
#include "platform/file_read.h"
#include "platform/file_save.h"
#include "platform/paths.h"
#include "screens/score_table.h"

namespace {

constexpr size_t kEntrySize = 28;
constexpr size_t kRecordSize = kEntrySize * 20;
using TScoreRecord = std::array<uint8_t, kRecordSize>;

std::string score_file_path() { return platform::NativePath(app_dir + "Dravost.HSC"); }

void decode(const TScoreRecord& record, std::array<TScoreEntry, 20>& table) {
  for (size_t i = 0; i < table.size(); ++i) {
    const uint8_t* b = record.data() + kEntrySize * i;
    TScoreEntry& e = table[i];
    e.score = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                   static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    std::memcpy(e.name.data(), b + 4, e.name.size());
    e.difficulty = b[24];
    e.levels = b[25];
    e.spare = {b[26], b[27]};
  }
}

TScoreRecord encode(const std::array<TScoreEntry, 20>& table) {
  TScoreRecord record{};
  for (size_t i = 0; i < table.size(); ++i) {
    uint8_t* b = record.data() + kEntrySize * i;
    const TScoreEntry& e = table[i];
    const auto score = static_cast<uint32_t>(e.score);
    for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(score >> (8 * k));
    std::memcpy(b + 4, e.name.data(), e.name.size());
    b[24] = e.difficulty;
    b[25] = e.levels;
    b[26] = e.spare[0];
    b[27] = e.spare[1];
  }
  return record;
}

}  // namespace

void TForm1::Lade_scores() {
  const std::string path = score_file_path();
  platform::LoadingFile(path, [&] {
    // Opened for reading and writing, as the game's record files always were: a file the game
    // could not write back fails here already. Only the one record is read.
    const std::vector<uint8_t> bytes =
        platform::TInputFile::ReadRecord(path, kRecordSize, "high-score file", platform::TInputFile::kReadWrite);
    TScoreRecord record;
    std::copy(bytes.begin(), bytes.end(), record.begin());
    decode(record, score_table);
    rebuild_score_names();
  });
}

void TForm1::Speicher_scores() {
  // The whole table, always: a save that failed before leaves nothing owed but this one.
  const TScoreRecord record = encode(score_table);
  try {
    platform::SaveFileSafely(score_file_path(), std::vector<uint8_t>(record.begin(), record.end()));
  } catch (const platform::EInOutError& e) {
    throw platform::EInOutError(std::string("The high-score table was not saved: ") + e.what());
  }
}
