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
  std::fprintf(stderr, "dravost: %s\n", e.what());
  std::fflush(stderr);
  if (host_) host_->ShowError(e.what());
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
  host_->CreateWindow("Dravost");
  Guarded([&] { form_->DoCreate(); });
}

int TApplication::Idle() {
  if (!host_->PumpEvents()) close_requested_ = true;
  if (close_requested_ || !form_) return 0;
  int sleep = 50;
  for (TDXTimer* t : form_->IdleTimers) {
    int due = -1;
    Guarded([&] { due = t->DoIdle(host_->NowMs(), host_->Active()); });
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
