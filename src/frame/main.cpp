// The program entry: the application, the main form, and the message loop until the form closes.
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
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dravost: %s\n", e.what());
    return 1;
  }
  return 0;
}
