#include "game_fixture.h"

#include <fstream>
#include <random>

#include "frame/state_reset.h"
#include "platform/application.h"

namespace fs = std::filesystem;

namespace test {

fs::path GeneratedData() { return fs::path(DRAVOST_DATA_DIR); }

namespace {
// The starting table the build made for the tests, where it made one: the program folder's
// table may hold a player's scores.
fs::path StartingScores(const fs::path& in_tree) {
#ifdef DRAVOST_TEST_SCORES
  (void)in_tree;
  return DRAVOST_TEST_SCORES;
#else
  return in_tree;
#endif
}
}  // namespace

fs::path OutputDir() {
  fs::path p = fs::path(DRAVOST_TEST_OUTPUT_DIR);
  fs::create_directories(p);
  return p;
}

GameFixture::GameFixture() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::random_device rd;
  dir = fs::temp_directory_path() /
        ("dravost-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" + std::to_string(rd()));
  fs::create_directories(dir);
  // A test program runs many tests in one process: each starts from the program's start state.
  platform::Application.Reset();
  ResetGameState();
  platform::Application.ExecutablePath = (dir / "dravost").string();
  platform::Application.InitializeApplication(host);
}

GameFixture::~GameFixture() {
  if (started_) platform::Application.Shutdown();
  platform::Application.Reset();
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void GameFixture::PrepareData(const std::string& ini, const std::function<bool(const std::string&)>& skip) {
  const fs::path src = GeneratedData();
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = fs::relative(entry.path(), src).string();
    const bool data = rel == "Dravost.HSC" || rel.rfind("grafik/", 0) == 0 || rel.rfind("sound/", 0) == 0 ||
                      rel.rfind("level/", 0) == 0 || rel.rfind("mp3/", 0) == 0;
    if (!data) continue;
    if (skip && skip(rel)) continue;
    const fs::path dst = dir / rel;
    fs::create_directories(dst.parent_path());
    // The high-score file is written by the game; everything else is only read.
    if (rel == "Dravost.HSC") fs::copy_file(StartingScores(entry.path()), dst);
    else fs::create_symlink(entry.path(), dst);
  }
  if (!ini.empty()) std::ofstream(dir / "Dravost.ini") << ini;
}

void GameFixture::StartGame() {
  platform::Application.CreateMainForm(std::make_unique<TForm1>());
  started_ = true;
  platform::Application.Idle();  // the timer counts its first interval from here
}

void GameFixture::RunTicks(int n) {
  for (int i = 0; i < n; ++i) {
    host.now_ms += 18;
    platform::Application.Idle();
  }
}

void GameFixture::CloseGame() {
  host.close_requested = true;
  platform::Application.Idle();
  platform::Application.Shutdown();
  started_ = false;
}

fs::path GameFixture::SaveFrame(const std::string& name) {
  const fs::path p = OutputDir() / (name + ".png");
  if (!host.frame.empty()) {
    platform::WritePng(p.string(), host.frame.data(), 800, 600);
  } else if (Form1) {
    platform::WritePng(p.string(), Form1->DXDraw.Surface().Pixels(), 800, 600);
  }
  return p;
}

}  // namespace test
