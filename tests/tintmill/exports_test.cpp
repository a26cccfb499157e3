/*
 * Checks the built library from outside: its names through the loader with dlsym, and its symbol
 * table, needed libraries and soname by reading the ELF file at TINTMILL_PATH.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elf_dynamic.h"
#include "library.h"

TEST(TintmillExports, EveryFunctionIsFoundByDlsym) {
  void* handle = tintmill_handle();
  for (std::string_view name : kTintmillNames)
    EXPECT_NE(dlsym(handle, std::string(name).c_str()), nullptr) << name;
}

TEST(TintmillExports, DynamicSymbolTableHoldsExactlyTheFunctions) {
  std::vector<std::string> expected(kTintmillNames.begin(), kTintmillNames.end());
  // read_elf_dynamic returns its names sorted, so sorting here makes the comparison independent of
  // declaration order and lets an extra name fail as a missing one does.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(read_elf_dynamic(TINTMILL_PATH).defined_symbols, expected);
}

TEST(TintmillExports, NeedsNoCxxRuntime) {
  for (const std::string& library : read_elf_dynamic(TINTMILL_PATH).needed)
    EXPECT_EQ(library.find("libstdc++"), std::string::npos) << library;
}

// Programs linked against the library record this name and load any 1.x build by it.
TEST(TintmillExports, SonameCarriesTheMajorVersion) {
  EXPECT_EQ(read_elf_dynamic(TINTMILL_PATH).soname, "libtintmill.so.1");
}
