/*
 * Passes each input to OneInput; even an escaping data error aborts.
 */
#include "data_errors.h"
#include "fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    return fuzz::OneInput(data, size);
  } catch (...) {
    fuzz::ReportFinding();
  }
}
