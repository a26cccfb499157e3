#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>

#include "frame/effects.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "fuzz_files.h"
#include "platform/application.h"
#include "platform/random.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

fs::path DataTree() {
  if (const char* env = std::getenv("DRAVOST_FUZZ_DATA")) return fs::path(env);
  return fs::path(DRAVOST_DATA_DIR);
}

// Links the data tree into dir: the read-only folders whole, the level files one by one (a
// target replaces some of them with files of its own), the high-score file copied.
void LinkData(const fs::path& src, const fs::path& dir) {
  for (const char* folder : {"grafik", "sound", "mp3"}) fs::create_directory_symlink(src / folder, dir / folder);
  fs::create_directories(dir / "level");
  for (const auto& e : fs::directory_iterator(src / "level")) fs::create_symlink(e.path(), dir / "level" / e.path().filename());
  fs::copy_file(src / "Dravost.HSC", dir / "Dravost.HSC");
}

}  // namespace

Game& Game::Get(const std::string& ini) {
  static Game* game = [&] {
    auto* g = new Game();  // lives until the process ends: the fuzzer never returns from its loop
    g->Start(ini);
    return g;
  }();
  return *game;
}

void Game::Start(const std::string& ini) {
  dir = ScratchDir() / "game";
  fs::create_directories(dir);
  const fs::path src = DataTree();
  if (!fs::exists(src / "grafik")) {
    std::fprintf(stderr, "fuzz: no data tree at %s (set DRAVOST_FUZZ_DATA)\n", src.c_str());
    std::exit(2);
  }
  LinkData(src, dir);
  if (!ini.empty()) WriteBytes(dir / "Dravost.ini", ini);
  platform::Application.ExecutablePath = (dir / "dravost").string();
  platform::Application.InitializeApplication(host);
  platform::Application.CreateMainForm(std::make_unique<TForm1>());
  if (!host.errors.empty()) {
    std::fprintf(stderr, "fuzz: the game did not start: %s\n", host.errors.front().c_str());
    std::exit(2);
  }
  // The fuzzer drives the ticks itself; the idle loop's timer stays out of it.
  form().DXTimer.Enabled = false;
}

void Game::WriteFile(const std::string& rel, const uint8_t* data, size_t size) { WriteBytes(dir / rel, data, size); }

void Game::BeginInput() {
  host.keys.ReleaseAll();
  host.now_ms += 1000;
  for (platform::TDXInput* in : {&form().DXInput1, &form().DXInput2, &form().DXInput3}) in->ClearStates();
  RootSprite->FreeChildren();
  particles->expire_all();
  particles->update_all();
  platform::RandSeed = 0;
  tick_count = 0;
  intro_timer = 0;
}

void Game::Ticks(int n) {
  for (int i = 0; i < n; ++i) {
    host.now_ms += 18;
    Step([&] { form().DXTimerTimer(&form(), 0); });
  }
}

}  // namespace fuzz
