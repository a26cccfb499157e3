#include "platform/application.h"

#include <cstdio>
#include <filesystem>

#include "platform/host.h"

namespace platform {

TApplication Application;

void TApplication::InitializeApplication(THost& host) {
  host_ = &host;
  SetCurrentHost(&host);
  if (ExecutablePath.empty()) {
    std::error_code ec;
    auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    ExecutablePath = ec ? std::filesystem::absolute("dravost").string() : p.string();
  }
}

void TApplication::HandleException(const std::exception& e) {
  error_reported_ = true;
  try {
    Report(e.what());
  } catch (const std::exception&) {
    // Memory too short even for the report: the message as it is, on stderr alone.
    std::fprintf(stderr, "dravost: %s\n", e.what());
    std::fflush(stderr);
  }
}

void TApplication::Report(const std::string& message) {
  if (message == last_error_) {
    // Counted at 10, 100, 1000, ... repeats, so a failing tick does not flood the terminal.
    ++repeats_;
    long n = repeats_;
    while (n % 10 == 0) n /= 10;
    if (n == 1 && repeats_ > 1) {
      std::fprintf(stderr, "dravost: repeated %ld times: %s\n", repeats_, message.c_str());
      std::fflush(stderr);
    }
    return;
  }
  last_error_ = message;
  repeats_ = 0;
  std::fprintf(stderr, "dravost: %s\n", message.c_str());
  std::fflush(stderr);
  if (!host_) return;
  try {
    host_->ShowError(message);
  } catch (const std::exception&) {
    // stderr has it; a box that cannot be made (no memory left for it) is not a second error.
  }
}

bool TApplication::Guarded(const std::function<void()>& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    HandleException(e);
  }
  return false;
}

void TApplication::CreateMainForm(std::unique_ptr<TForm> form) {
  form_ = std::move(form);
  if (!Guarded([&] { host_->CreateWindow("Dravost"); })) {
    create_failed_ = close_requested_ = true;
    return;
  }
  create_failed_ = !Guarded([&] { form_->DoCreate(); });
}

int TApplication::Idle() {
  if (!host_->PumpEvents()) close_requested_ = true;
  if (close_requested_ || !form_) return 0;
  int sleep = 50;
  for (TDXTimer* t : form_->IdleTimers) {
    // Stays -1 when DoIdle throws, so a failed timer does not shorten the sleep.
    int due = -1;
    // A tick that completes ends a run of repeated errors: the next error is shown again.
    if (Guarded([&] { due = t->DoIdle(host_->NowMs(), host_->Active()); }) && due == 0) last_error_.clear();
    if (close_requested_) return 0;
    if (due >= 0 && due < sleep) sleep = due;
  }
  return sleep;
}

void TApplication::HandleMessage() {
  if (!host_->PumpEvents()) close_requested_ = true;
  if (!close_requested_) host_->SleepMs(5);
}

void TApplication::Shutdown() {
  if (shut_down_ || !form_) return;
  // Set before the events run, so a Shutdown called from inside one returns at once. Each event
  // has its own guard: an error in DoClose still lets DoDestroy run and the window go.
  shut_down_ = true;
  Guarded([&] { form_->DoClose(); });
  Guarded([&] { form_->DoDestroy(); });
  form_.reset();
  host_->DestroyWindow();
}

void TApplication::Reset() {
  Shutdown();
  form_.reset();
  close_requested_ = false;
  shut_down_ = false;
  create_failed_ = false;
  error_reported_ = false;
  last_error_.clear();
  repeats_ = 0;
  host_ = nullptr;
}

void TApplication::RunApplication() {
  host_->ShowWindow();
  while (!close_requested_) {
    const int sleep = Idle();
    if (!close_requested_ && sleep > 0) host_->SleepMs(sleep);
  }
  Shutdown();
}

}  // namespace platform
