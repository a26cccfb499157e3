#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/ini_file.h"
#include "nonregular_files.h"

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
      "a=12\nb=0x1F\nc=$ff\nd=-7\ne=  42  \nf=12abc\ng=\nh=0x\ni=99999999999\nj=$FFFFFFFF\nk=+5\n"
      "min=-2147483648\nhexmin=0x80000000\nmax=2147483647\npast=2147483648\nhexpast=0x100000000\n");
  struct Case {
    const char* key;
    int expected;
  };
  // -99 is the default: unreadable text and missing keys give it.
  const Case cases[] = {{"a", 12},  {"b", 31},  {"c", 255}, {"d", -7}, {"e", 42}, {"f", -99},
                        {"g", -99}, {"h", -99}, {"i", -99}, {"j", -1}, {"k", 5},  {"missing", -99},
                        // The edges of 32 bits: hexadecimal spells the pattern, decimal the value.
                        {"min", INT32_MIN}, {"hexmin", INT32_MIN}, {"max", INT32_MAX}, {"past", -99},
                        {"hexpast", -99}};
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

// Each case is a whole file and what reading key "k" of section "S" gives ("<default>" when the
// key is not found).
TEST(IniFile, LinesAreReadWithWindowsRules) {
  const std::string d = "<default>";
  struct Case {
    std::string text, expected;
  };
  const Case cases[] = {
      {"[S]\nk=v\n", "v"},
      // Blanks around names, values and inside the brackets are dropped; indented lines count.
      {"  [ S ]  \n\t k \t=\t v w \t\n", "v w"},
      {"[S]\nother=1\n  k=0\n", "0"},
      {"[s]\nK=1\n", "1"},
      {"[S]\nk = a=b\n", "a=b"},
      // Only a line that starts with ';' is a comment; '#', '//' and a later ';' are text.
      {"[S]\n;k=1\nk=2\n", "2"},
      {"[S]\n   ; k=1\n", d},
      {"[S]\n#k=1\n", d},
      {"[S]\n#k=1\nk=3\n", "3"},
      {"[S]\n//k=1\n", d},
      {"[S]\nk=0 ; quiet\n", "0 ; quiet"},
      {"[S]\nk=0 # quiet\n", "0 # quiet"},
      // A matching pair of quotes around the value goes; anything else stays.
      {"[S]\nk=\"1\"\n", "1"},
      {"[S]\nk='1'\n", "1"},
      {"[S]\nk= \" a \" \n", " a "},
      {"[S]\nk=\"1'\n", "\"1'"},
      {"[S]\nk=\"\n", "\""},
      {"[S]\nk=\"\"\n", ""},
      {"[S]\nk='a\"b'\n", "a\"b"},
      {"[S]\nk=a\"b\"\n", "a\"b\""},
      {"[S]\nk=\n", ""},
      // Section lines: text after ']' is ignored; a line without ']' opens nothing.
      {"[S] junk\nk=1\n", "1"},
      {"[S]]\nk=1\n", "1"},
      {"[S\nk=1\n", d},
      {"[S]\n[T\nk=1\n", "1"},
      {"k=1\n[S]\n", d},
      {"[S]\nk\nk=1\n", "1"},
      // The first section and the first key of a name win.
      {"[S]\nk=1\nk=2\n", "1"},
      {"[S]\nK=1\nk=2\n", "1"},
      {"[S]\nj=1\n[s]\nk=2\n", d},
      {"[S]\nk=1\n[T]\nk=2\n[S]\nk=3\n", "1"},
      // Long lines are whole lines; a value is cut after 2047 characters.
      {"[S]\n" + std::string(300, 'x') + "=1\nk=" + std::string(300, 'y') + "\n", std::string(300, 'y')},
      {"[S]\nk=" + std::string(2047, 'v') + "\n", std::string(2047, 'v')},
      {"[S]\nk=" + std::string(3000, 'v') + "\nj=1\n", std::string(2047, 'v')},
      // Line ends and a byte-order mark.
      {"[S]\r\nk=1\r\n", "1"},
      {"[S]\rk=1\r", "1"},
      {"[S]\rj=0\nk=1", "1"},
      {"\xEF\xBB\xBF[S]\nk=1\n", "1"},
      // A file that is not text reads as empty.
      {std::string("[S]\nk=1\n\0", 9), d},
      {"", d},
  };
  for (const Case& c : cases) EXPECT_EQ(Ini(c.text).ReadString("S", "k", d), c.expected) << c.text;
}

