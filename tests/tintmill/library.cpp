#include "library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace {

void* open_library() {
  void* handle = dlopen(TINTMILL_PATH, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) throw std::runtime_error(std::string("dlopen: ") + dlerror());
  return handle;
}

template <typename F>
void resolve(F& slot, const char* name) {
  void* symbol = dlsym(tintmill_handle(), name);
  if (symbol == nullptr) throw std::runtime_error(std::string("dlsym: ") + name + " missing");
  slot = reinterpret_cast<F>(symbol);
}

Tintmill resolve_all() {
  Tintmill t{};
#define TINTMILL_RESOLVE(name) resolve(t.name, "tm_" #name);
  TINTMILL_FUNCTIONS(TINTMILL_RESOLVE)
#undef TINTMILL_RESOLVE
  return t;
}

}  // namespace

void* tintmill_handle() {
  static void* const handle = open_library();
  return handle;
}

const Tintmill& tintmill() {
  static const Tintmill functions = resolve_all();
  return functions;
}
