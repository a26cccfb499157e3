// Writing and reading the continue code, and the whole-number conversion its reader uses.
#include "screens/continue_code.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "frame/form.h"
#include "frame/globals.h"
#include "platform/ini_file.h"

namespace {

std::string area_text(int32_t n) { return n == 10 ? "a" : std::to_string(n); }

// A lower-case "a" is 10; any other character but a digit reads as 255, which no range allows.
int32_t area_value(char c) { return c == 'a' ? 10 : TForm1::strint(std::string(1, c)); }

std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

std::string_view token_of(uint8_t check) { return code_tokens[check % code_tokens.size()]; }

void restore(TPlayerRec& p, uint8_t rank, int32_t credit) {
  p.rank = rank;
  p.credit = credit;
}

}  // namespace

int32_t TForm1::strint(const std::string& s) {
  // The same conversion the settings reader applies to its numbers.
  return platform::TIniFile::ParseInteger(s).value_or(255);
}

std::string TrimBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

int32_t write_continue_code() {
  int32_t s = space_area, e = earth_area, r = player1.rank;
  if (two_players == 1) r = std::min(player1.rank, player2.rank);
  // The mission that was lost is not done; the bonus levels are played in space.
  if (in_space == 0) e -= 1;
  if (in_space == 1) s -= 1;
  level_no = static_cast<uint8_t>(s + e + r);
  // Appended piece by piece: GCC 12 warns (falsely) on literals copied into or before a string.
  std::string code(1, two_players == 1 ? '1' : '0');
  code += token_of(level_no);
  code += area_text(s);
  code += area_text(e);
  code += std::to_string(r);
  code_text = std::move(code);
  return s + e + r;
}

bool read_continue_code(TForm1& f) {
  code_text = TrimBlanks(code_text);
  f.Game_Start();
  // A seventh character (Escape reads any length) is ignored.
  bool valid = code_text.size() >= 6;
  if (valid) {
    valid = code_text[0] == '0' || code_text[0] == '1';
    two_players = code_text[0] == '1' ? 1 : 0;
  }
  int32_t s = 0, e = 0, r = 0;
  if (valid) {
    s = area_value(code_text[3]);
    e = area_value(code_text[4]);
    r = TForm1::strint(std::string(1, code_text[5]));
  }
  if (s > 10 || e > 10 || r > 6) valid = false;

  // A rejected code leaves its values too; the next game start replaces them.
  space_area = static_cast<uint8_t>(s);
  earth_area = static_cast<uint8_t>(e);
  r = std::min(r, 6);
  level_no = static_cast<uint8_t>(s + e + r);
  int32_t credit = (s + e) * 1700 - 100 * difficulty;
  uint8_t rank = static_cast<uint8_t>(r);
  if (level_no == 0) {
    credit = 0;
    rank = 0;
  }
  restore(player1, rank, credit);
  if (two_players == 1) restore(player2, rank, credit);

  if (valid) valid = upper(code_text.substr(1, 2)) == upper(token_of(level_no));
  return valid;
}
