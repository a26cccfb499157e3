// The game started headless for the finish screen, the credits and the equipment demo: player
// keys and a quit key apart from the menu keys, so that each input component can be pressed alone.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/effects.h"
#include "frame/form.h"
#include "frame/globals.h"
#include "frame/particles.h"
#include "game_fixture.h"
#include "picture_probe.h"
#include "platform/input.h"

namespace closing_test {

// The menu's Enter, space and Escape; player 1 fires on K, player 2 on F; Q quits.
constexpr uint8_t kEnter = 13, kSpace = 32, kEscape = 27, kP1Fire = 'K', kP2Fire = 'F', kQuit = 'Q';

class ClosingFixture : public test::GameFixture {
 protected:
  void SetUp() override {
    PrepareData("[DRAVOST]\n" + Settings() + "[USER INPUT]\n" + Keys());
    StartGame();
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    intro_timer = 0;
    particles->expire_all();
    particles->update_all();
  }
  // Lines of the settings file's sections.
  virtual std::string Settings() { return ""; }
  virtual std::string Keys() { return "FIRE11=75\nFIRE21=70\nQUIT=81\n"; }

  // A key pressed and released again before the next poll.
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    host.Key(vk, false);
  }
  bool Has(platform::TDXInput& in, int state) { return in.Has(platform::TDXInputState(state)); }

  // The sprites of class T under the root, in creation order.
  template <class T>
  static std::vector<std::shared_ptr<T>> All() {
    std::vector<std::shared_ptr<T>> out;
    for (int i = 0; i < RootSprite->ChildCount(); ++i)
      if (auto s = std::dynamic_pointer_cast<T>(RootSprite->ChildRef(i))) out.push_back(s);
    return out;
  }

  // The particles, oldest first.
  static std::vector<TParticle> Particles() {
    std::vector<TParticle> out;
    for (TParticle* p = particles->head; p; p = p->next) out.insert(out.begin(), *p);
    return out;
  }

  // Whether the last frame shows `text` in the 40-pixel font with its first cell at `x` + 40, as
  // DXPutString3 draws it; DXPutString3m's x follows from the length.
  bool ShowsMiddle(int x, int y, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
      const int glyph = MiddleGlyph(text[i]);
      if (glyph < 0) continue;
      if (!screens_test::Shows(host.frame, sprtext3_list->Items[glyph], x + 40 * int(i + 1), y)) return false;
    }
    return true;
  }
  bool ShowsCentred(int y, const std::string& text) {
    return ShowsMiddle((700 - 40 * int(text.size())) / 2 + 10, y, text);
  }

  static int MiddleGlyph(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c == '.') return 36;
    if (c == ':') return 37;
    return -1;
  }
};

// The same with the effects on.
class ClosingEffects : public ClosingFixture {
  std::string Settings() override { return "Use3d=1\n"; }
};

}  // namespace closing_test
