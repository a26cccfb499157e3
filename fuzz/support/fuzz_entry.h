// The body of a fuzz target. fuzz_entry.cpp, built into every target and every replay, makes it
// the entry function libFuzzer calls and reports whatever exception escapes it as a finding.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

int OneInput(const uint8_t* data, size_t size);

}  // namespace fuzz