TEST(IniFile, NamesAndTextOfASettingsFile) {
  const TIniFile ini = Ini(
      "; Dravost settings\n"
      "[DRAVOST]\n"
      "  Detail = \"1\"\n"
      "  Fullscreen=0\n"
      "[User Input]\n"
      "\tUP1 = $41\n");
  EXPECT_TRUE(ini.IsText());
  EXPECT_EQ(ini.ReadInteger("DRAVOST", "Detail", 2), 1);
  EXPECT_FALSE(ini.ReadBool("DRAVOST", "Fullscreen", true));
  EXPECT_EQ(ini.ReadInteger("USER INPUT", "up1", 0), 65);
  EXPECT_FALSE(Ini(std::string("[DRAVOST]\0Detail=1\n", 19)).IsText());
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

// What is no regular file is never read: a FIFO or a device would make the start-up wait, or
// read without end. Each reads as a file that is not text, with every default.
TEST(IniFile, NonRegularFilesGiveTheDefaultsUnread) {
  const fs::path dir = fs::temp_directory_path() / ("dravost-ini-nonregular-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const test::TNonRegular kind : test::kNonRegulars) {
    const fs::path path = dir / "Dravost.ini";
    test::MakeNonRegular(path, kind);
    {
      test::TFifoWriter writer(path);
      const TIniFile ini(path.string());
      EXPECT_FALSE(ini.IsText()) << test::NonRegularName(kind);
      EXPECT_EQ(ini.Problem(), "is not a regular file") << test::NonRegularName(kind);
      EXPECT_EQ(ini.ReadString("DRAVOST", "Music", "1"), "1") << test::NonRegularName(kind);
    }
    fs::remove(path);
    fs::remove(test::DeviceOf(path));
  }
  fs::remove_all(dir);
}

// A file past the cap is read up to the last line end within it; the rest, and the line the cap
// cuts through, are ignored.
TEST(IniFile, OnlyTheFirstMebibyteIsRead) {
  const size_t cap = TIniFile::kMaxFileBytes;
  struct Case {
    size_t filler;  // bytes of comment lines between the first lines and the last ones
    bool cut;
    std::string across;  // the value of "across", the line the cap may cut through
  };
  // "[S]\nbefore=1\n" is 13 bytes; after the filler come "across=123456\n" and "after=1\n".
  const Case cases[] = {
      {1000, false, "123456"},
      {cap - 13 - 14 - 8, false, "123456"},  // the whole file is exactly the cap
      {cap - 13 - 14, true, "123456"},       // "across" ends exactly at the cap
      {cap - 13 - 13, true, "<default>"},    // the cap falls on its line end
      {cap - 13 - 10, true, "<default>"},    // the cap cuts its value to "123"
      {4 * cap, true, "<default>"},
  };
  for (const Case& c : cases) {
    std::string text = "[S]\nbefore=1\n";
    for (size_t left = c.filler; left > 0;) {
      const size_t n = std::min<size_t>(left, 100);
      std::string line(n, 'x');  // a comment line of n bytes, or an empty one
      line.front() = ';';
      line.back() = '\n';
      text += line;
      left -= n;
    }
    text += "across=123456\nafter=1\n";
    const TIniFile ini = Ini(text);
    EXPECT_TRUE(ini.IsText()) << c.filler;
    EXPECT_EQ(ini.IsCut(), c.cut) << c.filler;
    EXPECT_EQ(ini.ReadString("S", "before", "<default>"), "1") << c.filler;
    EXPECT_EQ(ini.ReadString("S", "across", "<default>"), c.across) << c.filler;
    EXPECT_EQ(ini.ReadString("S", "after", "<default>"), c.cut ? "<default>" : "1") << c.filler;
  }
}
