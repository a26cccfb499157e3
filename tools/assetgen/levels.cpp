// The spawn tables of the 10 space and 10 earth missions. Each is built from the plan, checked
// alone and then against the others, and written only when every rule holds.
#include <filesystem>

#include "assetgen.h"
#include "mission_plan.h"
#include "mission_rules.h"
#include "platform/binary_io.h"

namespace assetgen {
namespace {

using namespace missions;

void MakeLevels(const Output& out) {
  MissionSet tables;
  for (int a = 0; a < 2; ++a)
    for (int n = 1; n <= kMissions; ++n) {
      const Area area = a == 0 ? Area::kSpace : Area::kEarth;
      std::vector<uint8_t>& bytes = tables[size_t(a)][size_t(n - 1)];
      bytes = EncodeTable(BuildMission(area, n));
      CheckMission(bytes, area, n);
    }
  CheckMissionSet(tables);
  std::filesystem::create_directories(out.root + "level");
  for (int a = 0; a < 2; ++a)
    for (int n = 1; n <= kMissions; ++n)
      platform::WriteWholeFile(out.root + "level/" + TableName(a == 0 ? Area::kSpace : Area::kEarth, n),
                               tables[size_t(a)][size_t(n - 1)]);
}

}  // namespace

REGISTER_GENERATOR("levels", MakeLevels);

}  // namespace assetgen
