// SIGTERM and SIGINT: outside an error box they ask the program to close, which the SDL host's
// event pump reports; while a box is up, when no event pump runs, they end the program at once
// with status 1.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/host.h"
#include "platform/quit_signals.h"
#include "platform/sdl_host.h"

using namespace platform;

TEST(QuitSignals, WhileAnErrorBoxIsUpASignalEndsTheProgramWithStatus1) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int sig : {SIGTERM, SIGINT}) {
    EXPECT_EXIT(
        {
          CatchQuitSignals();
          const TErrorBoxScope box;
          raise(sig);
          for (;;) pause();  // the box, waiting for its button
        },
        ::testing::ExitedWithCode(1), "ended by a signal while an error was shown")
        << strsignal(sig);
  }
}

TEST(QuitSignals, OutsideABoxASignalAsksTheSdlHostToClose) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (int sig : {SIGTERM, SIGINT}) {
    std::unique_ptr<THost> host = CreateSdlHost();
    EXPECT_TRUE(host->PumpEvents());
    raise(sig);
    EXPECT_FALSE(host->PumpEvents()) << strsignal(sig);
    {
      const TErrorBoxScope box;
      EXPECT_TRUE(box.QuitPending()) << "a box asked for after the signal need not be shown";
    }
    ClearQuitSignal();
    host.reset();
  }
}
