// The program itself, started as a player starts it: its exit status and what it says on stderr.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "game_fixture.h"
#include "platform/binary_io.h"
#include "platform/dxg_format.h"

extern char** environ;

namespace fs = std::filesystem;
using namespace platform;

namespace {

// One run of the program with the environment less `unset` and plus `set`, its stderr in a file,
// started through `launcher` when one is given (a command that runs the program, as prlimit does).
// A run still going when the test ends is killed.
class ProgramRun {
 public:
  ProgramRun(const fs::path& exe, const std::vector<std::string>& unset, const std::vector<std::string>& set,
      const fs::path& err, std::vector<std::string> launcher = {})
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
    std::vector<std::string> args = std::move(launcher);
    args.push_back(exe.string());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    started_ = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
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
  // Waits up to ms for the program to handle sig itself (its handler is in place); false when it
  // has not come to that or the program ended.
  bool WaitCaught(int sig, int ms) {
    for (int waited = 0; waited <= ms; waited += 20) {
      if (WaitExit(0)) return false;
      std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
      for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1) & 1)) return true;
      }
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

TEST_F(Program, AnErrorDuringPlayEndsWithStatus1OnceClosed) {
  // A picture list with too few items: the menu's first tick raises the list-index error.
  PrepareData("", [](const std::string& rel) { return rel == "grafik/menu.dxg"; });
  dxg::ItemData item;
  item.width = item.height = 8;
  item.pixels.assign(64, 0);
  WriteWholeFile((dir / "grafik" / "menu.dxg").string(), dxg::Encode({item}));
  std::error_code ec;
  fs::create_hard_link(DRAVOST_PROGRAM, dir / "dravost", ec);
  if (ec) fs::copy_file(DRAVOST_PROGRAM, dir / "dravost");
  std::vector<std::string> set = kQuiet;
  set.push_back("SDL_VIDEODRIVER=dummy");
  ProgramRun run(dir / "dravost", {"DISPLAY", "WAYLAND_DISPLAY"}, set, dir / "stderr");
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitStderr("menu.dxg", 60000)) << run.Stderr();
  run.Signal(SIGTERM);  // closes the window
  ASSERT_TRUE(run.WaitExit(60000));
  ASSERT_TRUE(WIFEXITED(run.Status())) << run.Status();
  EXPECT_EQ(WEXITSTATUS(run.Status()), 1) << "an error was reported during the run";
}

// Memory short from the start (an address-space limit): at every limit the program ends by an exit
// status, never by a signal; it reaches the menu where there is room enough, and where there is
// not it ends with status 1 and says why (an error naming the file it was loading, or the
// loader's). Each run is closed by SIGTERM once the program handles it.
TEST_F(Program, UnderAnAddressSpaceLimitItEndsByAStatusNeverASignal) {
  PrepareData();
  std::error_code ec;
  fs::create_hard_link(DRAVOST_UNSANITIZED_PROGRAM, dir / "dravost", ec);
  if (ec) fs::copy_file(DRAVOST_UNSANITIZED_PROGRAM, dir / "dravost");
  constexpr long kMB = 1000 * 1000;
  for (const long limit :
       {32 * kMB, 40 * kMB, 48 * kMB, 56 * kMB, 64 * kMB, 96 * kMB, 128 * kMB, 256 * kMB, 512 * kMB, 1000 * kMB}) {
    const std::string what = "under prlimit --as=" + std::to_string(limit);
    const fs::path err = dir / ("stderr-" + std::to_string(limit));
    ProgramRun run(dir / "dravost", {"DISPLAY", "WAYLAND_DISPLAY"},
                   {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}, err,
                   {"prlimit", "--as=" + std::to_string(limit)});
    ASSERT_TRUE(run.Started()) << what;
    if (run.WaitCaught(SIGTERM, 120000)) run.Signal(SIGTERM);
    ASSERT_TRUE(run.WaitExit(120000)) << what << ": still running";
    const int status = run.Status();
    ASSERT_FALSE(WIFSIGNALED(status)) << what << ": ended by signal " << WTERMSIG(status) << " ("
                                      << strsignal(WTERMSIG(status)) << "); stderr: " << run.Stderr();
    ASSERT_TRUE(WIFEXITED(status)) << what;
    if (limit >= 256 * kMB) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << what << ": room enough for the menu; stderr: " << run.Stderr();
      EXPECT_EQ(run.Stderr(), "") << what;
    } else if (WEXITSTATUS(status) != 0) {
      const std::string err = run.Stderr();
      EXPECT_TRUE(err.find("Out of memory") != std::string::npos ||
                  err.find("error while loading shared libraries") != std::string::npos)
          << what << ": status " << WEXITSTATUS(status) << " and no clear word why: " << err;
    }
    std::printf("%s: status %d%s%s", what.c_str(), WEXITSTATUS(status), run.Stderr().empty() ? "\n" : ", ",
                run.Stderr().c_str());
  }
}
