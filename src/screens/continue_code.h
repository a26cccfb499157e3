// The continue code: six characters that carry a lost game's progress over to a later game.
//
//   1     "1" two players, "0" one
//   2-3   the check token of S + E + R
//   4     S, the space missions done ("a" for 10)
//   5     E, the earth missions done ("a" for 10)
//   6     R, the rank (the lower one of two players)
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class TForm1;

// The check tokens, one for every check value a valid code can have (0 to 10 + 10 + 6), so a
// code whose digits were changed to another sum never keeps its token. Written as they stand,
// compared without regard to case.
inline constexpr std::array<std::string_view, 27> code_tokens = {
    "vq", "mk", "zt", "bd", "xr", "hl", "pw", "jc", "fy", "nu", "gs", "ke", "wb", "ro",
    "tf", "di", "ym", "cx", "lh", "ea", "sv", "oj", "uz", "ig", "qn", "ap", "kw",
};

// The text without its leading and trailing blanks.
std::string TrimBlanks(const std::string& s);

// The code of the game that has just been lost, into code_text, and its check value S + E + R
// into level_no. The mission being played does not count as done. Returns S + E + R.
int32_t write_continue_code();

// Reads code_text (trimmed in place) as a continue code: starts a fresh game and writes the
// areas, ranks and credits the code gives, also when it is rejected. Returns whether it is valid.
bool read_continue_code(TForm1& f);
