// SIGTERM and SIGINT ask the program to close, as closing its window does: the message loop
// notices at its next pass and the program ends through its tear-down. While an error message box
// is up the loop does not run (the box waits for its button), so a signal then ends the program
// at once, with status 1. A second signal before the program has closed ends it by that signal.
#pragma once

namespace platform {

// Takes over SIGTERM and SIGINT for the rest of the process; a signal the process was started
// ignoring stays ignored. Later calls do nothing.
void CatchQuitSignals();
// Whether a quit signal has come since the start (or since ClearQuitSignal, for tests).
bool QuitSignalled();
void ClearQuitSignal();

// Held while an error message box is up: a quit signal in that time ends the process, and a
// process forked meanwhile to show the box ends with it.
class TErrorBoxScope {
 public:
  TErrorBoxScope();
  ~TErrorBoxScope();
  TErrorBoxScope(const TErrorBoxScope&) = delete;
  TErrorBoxScope& operator=(const TErrorBoxScope&) = delete;
  // A quit signal came before the box went up: the box need not be shown, the loop will close.
  bool QuitPending() const { return QuitSignalled(); }
};

}  // namespace platform
