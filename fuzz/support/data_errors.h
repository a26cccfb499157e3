// Which exceptions a fuzz target lets pass. The game reports an error for bad data and plays on
// (the application's report ends the failing tick or start-up step), so such an error is no
// finding; any other exception from the game is a fault the fuzzer must stop on, with the input
// kept. Every step a target runs of the game goes through Step, and the entry function of every
// target (fuzz_entry.cpp) treats whatever escapes it as a finding too.
#pragma once

#include <exception>

namespace fuzz {

// An error the game raises for bad data: a file missing, unreadable, short or corrupt, or a
// setting the file holds refused (the file-open, format, input/output and display kinds), whose
// message names the file; or an index past a list (the list-index kind) whose message names the
// list's file, the file and setting it came from, or the monster table. Running out of memory,
// even while a named file loads, is no data error: an input that exhausts memory is a finding.
bool IsDataError(const std::exception& e);

// Prints "fuzz: finding: <type>: <message>" for the exception being handled and aborts, so
// libFuzzer saves the input (and a replay of it fails).
[[noreturn]] void ReportFinding();

// Runs f, one step of the game: true when it completed, false when it raised a data error; any
// other exception is reported as a finding.
template <class F>
bool Step(F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    if (IsDataError(e)) return false;
    ReportFinding();
  } catch (...) {
    ReportFinding();
  }
}

}  // namespace fuzz
