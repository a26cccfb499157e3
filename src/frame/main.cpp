// The program entry: the application, the main form, and the message loop until the form closes.
// The exit status is 1 when an error was reported during the run (at start-up or in play; the
// program waits for its window to be closed first) or SDL could not start.
#include <cstdio>
#include <exception>

#include "frame/form.h"
#include "platform/application.h"
#include "platform/sdl_host.h"

int main() {
  try {
    auto host = platform::CreateSdlHost();
    platform::Application.InitializeApplication(*host);
    platform::Application.CreateMainForm(std::make_unique<TForm1>());
    platform::Application.RunApplication();
    if (platform::Application.ErrorReported()) return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dravost: %s\n", e.what());
    return 1;
  }
  return 0;
}
