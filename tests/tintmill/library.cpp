/*
 * Opens builds of the library and fills a table of function pointers for each. Function-local
 * statics make the build at TINTMILL_PATH load once, on first use, and a failure throws out of the
 * call that asked for it.
 */
#include "library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

void* open_library(const std::string& path) {
  // RTLD_LOCAL keeps the names of one build from resolving references in another loaded beside it.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw std::runtime_error(std::string("dlopen: ") + dlerror());
  return handle;
}

template <typename F>
void resolve(void* handle, F& slot, const char* name) {
  void* symbol = dlsym(handle, name);
  if (symbol == nullptr) throw std::runtime_error(std::string("dlsym: ") + name + " missing");
  slot = reinterpret_cast<F>(symbol);
}

Tintmill resolve_all(void* handle) {
  Tintmill t{};
#define TINTMILL_RESOLVE(name) resolve(handle, t.name, "tm_" #name);
  TINTMILL_FUNCTIONS(TINTMILL_RESOLVE)
#undef TINTMILL_RESOLVE
  return t;
}

}  // namespace

void* tintmill_handle() {
  static void* const handle = open_library(TINTMILL_PATH);
  return handle;
}

const Tintmill& tintmill() {
  static const Tintmill functions = resolve_all(tintmill_handle());
  return functions;
}

const Tintmill& tintmill_at(const std::string& path) {
  if (path == TINTMILL_PATH) return tintmill();
  static std::mutex lock;
  static std::map<std::string, Tintmill> opened;  // never closed: the functions stay callable
  // Held over both lookup and insertion; the returned reference outlives the lock because map
  // nodes never move.
  const std::lock_guard<std::mutex> hold(lock);
  auto it = opened.find(path);
  if (it == opened.end()) it = opened.emplace(path, resolve_all(open_library(path))).first;
  return it->second;
}
