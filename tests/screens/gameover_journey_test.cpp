// A game lost by quitting a mission, its code read off the game-over screen and typed in again
// on the code screen by keys: the restored game opens the store with the missions, the rank and
// the credit the code carries.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "frame/globals.h"
#include "game_fixture.h"
#include "screens/continue_code.h"

namespace {

constexpr uint8_t kEnter = 13, kEscape = 27, kDown = 40;

class GameOverJourney : public test::GameFixture {
 protected:
  void Tap(uint8_t vk) {
    host.Key(vk, true);
    RunTicks(1);
    host.Key(vk, false);
    RunTicks(1);
  }
  void RunUntil(uint8_t state, int limit) {
    for (int t = 0; t < limit && !(game_state == state && intro_timer == 0); ++t) RunTicks(1);
    ASSERT_TRUE(host.errors.empty()) << host.errors.front();
    ASSERT_EQ(game_state, state);
    ASSERT_EQ(intro_timer, 0);
  }
  // Types `text` on the code screen, holding each key until it is taken.
  void TypeCode(const std::string& text) {
    for (char c : text) {
      const uint8_t vk = uint8_t(std::toupper(static_cast<unsigned char>(c)));
      const int32_t before = cursor_pos;
      host.Key(vk, true);
      for (int t = 0; t < 12 && cursor_pos == before; ++t) RunTicks(1);
      host.Key(vk, false);
      ASSERT_EQ(cursor_pos, before + 1) << "key " << c;
    }
  }
};

}  // namespace

TEST_F(GameOverJourney, TheCodeOfALostGameRestoresItInTheStore) {
  PrepareData();
  StartGame();
  ASSERT_TRUE(host.errors.empty()) << host.errors.front();
  RunUntil(state_menu, 40);
  Tap(kEnter);  // one player, on medium
  ASSERT_EQ(game_state, state_choose);
  // Two space missions and one on earth done, rank captain, and some equipment.
  space_area = 2;
  earth_area = 1;
  player1.rank = 2;
  player1.weapon = 2;
  player1.score = 5000;
  Tap(kEnter);  // space mission 3
  RunUntil(state_level, 110);
  RunTicks(50);
  Tap(kEscape);
  ASSERT_EQ(game_state, state_game_over);

  std::string code = "0";  // appended: GCC 12 warns (falsely) on "0" + a string
  code += code_tokens[5];
  code += "212";
  EXPECT_EQ(code_text, code);
  RunTicks(520);
  SaveFrame("journey_game_over");
  Tap(kEscape);
  ASSERT_EQ(game_state, state_name_entry);

  // Name entry and the score table lie between; the menu is opened straight away.
  game_state = state_menu;
  intro_timer = 0;
  RunTicks(1);
  Tap(kDown);
  Tap(kDown);
  Tap(kEnter);  // the code entry
  ASSERT_EQ(game_state, state_code);
  TypeCode(code);
  RunTicks(3);
  SaveFrame("journey_code_typed");
  // Enter too waits for the typing rhythm.
  host.Key(kEnter, true);
  for (int t = 0; t < 12 && game_state == state_code; ++t) RunTicks(1);
  host.Key(kEnter, false);
  ASSERT_EQ(game_state, state_store);
  EXPECT_EQ(space_area, 2);
  EXPECT_EQ(earth_area, 1);
  EXPECT_EQ(player1.rank, 2);
  EXPECT_EQ(player1.credit, 3 * 1700 - 100 * difficulty);
  EXPECT_EQ(player1.weapon, 0);
  EXPECT_EQ(player1.score, 0);
  EXPECT_EQ(player1.dead, 0);
  RunUntil(state_store, 110);
  RunTicks(2);
  SaveFrame("journey_restored_store");
  EXPECT_EQ(game_state, state_store);
}
