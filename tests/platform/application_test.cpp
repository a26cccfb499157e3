/*
 * Drives the global Application with a scripted form and a headless host, and checks how errors
 * reach the user and the exit status. The fixture binds Application to its own host, Start hands
 * over a form and makes the first idle pass, and Tick moves the host's clock so that the form's
 * timer fires. Messages collect in host.errors, while CreateFailed and ErrorReported keep the
 * outcome until Reset. Since Application outlives a single test, the fixture resets it before and
 * after.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/headless_host.h"

using namespace platform;

namespace {

// The headless host, whose window can be made to fail.
class WindowHost : public THeadlessHost {
 public:
  // Empty lets the window be made as usual; a test sets it before Start, because the window is
  // made during that call.
  std::string window_error;
  void CreateWindow(const std::string& caption) override {
    if (!window_error.empty()) throw EDisplayError(window_error);
    THeadlessHost::CreateWindow(caption);
  }
};

// A form whose create event and ticks do what the test says.
class ScriptedForm : public TForm {
 public:
  // Either may stay empty. Both are tested before the call, as calling an empty std::function
  // throws and would be reported as an error of the form.
  std::function<void()> on_create, on_tick;
  TDXTimer timer;
  ScriptedForm() {
    timer.Interval = 18;
    timer.OnTimer = [this](int) {
      if (on_tick) on_tick();
    };
    // The list keeps the address of a member and OnTimer captures this, so the form must not move;
    // Start therefore creates it on the heap.
    IdleTimers.push_back(&timer);
  }
  void DoCreate() override {
    if (on_create) on_create();
    // Skipped when on_create throws, so a form whose create event failed gets no ticks.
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
  // The body runs before the member host is destroyed, so Application is reset while its host
  // still exists.
  ~ApplicationTest() override { Application.Reset(); }

  ScriptedForm& Start(std::function<void()> on_create = {}) {
    auto form = std::make_unique<ScriptedForm>();
    // Taken before the move empties the pointer. The form itself stays where it is, so the
    // reference holds for as long as Application keeps the form.
    ScriptedForm& f = *form;
    f.on_create = std::move(on_create);
    Application.CreateMainForm(std::move(form));
    Application.Idle();
    return f;
  }
  // One tick per call, after an idle pass that runs none, as most passes of a real loop do.
  void Tick() {
    // Half the timer's interval of 18, so the first pass finds too little time gone and the
    // second, at 9 + 9 = 18, runs the tick.
    host.now_ms += 9;
    Application.Idle();
    host.now_ms += 9;
    Application.Idle();
  }
  WindowHost host;
};

}  // namespace

TEST_F(ApplicationTest, AFailedCreateEventIsRememberedForTheExitStatus) {
  Start([] { throw std::runtime_error("step 5 failed"); });
  EXPECT_TRUE(Application.CreateFailed());
  EXPECT_TRUE(Application.ErrorReported());
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "step 5 failed");
  Application.Reset();
  EXPECT_FALSE(Application.CreateFailed());
  EXPECT_FALSE(Application.ErrorReported());
  // Reset also ends the tie to the host, so a new run begins with the same two calls as the
  // fixture's constructor.
  Application.InitializeApplication(host);
  Start();
  EXPECT_FALSE(Application.CreateFailed());
  EXPECT_FALSE(Application.ErrorReported());
}

// The exit status: any error reported during the run fails it, however the run went on.
TEST_F(ApplicationTest, AnErrorDuringPlayFailsTheRun) {
  struct Case {
    const char* what;
    std::function<void(int tick)> on_tick;
  };
  const Case cases[] = {
      {"an error out of one tick", [](int tick) {
         if (tick == 3) throw std::out_of_range("list index 40");
       }},
      {"an error reported inside a tick that completes (a failed save)", [](int tick) {
         // Reports the error without throwing, so the tick itself runs to its end.
         if (tick == 3) Application.HandleException(std::runtime_error("save failed"));
       }},
  };
  for (const Case& c : cases) {
    // Gives each case clear flags. The host is shared and its messages add up, so only the flags
    // are checked.
    Application.Reset();
    Application.InitializeApplication(host);
    ScriptedForm& f = Start();
    int tick = 0;
    // The count rises before the case's code runs, so a tick that throws is counted as well.
    f.on_tick = [&] { c.on_tick(++tick); };
    Tick();
    Tick();
    EXPECT_FALSE(Application.ErrorReported()) << c.what;
    for (int i = 0; i < 5; ++i) Tick();
    // Two ticks before the error and five from it on make 7; the third fails and the other four
    // still run.
    EXPECT_EQ(tick, 7) << c.what << ": the game runs on";
    EXPECT_TRUE(Application.ErrorReported()) << c.what;
    Application.CloseMainForm();
    Application.RunApplication();
    EXPECT_TRUE(Application.ErrorReported()) << c.what << ": still once the window is closed";
  }
}

TEST_F(ApplicationTest, AWindowThatCannotBeMadeIsReportedAndEndsTheRun) {
  host.window_error = "Cannot create a renderer: no GL";
  bool created = false;
  ScriptedForm& f = Start([&] { created = true; });
  EXPECT_EQ(host.errors, (std::vector<std::string>{"Cannot create a renderer: no GL"}));
  EXPECT_FALSE(created) << "no start-up without a window";
  EXPECT_TRUE(Application.ErrorReported());
  EXPECT_TRUE(Application.Terminated()) << "nothing to wait on: the program closes";
  // DoCreate never ran, so nothing switched the timer on.
  EXPECT_FALSE(f.timer.Enabled);
  Application.RunApplication();  // returns at once
  EXPECT_EQ(Application.MainForm(), nullptr);
}

TEST_F(ApplicationTest, AnErrorRepeatedTickAfterTickShowsOneMessageBox) {
  ScriptedForm& f = Start();
  std::string next;  // the error of the next tick, none when empty
  // Reads next by reference, so run can change the error between ticks without replacing the
  // handler.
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
  // Only the message just before counts: "list index 2" appears again after "list index 3",
  // although it was shown earlier.
  EXPECT_EQ(host.errors, (std::vector<std::string>{"list index 2", "list index 3", "list index 2"}))
      << "a different error is shown";
  run("", 1);
  run("list index 2", 2);
  // Three messages so far and one more for the two failing ticks make 4.
  EXPECT_EQ(host.errors.size(), 4u) << "after a tick that completed, the same error is shown again";
  // Errors reported inside a tick that completes (a failed save) are each shown.
  f.on_tick = [] { Application.HandleException(std::runtime_error("save failed")); };
  // The new handler ignores next, so the empty text means nothing here. Three ticks add three
  // equal messages, 4 + 3 = 7, because the merging applies only to errors that escape a tick.
  run("", 3);
  EXPECT_EQ(host.errors.size(), 7u);
}
