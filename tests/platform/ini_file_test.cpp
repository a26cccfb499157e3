#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/ini_file.h"

using platform::TIniFile;
namespace fs = std::filesystem;

namespace {

TIniFile Ini(const std::string& text) {
  const fs::path p = fs::temp_directory_path() / ("dravost-ini-" + std::to_string(::getpid()));
  std::ofstream(p) << text;
  TIniFile ini(p.string());
  fs::remove(p);
  return ini;
}

}  // namespace

TEST(IniFile, IntegersDecimalAndHex) {
  const TIniFile ini = Ini(
      "[S]\n"
      "a=12\nb=0x1F\nc=$ff\nd=-7\ne=  42  \nf=12abc\ng=\nh=0x\ni=99999999999\nj=$FFFFFFFF\nk=+5\n");
  struct Case {
    const char* key;
    int expected;
  };
  // -99 is the default: unreadable text and missing keys give it.
  const Case cases[] = {{"a", 12},  {"b", 31},  {"c", 255}, {"d", -7}, {"e", 42}, {"f", -99},
                        {"g", -99}, {"h", -99}, {"i", -99}, {"j", -1}, {"k", 5},  {"missing", -99}};
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("S", c.key, -99), c.expected) << c.key;
}

TEST(IniFile, NamesMatchWithoutCaseAndTheFirstKeyWins) {
  const TIniFile ini = Ini("[dravost]\nUSE3D=1\nuse3d=0\n[User Input]\nup1=65\n");
  EXPECT_TRUE(ini.ReadBool("DRAVOST", "Use3d", false));
  EXPECT_EQ(ini.ReadInteger("USER INPUT", "UP1", 0), 65);
  EXPECT_EQ(ini.ReadInteger("OTHER", "UP1", 3), 3);
}

TEST(IniFile, BooleansAreIntegers) {
  const TIniFile ini = Ini("[S]\nzero=0\none=1\nseven=7\nword=yes\n");
  EXPECT_FALSE(ini.ReadBool("S", "zero", true));
  EXPECT_TRUE(ini.ReadBool("S", "one", false));
  EXPECT_TRUE(ini.ReadBool("S", "seven", false));
  EXPECT_TRUE(ini.ReadBool("S", "word", true)) << "unreadable text gives the default";
  EXPECT_FALSE(ini.ReadBool("S", "word", false));
}

TEST(IniFile, MissingFileAndJunkGiveDefaults) {
  const TIniFile none("/nonexistent/dravost/Dravost.ini");
  EXPECT_EQ(none.ReadString("DRAVOST", "Music", "1"), "1");
  std::string junk = "\x01\x02garbage\n[[[\n=====\n[DRAVOST\nMusic\n";
  junk += std::string(5000, 'x') + "\n";  // far longer than any line the reader takes
  junk += "[DRAVOST]\nMusic=0\n";
  const TIniFile ini = Ini(junk);
  EXPECT_EQ(ini.ReadString("DRAVOST", "Music", "1"), "0") << "good lines after junk still count";
  EXPECT_EQ(ini.ReadInteger("DRAVOST", "Detail", 2), 2);
}
