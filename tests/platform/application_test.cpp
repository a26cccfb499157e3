/*
 * Checks how the global Application reports errors thrown by a form's create event and by its
 * timer ticks. Start hands over a form and runs one Idle; Tick moves the headless host's clock by
 * one timer interval and idles again, so ticks run on simulated time. Messages collect in
 * host.errors, where the tests count them. Application outlives each test, so the fixture resets
 * it before and after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/headless_host.h"

using namespace platform;

namespace {

// A form whose create event and ticks do what the test says.
class ScriptedForm : public TForm {
 public:
  std::function<void()> on_create, on_tick;
  TDXTimer timer;
  ScriptedForm() {
    timer.Interval = 18;
    timer.OnTimer = [this](int) {
      if (on_tick) on_tick();
    };
    IdleTimers.push_back(&timer);
  }
  void DoCreate() override {
    if (on_create) on_create();
    // Skipped when on_create throws, so a failed create event does not enable the timer here.
    timer.Enabled = true;
  }
  void DoClose() override {}
  void DoDestroy() override {}
};

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    Application.Reset();
    Application.InitializeApplication(host);
  }
  // Runs before the host member is destroyed, so Application is reset while the host it was given
  // still exists.
  ~ApplicationTest() override { Application.Reset(); }

  ScriptedForm& Start(std::function<void()> on_create = {}) {
    auto form = std::make_unique<ScriptedForm>();
    ScriptedForm& f = *form;
    f.on_create = std::move(on_create);
    Application.CreateMainForm(std::move(form));
    Application.Idle();
    return f;
  }
  // One tick per call.
  void Tick() {
    host.now_ms += 18;
    Application.Idle();
  }
  THeadlessHost host;
};

}  // namespace

TEST_F(ApplicationTest, AFailedCreateEventIsRememberedForTheExitStatus) {
  Start([] { throw std::runtime_error("step 5 failed"); });
  EXPECT_TRUE(Application.CreateFailed());
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "step 5 failed");
  Application.Reset();
  EXPECT_FALSE(Application.CreateFailed());
  Application.InitializeApplication(host);
  Start();
  EXPECT_FALSE(Application.CreateFailed());
}

TEST_F(ApplicationTest, AnErrorRepeatedTickAfterTickShowsOneMessageBox) {
  ScriptedForm& f = Start();
  std::string next;  // the error of the next tick, none when empty
  f.on_tick = [&] {
    if (!next.empty()) throw std::runtime_error(next);
  };
  const auto run = [&](const std::string& error, int ticks) {
    next = error;
    for (int i = 0; i < ticks; ++i) Tick();
  };
  run("list index 2", 50);
  EXPECT_EQ(host.errors, (std::vector<std::string>{"list index 2"}));
  run("list index 3", 3);
  run("list index 2", 3);
  EXPECT_EQ(host.errors, (std::vector<std::string>{"list index 2", "list index 3", "list index 2"}))
      << "a different error is shown";
  // One tick without an error ends the run of repeats: of the next two failing ticks the first
  // adds a fourth message, the second none.
  run("", 1);
  run("list index 2", 2);
  EXPECT_EQ(host.errors.size(), 4u) << "after a tick that completed, the same error is shown again";
  // Errors reported inside a tick that completes (a failed save) are each shown.
  f.on_tick = [] { Application.HandleException(std::runtime_error("save failed")); };
  // The new on_tick ignores next, so this only supplies three ticks: 4 + 3 = 7 messages.
  run("", 3);
  EXPECT_EQ(host.errors.size(), 7u);
}
