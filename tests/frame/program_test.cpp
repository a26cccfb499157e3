// The program itself, started as a player starts it: its exit status and what it says on stderr.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "game_fixture.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// One run of the program with the environment less `unset` and plus `set`, its stderr in a file.
// A run still going when the test ends is killed.
class ProgramRun {
 public:
  ProgramRun(const fs::path& exe, const std::vector<std::string>& unset, const std::vector<std::string>& set,
      const fs::path& err)
      : err_(err) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      bool keep = true;
      for (const std::string& name : unset) keep = keep && entry.rfind(name + "=", 0) != 0;
      for (const std::string& s : set) keep = keep && entry.rfind(s.substr(0, s.find('=') + 1), 0) != 0;
      if (keep) env.push_back(entry);
    }
    env.insert(env.end(), set.begin(), set.end());
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string path = exe.string();
    char* argv[] = {path.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    started_ = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~ProgramRun() {
    if (started_ && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Started() const { return started_; }
  // Waits up to ms for the program to end by itself.
  bool WaitExit(int ms) {
    for (int waited = 0; started_ && !exited_ && waited <= ms; waited += 20) {
      if (waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
      else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return exited_;
  }
  // Waits up to ms for text on stderr; false when it has not come or the program ended.
  bool WaitStderr(const std::string& text, int ms) {
    for (int waited = 0; waited <= ms; waited += 20) {
      if (Stderr().find(text) != std::string::npos) return true;
      if (WaitExit(0)) return Stderr().find(text) != std::string::npos;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }
  void Signal(int sig) { kill(pid_, sig); }
  int Status() const { return status_; }
  std::string Stderr() const {
    std::ifstream in(err_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  fs::path err_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool started_ = false, exited_ = false;
};

// No display of any kind, and leak checks off: the program's tear-down is checked in-process.
const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
const std::vector<std::string> kQuiet = {"ASAN_OPTIONS=detect_leaks=0", "SDL_AUDIODRIVER=dummy"};

class Program : public test::GameFixture {};

}  // namespace

TEST_F(Program, WithoutADisplayItSaysSoAndFails) {
  ProgramRun run(DRAVOST_PROGRAM, kNoDisplay, kQuiet, dir / "stderr");
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitExit(60000)) << "the program runs on without a display";
  ASSERT_TRUE(WIFEXITED(run.Status()));
  EXPECT_NE(WEXITSTATUS(run.Status()), 0);
  EXPECT_NE(run.Stderr().find("no display"), std::string::npos) << run.Stderr();
}

TEST_F(Program, AFailedStartUpWaitsToBeClosedAndThenFails) {
  PrepareData("", [](const std::string& rel) { return rel == "grafik/star.dxg"; });
  // The program finds its data beside itself.
  std::error_code ec;
  fs::create_hard_link(DRAVOST_PROGRAM, dir / "dravost", ec);
  if (ec) fs::copy_file(DRAVOST_PROGRAM, dir / "dravost");
  std::vector<std::string> set = kQuiet;
  set.push_back("SDL_VIDEODRIVER=dummy");  // named, so allowed
  ProgramRun run(dir / "dravost", {"DISPLAY", "WAYLAND_DISPLAY"}, set, dir / "stderr");
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitStderr("star.dxg", 60000)) << run.Stderr();
  EXPECT_FALSE(run.WaitExit(300)) << "it waits to be closed";
  run.Signal(SIGTERM);  // closes the window
  ASSERT_TRUE(run.WaitExit(60000));
  ASSERT_TRUE(WIFEXITED(run.Status())) << run.Status();
  EXPECT_EQ(WEXITSTATUS(run.Status()), 1);
}
