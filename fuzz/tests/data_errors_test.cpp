// Which exceptions the fuzz targets let pass as the game's reports of bad data, and how any
// other one ends the target.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <typeinfo>

#include "data_errors.h"
#include "platform/errors.h"

namespace {

using namespace platform;

struct Case {
  const char* what;
  std::function<void()> raise;
  bool data_error;
};

template <class E>
std::function<void()> Raise(std::string message) {
  return [message] { throw E(message); };
}

TEST(DataErrors, OnlyTheGamesReportsOfBadDataNamingTheirSourcePass) {
  const Case cases[] = {
      // A file missing, unreadable, short or corrupt, named in quotes or by its path.
      {"open", Raise<EFOpenError>("Cannot open file \"/g/grafik/font.dxg\". No such file or directory"), true},
      {"read", Raise<EFOpenError>("Cannot read file \"/g/sound/dxwave.dxw\""), true},
      {"corrupt", Raise<EFormatError>("Corrupt file \"/g/grafik/a.dxg\": item count 9 is too large"), true},
      {"inflate", Raise<EFormatError>("zlib could not start for \"/g/grafik/a.dxg\""), true},
      {"level", Raise<EInOutError>("level file /g/level/back0.lev is shorter than 2500 bytes"), true},
      {"scores", Raise<EInOutError>("cannot open high-score file /g/Dravost.HSC: No such file or directory"), true},
      {"save", Raise<EInOutError>("The high-score table was not saved: cannot replace \"/g/Dravost.HSC\": EIO"), true},
      {"setting", Raise<EDisplayError>("Invalid display bit count 7: only 8, 16, 24 and 32 are supported "
                                       "(setting bitcount=7 in [DRAVOST] of \"/g/Dravost.ini\")"), true},
      // An index past a list, naming the list's file, the setting it came from, or the table.
      {"picture", Raise<EListError>("List index out of bounds (40) in picture list \"/g/grafik/m.dxg\" of 40 items"), true},
      {"sound", Raise<EListError>("List index out of bounds (39) in sound list \"/g/sound/dxwave.dxw\" of 39 items"), true},
      {"driver", Raise<EListError>("List index out of bounds (3) in display driver list of 1 items "
                                   "(setting Driver=3 in [DRAVOST] of \"/g/Dravost.ini\")"), true},
      {"monster", Raise<EListError>("List index out of bounds (91) in monster table of 91 items"), true},

      // The same kinds without their source.
      {"open unnamed", Raise<EFOpenError>("Cannot open file"), false},
      {"corrupt empty name", Raise<EFormatError>("Corrupt file \"\": file is short"), false},
      {"display unnamed", Raise<EDisplayError>("Invalid display bit count 7: only 8, 16, 24 and 32 are supported"), false},
      {"in/out unnamed", Raise<EInOutError>("I/O error 103"), false},
      {"list without file", Raise<EListError>("List index out of bounds (2) in picture list of 2 items"), false},
      {"driver without source", Raise<EListError>("List index out of bounds (3) in display driver list of 1 items"), false},
      // Faults of the game, whatever their message names.
      {"array", [] { (void)std::array<int, 91>{}.at(91); }, false},
      {"vector", Raise<std::out_of_range>("vector::_M_range_check: __n (which is 5) >= this->size() (which is 5)"), false},
      {"out of memory", [] { throw std::bad_alloc(); }, false},
      // Memory run out while a file loads: a fuzz input that exhausts memory is itself a finding.
      {"out of memory loading", Raise<EOutOfMemory>("Out of memory while loading \"/g/grafik/a.dxg\""), false},
      {"logic", Raise<std::logic_error>("ResetGameState: the main form still exists"), false},
      {"runtime naming a file", Raise<std::runtime_error>("cannot write \"/g/level/back0.lev\""), false},
      {"filesystem", [] { throw std::filesystem::filesystem_error("remove", "/g/x", std::make_error_code(std::errc::io_error)); }, false},
      {"cast", [] { throw std::bad_cast(); }, false},
  };
  for (const Case& c : cases) {
    try {
      c.raise();
      ADD_FAILURE() << c.what << ": nothing raised";
    } catch (const std::exception& e) {
      EXPECT_EQ(fuzz::IsDataError(e), c.data_error) << c.what << ": " << e.what();
    }
    // A data error ends its step, which reports that it did not complete.
    if (c.data_error) {
      EXPECT_FALSE(fuzz::Step(c.raise)) << c.what;
    }
  }
}

TEST(DataErrorsDeathTest, AnyOtherExceptionEndsTheStepWithItsTypeAndMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(fuzz::Step([] { throw std::out_of_range("array::at: __n (which is 91)"); }),
               "fuzz: finding: std::out_of_range: array::at: __n \\(which is 91\\)");
  EXPECT_DEATH(fuzz::Step([] { throw EListError("List index out of bounds (2) in picture list of 2 items"); }),
               "fuzz: finding: platform::EListError: List index out of bounds");
  EXPECT_DEATH(fuzz::Step([] { throw 42; }), "fuzz: finding: int: \\(not derived from std::exception\\)");
  EXPECT_TRUE(fuzz::Step([] {}));
}

}  // namespace
