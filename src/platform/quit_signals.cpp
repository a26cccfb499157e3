#include "platform/quit_signals.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <initializer_list>

namespace platform {

namespace {

volatile sig_atomic_t quit_signalled = 0;
volatile sig_atomic_t error_box_up = 0;
volatile pid_t box_owner = 0;  // the process whose error box is up

void OnQuitSignal(int sig) {
  if (quit_signalled) {
    // Asked a second time before the program could close: it ends at once, by the signal.
    signal(sig, SIG_DFL);
    raise(sig);
    return;
  }
  if (error_box_up) {
    static const char message[] = "dravost: ended by a signal while an error was shown\n";
    const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    (void)written;
    _exit(1);
  }
  quit_signalled = 1;
}

// A message box may be shown by a child process of its own (SDL's X11 box is): that child must
// not outlive the program, or its box would stay on the screen with no one to answer it.
void OnForkChild() {
  if (!error_box_up) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != box_owner) _exit(1);  // the program ended before the line above
}

}  // namespace

void CatchQuitSignals() {
  static bool caught = false;
  if (caught) return;
  caught = true;
  pthread_atfork(nullptr, nullptr, OnForkChild);
  for (int sig : {SIGTERM, SIGINT}) {
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(sig, &action, nullptr);
  }
}

bool QuitSignalled() { return quit_signalled != 0; }
void ClearQuitSignal() { quit_signalled = 0; }

TErrorBoxScope::TErrorBoxScope() {
  box_owner = getpid();
  error_box_up = 1;
}
TErrorBoxScope::~TErrorBoxScope() { error_box_up = 0; }

}  // namespace platform
