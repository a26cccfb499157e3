/*
 * Sorts exceptions into data errors and findings by type and message text. IsDataError wants both
 * an accepted type and a source in the message, which NamesFile looks for, so rewording a message
 * can turn a data error into a finding. ReportFinding describes the exception being handled, so it
 * must run inside a catch block to name one.
 */
#include "data_errors.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/errors.h"

namespace fuzz {

namespace {

// The game names a file in double quotes or by its path, which is absolute: the game builds its
// file names from the program folder's absolute path.
bool NamesFile(std::string_view m) {
  for (size_t open = m.find('"'); open != std::string_view::npos;) {
    const size_t close = m.find('"', open + 1);
    if (close == std::string_view::npos) break;
    // Empty quotes name nothing: for `Corrupt file "": file is short` the search moves on past the
    // pair.
    if (close > open + 1) return true;
    open = m.find('"', close + 1);
  }
  size_t start = 0;
  while (start < m.size()) {
    size_t end = m.find_first_of(" \t\n", start);
    if (end == std::string_view::npos) end = m.size();
    std::string_view word = m.substr(start, end - start);
    // Opening brackets are dropped, so "(/g/a" is tested as "/g/a"; a word of brackets alone
    // becomes empty, as min turns npos into its length.
    word.remove_prefix(std::min(word.find_first_not_of("(["), word.size()));
    if (word.size() > 1 && word[0] == '/' && word.find_first_not_of("/.:,;()]") != std::string_view::npos) return true;
    start = end + 1;
  }
  return false;
}

std::string Demangle(const char* name) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && plain ? plain.get() : name;
}

}  // namespace

bool IsDataError(const std::exception& e) {
  using namespace platform;
  const std::string_view m = e.what();
  if (dynamic_cast<const EListError*>(&e)) return NamesFile(m) || m.find("monster table") != std::string_view::npos;
  if (dynamic_cast<const EFOpenError*>(&e) || dynamic_cast<const EFormatError*>(&e) ||
      dynamic_cast<const EInOutError*>(&e) || dynamic_cast<const EDisplayError*>(&e))
    return NamesFile(m);
  return false;
}

void ReportFinding() {
  std::string type = "no exception", message;
  if (std::current_exception()) {
    const std::type_info* t = abi::__cxa_current_exception_type();
    type = t ? Demangle(t->name()) : "an exception of unknown type";
    try {
      // Rethrown only to reach what(); the type name taken above also covers thrown values such as
      // an int.
      throw;
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
      message = "(not derived from std::exception)";
    }
  }
  std::fprintf(stderr, "fuzz: finding: %s: %s\n", type.c_str(), message.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz
