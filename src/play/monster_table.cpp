// The 91 monster kinds: movement pattern, base energy, score value, shot kind, fire range,
// animation divider, spawn sound and whether two-player games get a second copy.
#include "play/monster.h"

namespace {

// No kind plays a sound at creation (255); a second copy is marked by per_player 2.
constexpr TMonsterData Row(uint8_t pattern, uint8_t energy, uint8_t score, uint8_t shot, uint8_t range,
                           uint8_t anim, bool copy) {
  // The braces fill TMonsterData by position, so the arguments must keep the order of its fields.
  // They also refuse a narrowing conversion, hence the cast of the int chosen by copy. Kind 44,
  // for example, becomes pattern 10, energy 3, score 20, no shot or range, divider 10, sound 255
  // and per_player 2. A row's position is its kind: the zero rows 63 to 79 keep later kinds such
  // as monster_thief, 84, at their numbers, and a row taken out would shift its successors and
  // leave a zero row at the end. Pattern 255 has no rule in move_xy; flight_pattern stands in for
  // it.
  return TMonsterData{pattern, energy, score, shot, range, anim, 255, uint8_t(copy ? 2 : 0)};
}

}  // namespace

// clang-format off
const std::array<TMonsterData, 91> monster_table{{
    //  pat  en  score shot range anim  copy
    Row(  1,  2,   5,  0,   0,  0, false),  // 0
    Row(  2,  6,  20, 12,  80,  0, false),  // 1
    Row(  4,  3,  15, 10,  85,  0, false),  // 2
    Row(  5,  6,  18, 10,  95,  0, false),  // 3
    Row(  6,  3,  15, 10, 100,  0, false),  // 4
    Row( 16,  4,  15,  0,   0,  0, false),  // 5
    Row( 12,  7,  20, 12,  85,  0, false),  // 6
    Row(  8, 10,  30, 12,  80,  0, false),  // 7
    Row(255,  1,   6,  0,   0,  0, false),  // 8
    Row(255,  1,   6,  0,   0,  0, false),  // 9
    Row(  1,  4,   6,  0,   0,  0, false),  // 10
    Row( 24,  1,   8,  9,  60,  0, false),  // 11
    Row(  5,  2,  12,  9, 115,  0, false),  // 12
    Row(  6,  3,  15, 10, 120,  0, false),  // 13
    Row( 15,  2,   5,  0,   0,  0, false),  // 14
    Row(  2,  5,  20, 12, 115,  0, false),  // 15
    Row(  2,  3,  10, 10, 115,  0, false),  // 16
    Row( 23,  1,  15,  9,  65,  0, false),  // 17
    Row( 26,  7,  25, 10,  80,  0, false),  // 18
    Row( 24,  2,  15, 10,  60,  0, false),  // 19
    Row( 23,  2,  15, 10,  65,  0, false),  // 20
    Row( 18,  7,  20, 10,  85,  0, false),  // 21
    Row( 19,  7,  20, 10,  85,  0, false),  // 22
    Row(  2,  8,  40, 12, 100,  0, false),  // 23
    Row( 24,  4,  10, 10,  90,  0, false),  // 24
    Row( 24,  4,  10, 10,  90,  0, false),  // 25
    Row( 24,  4,  10, 10,  90,  0, false),  // 26
    Row( 24,  4,  10, 10,  90,  0, false),  // 27
    Row( 24,  4,  10, 10,  90,  0, false),  // 28
    Row( 24,  4,  10, 10,  90,  0, false),  // 29
    Row( 24,  4,  10, 10,  90,  0, false),  // 30
    Row( 24,  4,  10, 10,  90,  0, false),  // 31
    Row( 24,  4,  10, 10,  90,  0, false),  // 32
    Row( 24,  4,  10, 10,  90,  0, false),  // 33
    Row( 24,  4,  10, 10,  90,  0, false),  // 34
    Row( 24,  4,  10, 10,  90,  0, false),  // 35
    Row( 24,  4,  10, 10,  90,  0, false),  // 36
    Row( 24,  4,  10, 10,  90,  0, false),  // 37
    Row( 24,  4,  10, 10,  90,  0, false),  // 38
    Row( 24,  4,  10, 10,  90,  0, false),  // 39
    Row(  3,  6,  25,  0,   0, 10, false),  // 40
    Row(  7,  2,  10,  0,   0, 10, false),  // 41
    Row( 11,  1,   5,  0,   0, 10, false),  // 42
    Row( 13,  6,  15,  0,   0, 10, false),  // 43
    Row( 10,  3,  20,  0,   0, 10, true),  // 44
    Row(  9, 12,  50, 10,  90,  8, false),  // 45
    Row(  3, 11,  40, 10, 220,  2, false),  // 46
    Row( 25,  8,  30,  0,   0, 10, true),  // 47
    Row( 10,  2,  15,  0,   0, 10, true),  // 48
    Row( 13,  7,  25, 12, 118,  8, false),  // 49
    Row( 22, 12,  45, 12,  90,  5, true),  // 50
    Row( 22, 15,  70, 13,  75,  4, true),  // 51
    Row( 27, 15,  50, 11,  60, 12, false),  // 52
    Row( 27,  5,  20,  0,   0,  7, false),  // 53
    Row(  3, 14,  70, 10, 150,  2, false),  // 54
    Row( 10, 20,  70,  0,   0, 12, true),  // 55
    Row( 27, 14,  50, 13,  80,  5, false),  // 56
    Row( 27, 16,  50,  0,   0, 10, false),  // 57
    Row(  6, 20,  50, 12,  75, 10, false),  // 58
    Row( 27, 55, 150,  0,   0, 20, false),  // 59
    Row( 30, 30,  50,  0,   0, 10, false),  // 60
    Row( 35, 65, 150,  0,   0, 10, false),  // 61
    Row( 30, 40,  50,  0,   0, 10, false),  // 62
    Row(  0,  0,   0,  0,   0,  0, false),  // 63
    Row(  0,  0,   0,  0,   0,  0, false),  // 64
    Row(  0,  0,   0,  0,   0,  0, false),  // 65
    Row(  0,  0,   0,  0,   0,  0, false),  // 66
    Row(  0,  0,   0,  0,   0,  0, false),  // 67
    Row(  0,  0,   0,  0,   0,  0, false),  // 68
    Row(  0,  0,   0,  0,   0,  0, false),  // 69
    Row(  0,  0,   0,  0,   0,  0, false),  // 70
    Row(  0,  0,   0,  0,   0,  0, false),  // 71
    Row(  0,  0,   0,  0,   0,  0, false),  // 72
    Row(  0,  0,   0,  0,   0,  0, false),  // 73
    Row(  0,  0,   0,  0,   0,  0, false),  // 74
    Row(  0,  0,   0,  0,   0,  0, false),  // 75
    Row(  0,  0,   0,  0,   0,  0, false),  // 76
    Row(  0,  0,   0,  0,   0,  0, false),  // 77
    Row(  0,  0,   0,  0,   0,  0, false),  // 78
    Row(  0,  0,   0,  0,   0,  0, false),  // 79
    Row( 30, 32, 100, 11, 110,  0, false),  // 80
    Row( 31, 34, 110, 11, 110,  0, false),  // 81
    Row( 30, 36, 120, 12, 110,  0, false),  // 82
    Row( 30, 38, 130, 11,  90,  0, false),  // 83
    Row( 17, 30, 250, 12,  90,  0, false),  // 84
    Row( 30, 45, 150, 12,  85,  0, false),  // 85
    Row( 31, 10,  80, 11, 110,  0, false),  // 86
    Row( 31, 50,  80, 11, 110,  0, false),  // 87
    Row( 31, 50,  99, 11, 110,  0, false),  // 88
    Row( 31, 50,  99, 12, 110,  0, false),  // 89
    Row( 30, 60,  80, 12, 110,  0, false),  // 90
}};
// clang-format on
