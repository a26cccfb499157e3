// Two copies of the game saving into one folder at once, and a save killed half-way: the file
// always holds one whole table, and each save reports its own outcome.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/binary_io.h"
#include "platform/errors.h"
#include "platform/file_save.h"

namespace fs = std::filesystem;

namespace {

class SaveFile : public ::testing::Test {
 protected:
  fs::path dir = fs::temp_directory_path() / ("dravost-save-" + std::to_string(::getpid()));
  fs::path file = dir / "Dravost.HSC";
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    platform::WriteWholeFile(file.string(), Table(0));
  }
  void TearDown() override {
    platform::SetSaveFault({});
    fs::remove_all(dir);
  }
  // A whole table of its own for each mark.
  static std::vector<uint8_t> Table(uint8_t mark) { return std::vector<uint8_t>(560, mark); }
  std::vector<uint8_t> Bytes() const {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// What went wrong in a save, or "" when it reported success.
std::string Outcome(const fs::path& file, const std::vector<uint8_t>& bytes) {
  try {
    platform::SaveFileSafely(file.string(), bytes);
  } catch (const platform::EInOutError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

// Save A stops right after making its temporary file; save B starts meanwhile. B waits for A
// instead of touching A's file, then saves its own table: the last save wins whole and both
// report success, as both tables landed in turn.
TEST_F(SaveFile, TwoSavesAtOnceTakeTurnsAndTheLastWinsWhole) {
  std::mutex m;
  std::condition_variable changed;
  bool b_waits = false, b_done = false;
  std::vector<std::string> calls_a, calls_b;
  std::optional<std::thread> b;
  std::string outcome_b = "not run";
  const std::thread::id a_id = std::this_thread::get_id();
  platform::SetSaveFault([&](const std::string& call, const std::string&) {
    const bool is_a = std::this_thread::get_id() == a_id;
    std::unique_lock lock(m);
    (is_a ? calls_a : calls_b).push_back(call);
    if (is_a && call == "write" && !b) {
      b.emplace([&] {
        const std::string outcome = Outcome(file, Table(2));
        std::lock_guard l(m);
        outcome_b = outcome;
        b_done = true;
        changed.notify_all();
      });
      changed.wait(lock, [&] { return b_waits || b_done; });
      EXPECT_TRUE(b_waits) << "the second save did not wait for the first";
      EXPECT_FALSE(b_done) << "the second save ran while the first had its temporary file";
      EXPECT_EQ(Bytes(), Table(0)) << "the file keeps its table meanwhile";
    }
    if (!is_a && call == "wait") {
      b_waits = true;
      changed.notify_all();
    }
    return 0;
  });
  EXPECT_EQ(Outcome(file, Table(1)), "");
  ASSERT_TRUE(b);
  b->join();
  EXPECT_EQ(outcome_b, "");
  EXPECT_EQ(Bytes(), Table(2)) << "the last save wins whole";
  EXPECT_EQ(Names(), std::vector<std::string>{"Dravost.HSC"}) << "no temporary file is left";
  const std::vector<std::string> whole = {"lock", "create", "chmod", "write", "sync", "close", "rename", "syncdir"};
  EXPECT_EQ(calls_a, whole);
  std::vector<std::string> waited = whole;
  waited.insert(waited.begin() + 1, "wait");
  EXPECT_EQ(calls_b, waited);
}

// A save killed while it holds the lock and its temporary file: the file keeps its old table, the
// next save goes ahead (the lock went with the killed process) and touches no file it did not
// make, an older save's leftover included.
TEST_F(SaveFile, ASaveKilledHalfWayLeavesTheFileWholeAndTheNextSaveWorks) {
  platform::WriteWholeFile((dir / "Dravost.HSC.tmp").string(), std::vector<uint8_t>(100, 9));
  for (const char* at : {"write", "sync", "rename"}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      platform::SetSaveFault([at](const std::string& call, const std::string&) {
        if (call == at) ::raise(SIGKILL);
        return 0;
      });
      platform::SaveFileSafely(file.string(), Table(7));
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << at;
    EXPECT_EQ(Bytes(), Table(0)) << "killed at " << at;
  }
  std::vector<std::string> left = Names();
  ASSERT_EQ(left.size(), 5u) << "the file, the old leftover and the three killed saves' files";
  EXPECT_EQ(Outcome(file, Table(3)), "");
  EXPECT_EQ(Bytes(), Table(3));
  EXPECT_EQ(Names(), left) << "the leftovers stay, untouched";
  EXPECT_EQ(fs::file_size(dir / "Dravost.HSC.tmp"), 100u);
}
