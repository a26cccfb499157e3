// Windows virtual-key codes, the key numbers the settings file and the game use.
#pragma once

#include <cstdint>

namespace platform::vk {

// kMenu is Alt, kPrior and kNext are Page Up and Page Down, and kSnapshot is Print Screen. Runs
// are given by their first code: kNumpad0 + 5 is numpad 5, kF1 + 11 = 123 is F12. The characters
// noted beside kOem1 to kOem7 are those of a US keyboard; other layouts place them differently.
constexpr uint8_t kBack = 8, kTab = 9, kReturn = 13, kShift = 16, kControl = 17, kMenu = 18, kPause = 19,
                  kCapital = 20, kEscape = 27, kSpace = 32, kPrior = 33, kNext = 34, kEnd = 35, kHome = 36,
                  kLeft = 37, kUp = 38, kRight = 39, kDown = 40, kSnapshot = 44, kInsert = 45, kDelete = 46,
                  kLWin = 91, kRWin = 92, kApps = 93, kNumpad0 = 96, kMultiply = 106, kAdd = 107,
                  kSubtract = 109, kDecimal = 110, kDivide = 111, kF1 = 112, kNumLock = 144, kScroll = 145,
                  kLShift = 160, kRShift = 161, kLControl = 162, kRControl = 163, kLMenu = 164, kRMenu = 165,
                  kOem1 = 186 /* ;: */, kOemPlus = 187, kOemComma = 188, kOemMinus = 189, kOemPeriod = 190,
                  kOem2 = 191 /* /? */, kOem3 = 192 /* `~ */, kOem4 = 219 /* [{ */, kOem5 = 220 /* \| */,
                  kOem6 = 221 /* ]} */, kOem7 = 222 /* '" */, kOem102 = 226 /* <> on ISO keyboards */;

}  // namespace platform::vk
