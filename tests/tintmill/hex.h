// Pixel comparisons that print as hex on failure, so a report reads 0xF8F8F8, not 16316664.
// Use with EXPECT_PRED_FORMAT2 / ASSERT_PRED_FORMAT2; nothing is formatted on success.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

inline std::string hex(std::uint32_t value) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(value));
  return text;
}

inline ::testing::AssertionResult HexEq(const char* got_expr, const char* want_expr,
                                        std::uint32_t got, std::uint32_t want) {
  if (got == want) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << got_expr << " is " << hex(got) << ", expected " << want_expr << " = " << hex(want);
}
