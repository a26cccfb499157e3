// Long error messages wrapped for a message box: no line past the width, breaks at blanks or
// after path separators, nothing of the text lost.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/message_wrap.h"

using platform::WrapMessage;

TEST(MessageWrap, BreaksAtBlanksOrAfterPathSeparators) {
  struct Case {
    const char* what;
    std::string text;
    // The limit is inclusive: ten characters at width 10 stay on one line.
    size_t width;
    std::string wrapped;
  };
  // For "one two three four" at 9, the first nine characters end in the 't' of "three", so the
  // break falls back to the blank after "two". "three four" is ten long and breaks again.
  const Case cases[] = {
      {"short enough", "Cannot open file", 20, "Cannot open file"},
      {"exactly the width", "0123456789", 10, "0123456789"},
      {"at the last blank that fits, the blank dropped", "one two three four", 9, "one two\nthree\nfour"},
      {"blanks around the break are dropped", "one   two three", 5, "one\ntwo\nthree"},
      {"after a separator, which stays", "/home/player/games/Dravost.HSC", 14, "/home/player/\ngames/\nDravost.HSC"},
      {"after a backslash too", "grafik\\monsterbreit.dxg", 10, "grafik\\\nmonsterbre\nit.dxg"},
      {"a blank later than a separator", "ab/cd ef", 6, "ab/cd\nef"},
      {"a separator later than a blank", "ab cd/ef", 6, "ab cd/\nef"},
      {"a run with no break is cut at the width", "abcdefghijklmnop", 6, "abcdef\nghijkl\nmnop"},
      {"leading blanks are no break", "    abcdefghij", 6, "    ab\ncdefgh\nij"},
      {"line breaks in the text are kept", "first line\nsecond line is long", 12, "first line\nsecond line\nis long"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrapMessage(c.text, c.width), c.wrapped) << c.what;
}

TEST(MessageWrap, AFailedSaveFitsASmallScreen) {
  const std::string message =
      "The high-score table was not saved: cannot replace \"/home/a-player-with-a-long-name/games/"
      "dravost-0.1/build/release/bin/Dravost.HSC\": No space left on device";
  // No width is passed, so this exercises the default, which the loop below expects to keep lines
  // within 70 characters.
  const std::string wrapped = WrapMessage(message);
  std::istringstream lines(wrapped);
  std::string line, joined;
  int count = 0;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 70u) << line;
    EXPECT_FALSE(line.empty());
    // Put back together: a blank where one was dropped, nothing after a separator.
    if (!joined.empty() && joined.back() != '/') joined += ' ';
    // Rejoining this way relies on no piece between two break points being longer than a line. A
    // cut inside a word would gain a blank here and fail the final comparison.
    joined += line;
    ++count;
  }
  // The message has 157 characters, and two lines of 70 cannot hold that many, so fewer than three
  // lines would mean lost text or an overlong line.
  EXPECT_GE(count, 3);
  EXPECT_EQ(joined, message) << wrapped;
}
