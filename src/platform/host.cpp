/*
 * Keeps a plain pointer to the current host, never deleted here, so the host must outlive its use.
 */
#include "platform/host.h"

#include <stdexcept>

namespace platform {

namespace {
THost* g_host = nullptr;
}

THost& CurrentHost() {
  if (!g_host) throw std::logic_error("no host: SetCurrentHost must run before the application starts");
  return *g_host;
}

void SetCurrentHost(THost* host) { g_host = host; }

}  // namespace platform
