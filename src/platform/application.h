// The application object: creates the main form, runs the message loop with the frame timers on
// its idle hook until the form closes, and reports any exception that escapes a step of the
// start-up or a tick (stderr and the host's message box), then carries on. An error that repeats
// tick after tick shows one message box; stderr counts the repeats. A run in which any error was
// reported ends with a failure status.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/timer.h"

namespace platform {

class THost;

// The main form as the application sees it: its three events and the timers it owns.
class TForm {
 public:
  virtual ~TForm() = default;
  virtual void DoCreate() = 0;
  virtual void DoClose() = 0;
  virtual void DoDestroy() = 0;
  // Timers the application's idle loop drives.
  std::vector<TDXTimer*> IdleTimers;
};

class TApplication {
 public:
  // The folder-qualified path of the program file (tests point it into a data folder of theirs).
  std::string ExecutablePath;

  void InitializeApplication(THost& host);
  // Creates the window and runs the form's create event; an exception ends the create event
  // there, is reported, and leaves the form as far as it got. A window that cannot be made is
  // reported too, and then the program closes at once: there is nothing to wait on.
  void CreateMainForm(std::unique_ptr<TForm> form);
  // The message loop: pumps window events and drives the timers until the form closes; then
  // closes and destroys the form.
  void RunApplication();
  // Asks the main form to close; it closes when control returns to the message loop.
  void CloseMainForm() { close_requested_ = true; }
  // For loops inside a tick (pause): handles pending window events, waiting briefly when there
  // are none, so the window stays alive and a close request is noticed.
  void HandleMessage();
  // True once the form has been asked to close (by the window or CloseMainForm).
  bool Terminated() const { return close_requested_; }
  // True when the form's create event ended in an error: the program still waits to be closed,
  // then ends with a failure status.
  bool CreateFailed() const { return create_failed_; }
  // True once any error has been reported: the program then ends with a failure status.
  bool ErrorReported() const { return error_reported_; }

  // One pass of the idle loop: returns the ms that may be slept before the next pass.
  int Idle();
  // Closes and destroys the main form (FormClose, then FormDestroy), once.
  void Shutdown();

  TForm* MainForm() const { return form_.get(); }
  // Back to the state before InitializeApplication, for a program (a test) that runs the game
  // more than once in one process; the main form must be gone.
  void Reset();
  // Runs f; an exception escaping it is reported and swallowed. Returns whether f completed.
  bool Guarded(const std::function<void()>& f);
  // Reports e on stderr and in a message box; the same message again, with no tick completed in
  // between, only counts on stderr. When memory is too short even for that, e's text goes to
  // stderr as it is.
  void HandleException(const std::exception& e);

 private:
  void Report(const std::string& message);

  THost* host_ = nullptr;
  std::unique_ptr<TForm> form_;
  bool close_requested_ = false;
  bool shut_down_ = false;
  bool create_failed_ = false;
  bool error_reported_ = false;
  std::string last_error_;  // the message last reported, until a tick completes
  long repeats_ = 0;        // how often last_error_ came again since it was shown
};

extern TApplication Application;

}  // namespace platform
