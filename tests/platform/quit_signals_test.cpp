// SIGTERM and SIGINT: outside an error box they ask the program to close, which the SDL host's
// event pump reports; while a box is up, when no event pump runs, they end the program at once
// with status 1, and the box's own process with it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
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
          _exit(0);  // still here: the signal did not end the program
        },
        ::testing::ExitedWithCode(1), "ended by a signal while an error was shown")
        << strsignal(sig);
  }
}

// SDL's X11 box is shown by a child process of its own: it must end with the program, or its box
// would stay on the screen.
TEST(QuitSignals, ABoxShownByAChildProcessEndsWithTheProgram) {
  ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);  // an orphaned process of the program comes to us
  int ready[2], box_up[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(box_up), 0);
  const pid_t program = fork();
  ASSERT_GE(program, 0);
  if (program == 0) {
    CatchQuitSignals();
    const TErrorBoxScope box;
    const pid_t box_process = fork();
    if (box_process == 0) {
      const char up = 1;
      if (write(box_up[1], &up, 1) != 1) _exit(97);
      for (;;) pause();  // the box, waiting for its button
    }
    char up = 0;
    if (read(box_up[0], &up, 1) != 1) _exit(96);
    if (write(ready[1], &box_process, sizeof box_process) != sizeof box_process) _exit(98);
    raise(SIGTERM);
    _exit(99);
  }
  close(box_up[0]);
  close(box_up[1]);
  pid_t box_process = -1;
  ASSERT_EQ(read(ready[0], &box_process, sizeof box_process), ssize_t(sizeof box_process));
  close(ready[0]);
  close(ready[1]);
  int status = 0;
  ASSERT_EQ(waitpid(program, &status, 0), program);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "status " << status;
  // Polled generously: only a failure waits the whole time.
  bool ended = false;
  for (int i = 0; i < 6000 && !ended; ++i) {
    if (waitpid(box_process, &status, WNOHANG) == box_process) ended = true;
    else usleep(10000);
  }
  if (!ended) {
    kill(box_process, SIGKILL);
    waitpid(box_process, nullptr, 0);
  }
  prctl(PR_SET_CHILD_SUBREAPER, 0);
  ASSERT_TRUE(ended) << "the box's process outlived the program";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST(QuitSignals, ASecondSignalBeforeTheProgramClosedEndsItByThatSignal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        CatchQuitSignals();
        raise(SIGINT);
        if (!QuitSignalled()) _exit(2);
        raise(SIGINT);
        _exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "");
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
