/*
 * Draws the ten hint pages through Game_hints and compares each presented frame, pixel for pixel,
 * with one assembled from the tables below. Text lines and pictures are listed as data, and
 * Expected sends them through the game's own drawing routines, so a mismatch points at content,
 * position or drawing order. Both sides would agree on a picture that draws nothing, so Visible
 * also measures how much of each one can be seen. Expected paints over the back buffer, so the
 * page has to be shown and its frame copied first. The last test replays the random generator to
 * predict a page's particles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/effects.h"
#include "frame/particles.h"
#include "options_hints_fixture.h"
#include "picture_probe.h"
#include "platform/random.h"

using namespace options_hints_test;

namespace {

// A text and the position that Expected hands unchanged to DXPutString.
struct Line {
  int x, y;
  std::string text;
};
// One entry of a picture list at a pixel position. An animated picture is drawn with the pattern
// numbered by anim_frame, a still one with pattern 0 whatever the animation does.
struct Picture {
  platform::TDXImageList* list;
  int item, x, y;
  bool animated;
};

// The small-font lines of every page; page 9's rank labels and page 5's big lines come below.
const std::vector<Line> kSmallLines[10] = {
    /* page 1 */ {
        {0, 70, "the basics"},
        {0, 100, "there are 20 levels to play. when you start a game, "},
        {0, 120, "you will enter the mission room."},
        {0, 230, "here you can choose to play a mission in space (easy) or on earth (hard)."},
        {0, 250, "when you start a new game, you cannot play an earth mission at once."},
        {0, 270, "you have to finish some levels in space first in order to prove you are"},
        {0, 290, "worthy and man or woman enough to defeat the alien invaders."},
        {0, 420, "this is your ship, try to avoid any damages:"},
        {0, 440, "if you hit a monster or projectile or missile, you will loose energy."},
        {0, 460, "if your energy is exhausted, the game is over and earth will be lost."},
        {0, 480, "blow up alien ships and you will get more score and credit. "},
        {0, 500, "but the most important thing is to survive."},
        {0, 520, "it is not necessary to destroy all alien ships. when you reach"},
        {0, 540, "the end of a level you will have to destroy the boss to finish the level."},
    },
    /* page 2 */ {
        {0, 70, "the items:"},
        {90, 120, "xtra money. if you finish a level, you need money to buy equipment"},
        {90, 180, "xtra energy. this will refresh some of your lost energy"},
        {90, 240, "a faster engine. this makes you move faster in vertical direction"},
        {90, 300, "a better armor. it will reduce damages from monsters and projectiles"},
        {90, 360, "extra weapon. can shoot 3 projectiles the same time"},
        {90, 420, "better wings. they make you move faster in horizontal direction"},
        {90, 480, "a powerful laser. for a moment you will have the ultimate weapon"},
        {90, 540, "have indestructible projectiles for a few moments"},
    },
    /* page 3 */ {
        {0, 70, "the items:"},
        {90, 120, "3 fine nuclear bombs. launch them with your alternate fire button"},
        {90, 180, "a surprise. maybe good, maybe bad"},
        {90, 240, "3 shields to protect your ship. use them with your shield button"},
        {90, 300, "a nice fellow, a satellite. it can shoot and smash enemy ships"},
        {90, 360, "not so nice. turbulence in your steering system for a while"},
        {190, 420, "collect every letter. you will earn a lot of credits"},
        {190, 480, "collect every pill. you will earn a promotion and credits"},
    },
    /* page 4 */ {
        {0, 70, "how to play the game:"},
        {0, 260, "try to shoot transporters. when you blow up all of them in a convoy,"},
        {0, 280, "you will earn an xtra item. items are explained on page 2 of the hints."},
        {0, 420, "some of the alien ships only appear in a swarm. if you shoot a complete"},
        {0, 440, "swarm, you earn an xtra item, too. swarms appear occasionally."},
        {0, 480, "the only way to win the game is to finish all 20 levels and destroy"},
        {0, 500, "the boss of every single level."},
    },
    /* page 5 */ {
        {0, 70, "how to continue a game:"},
        {0, 100, "if you run out of energy and the game is over, you will see"},
        {0, 120, "a code on the screen. remember this code. "},
        {0, 140, "in the main menu you can choose ...edit code..."},
        {0, 160, "and enter your code there. you will now enter the shop and return"},
        {0, 180, "to the level you died in during the last game."},
    },
    /* page 6 */ {
        {0, 70, "how to buy equipment in the store"},
        {0, 100, "use the up and down keys to select an item."},
        {0, 120, "buy the chosen item by pressing space or fire."},
        {0, 170, "the faster the engine, the faster you move in vertical direction"},
        {0, 270, "the better the armor, the less you will be damaged"},
        {0, 370, "better weapons shoot more and harder projectiles in front direction"},
        {0, 470, "the better the wings, the faster you move in horizontal direction"},
    },
    /* page 7 */ {
        {0, 70, "how to buy equipment in the store"},
        {0, 150, "better rearshot shoots harder projectiles in rear direction"},
        {0, 250, "better xshot shoots harder projectiles in diagonal directions"},
        {0, 350, "better cells recharge lost energy faster"},
        {0, 450, "autofire, you just have to press the fire key"},
    },
    /* page 8 */ {
        {0, 70, "how to buy equipment in the store"},
        {0, 90, "the following equipment may be destroyed or used up"},
        {0, 190, "a satellite shoots projetiles and smashes enemy ships"},
        {0, 290, "a launcher fires rockets and smashes enemy ships"},
        {0, 390, "nuclear bombs help you to clean the screen"},
        {0, 490, "if you have a shield turned on, you will not be damaged"},
    },
    /* page 9 */ {},
    /* page 10 */ {
        {0, 60, "the bonus areas"},
        {0, 90, "collect the items and avoid any damage"},
        {20, 120, "avoid colliding with enemies or projectiles."},
        {20, 150, "collect credits and gain a superbonus, if you survive"},
        {0, 240, "shoot all enemies in a wave"},
        {20, 270, "shoot as many enemies as you can for bonus credits"},
        {20, 300, "until you collide with an enemy or the time is up."},
        {0, 390, "use the buttons to save the transport"},
        {20, 420, "protect the transport, shoot enemies and use the"},
        {20, 450, "buttons to your left and to your right to steer the"},
        {20, 480, "transporter, so it does not collide with an asteroid."},
    },
};

// Page 9: each rank's label 70 pixels lower and 10 further right than the one before.
void AddRankLabels(std::vector<Line>& lines) {
  // The array index is the rank and sets the label's offset, so the order here has to match the
  // picture order of page 9 in Pictures.
  const char* const labels[7] = {"beginning level: private", "officer",         "captain",       "colonel",
                                 "major",                    "squadron leader", "chief marshall"};
  lines.push_back({0, 60, "the promotion level"});
  // The last rank, r = 6, lands at (150, 530).
  for (int r = 0; r < 7; ++r) lines.push_back({90 + 10 * r, 110 + 70 * r, labels[r]});
}

// Lists a page's pictures in drawing order, with pages counted from 1. A page without pictures
// gives an empty list, so callers can loop over the result without asking.
std::vector<Picture> Pictures(int page) {
  std::vector<Picture> p;
  // Adds three consecutive items of one list side by side, at x 100, 190 and 280. It fits only
  // where the item number rises with the column; rows that repeat an item are written out below.
  auto row_of_three = [&](platform::TDXImageList* list, int first, int y, bool animated) {
    for (int k = 1; k <= 3; ++k) p.push_back({list, first + k - 1, 10 + 90 * k, y, animated});
  };
  switch (page) {
    case 1:
      p = {{choose_list, 3, 100, 136, false}, {choose_list, 5, 350, 136, false},
           {ship_list, 0, 60, 320, false},    {ship_list, 13, 300, 320, false}};
      break;
    case 2:
      // Each picture starts 40 pixels above its text: item 7 is at y 500 and its line at 540.
      for (int i = 0; i <= 7; ++i) p.push_back({item_list, i, 10, 80 + 60 * i, true});
      // Item 21 shares the first row with item 0, 30 pixels to its right.
      p.push_back({item_list, 21, 40, 80, true});
      break;
    case 3:
      // Subtracting 8 restarts the rows at the top of the page, so item 8 is at y 80 and item 12
      // at 320.
      for (int i = 8; i <= 12; ++i) p.push_back({item_list, i, 10, 80 + 60 * (i - 8), true});
      // These five share one row, 30 pixels apart from x 10 to 130, which is why the text beside
      // them starts at 190 instead of 90.
      for (int i = 13; i <= 17; ++i) p.push_back({item_list, i, 10 + 30 * (i - 13), 380, true});
      for (int i = 18; i <= 20; ++i) p.push_back({item_list, i, 10 + 30 * (i - 18), 440, true});
      break;
    case 4:
      p = {{monsterx_list, 0, 0, 90, false}, {monsterx_list, 10, 100, 90, false},
           {monsterx_list, 5, 0, 320, false}, {monsterx_list, 14, 100, 320, false}};
      break;
    case 6:
      row_of_three(ship_list, 1, 140, false);
      row_of_three(ship_list, 4, 270, false);
      row_of_three(ship_list, 7, 350, false);
      row_of_three(ship_list, 10, 450, false);
      break;
    case 7:
      // The rows skip parts of the list: items 29 to 31, then 35 to 37, then 43 to 45.
      row_of_three(ship_list, 29, 130, false);
      row_of_three(ship_list, 35, 250, false);
      row_of_three(ship_list, 43, 330, false);
      p.push_back({store_list, 6, 170, 450, false});
      break;
    case 8:
      row_of_three(satelite_list, 0, 130, true);
      // The same item twice, so row_of_three, which counts the item number up, cannot be used. The
      // three copies of item 38 below are written out for the same reason.
      p.push_back({ship_list, 46, 100, 210, true});
      p.push_back({ship_list, 46, 190, 210, true});
      for (int k = 1; k <= 3; ++k) p.push_back({ship_list, 38, 10 + 90 * k, 340, false});
      row_of_three(store_list, 60, 420, false);
      break;
    case 9:
      // Steps down and right by the same amounts as AddRankLabels, which keeps each picture 80
      // pixels left of its label and 40 above it. Changing one set of steps means changing the
      // other.
      for (int r = 0; r < 7; ++r) p.push_back({equipp_list, 9 + r, 10 + 10 * r, 70 + 70 * r, false});
      break;
    case 10:
      p = {{choose_list, 17, 620, 100, false}, {choose_list, 18, 620, 250, false},
           {choose_list, 19, 620, 400, false}};
      break;
    // Page 5 ends up here, since it consists of text alone.
    default: break;
  }
  return p;
}

class HintsPages : public OptionsHintsFixture {
 protected:
  void SetUp() override {
    OptionsHintsFixture::SetUp();
    game_state = state_hints;
    // Time enough for all the frames drawn below: the count falls by two a tick, and the longest
    // test shows thirty frames.
    screen_timer = 4000;
  }
  // One tick of the page, without the clock moving.
  std::vector<uint16_t> Show(int32_t page, uint8_t anim) {
    // Page and animation step are written straight into the globals, so no key press or elapsed
    // time is needed to reach a given picture. The returned vector is a copy, which later drawing
    // cannot change.
    hint_page = page;
    anim_frame = anim;
    form().Game_hints();
    return host.frame;
  }
  // The page as it should look, drawn by the game's own drawing routines: black, the pictures,
  // the texts over them, the title and the footer.
  std::vector<uint16_t> Expected(int page, uint8_t anim) {
    platform::TDirectDrawSurface& dest = form().DXDraw.BackBuffer();
    // The back buffer still holds whatever was drawn last, and any pixel left over would count as
    // part of the expected page.
    dest.FillSurface(0);
    for (const Picture& p : Pictures(page)) p.list->Items[size_t(p.item)].DrawPattern(dest, p.x, p.y, p.animated ? anim : 0);
    // A copy, because page 9 appends its rank labels while the table stays constant. Page 1 is at
    // index 0.
    std::vector<Line> lines = kSmallLines[page - 1];
    if (page == 9) AddRankLabels(lines);
    for (const Line& l : lines) form().DXPutString(l.x, l.y, l.text);
    // These lines use the two larger fonts, whose routines take only a height, so they do not fit
    // into the table of small lines.
    if (page == 5) {
      form().DXPutString2m(300, "game over");
      form().DXPutString3m(400, "press esc");
      form().DXPutString3m(500, "code xxxxxx");
    }
    form().DXPutString3m(0, "dravost hint page " + std::to_string(page));
    form().DXPutString(0, 570, "left previous page");
    form().DXPutString(600, 570, "right next page");
    return BackBuffer();
  }
  // The share of a picture's drawn pixels that the frame shows (texts may cover a few).
  static double Visible(const std::vector<uint16_t>& frame, const Picture& p, int pattern) {
    const platform::TPictureCollectionItem& item = p.list->Items[size_t(p.item)];
    // The reference pixels come from the pattern itself and not from a drawn surface, so this
    // check does not depend on DrawPattern.
    const platform::TSurfaceView cell = item.PatternSurface(pattern);
    int drawn = 0, shown = 0;
    for (int py = 0; py < item.CellHeight(); ++py) {
      for (int px = 0; px < item.CellWidth(); ++px) {
        const int sx = p.x + px, sy = p.y + py;
        // Transparent pixels and those past the right or bottom edge are left out of both counts,
        // so a picture cut off by the screen is judged by its visible part. Negative positions are
        // not handled; the tables hold none.
        if (sx >= 800 || sy >= 600 || !item.Opaque(pattern, px, py)) continue;
        ++drawn;
        // The frame is stored row by row, 800 pixels each, so (100, 136) is element 108900. A
        // match adds 1, a covered or wrong pixel 0.
        shown += frame[size_t(sy) * 800 + size_t(sx)] == cell.At(px, py);
      }
    }
    // A picture with no drawn pixel counts as not visible, which avoids dividing by zero and makes
    // the test fail on it.
    return drawn == 0 ? 0.0 : double(shown) / drawn;
  }
};

TEST_F(HintsPages, EveryPageShowsItsTextsAndPictures) {
  for (int page = 1; page <= 10; ++page) {
    // Step 0 alone could not tell a moving picture from a still one, as both use pattern 0 there.
    // Step 5 separates them.
    for (uint8_t anim : {0, 5}) {
      SCOPED_TRACE(testing::Message() << "page " << page << " anim " << int(anim));
      const std::vector<uint16_t> frame = Show(page, anim);
      EXPECT_EQ(frame, Expected(page, anim));
      for (const Picture& p : Pictures(page)) {
        // Texts may hide up to two fifths of a picture. The pattern has to be chosen as in
        // Expected, or still pictures would be compared with the wrong one.
        EXPECT_GT(Visible(frame, p, p.animated ? anim : 0), 0.6) << "item " << p.item << " at " << p.x << ", " << p.y;
      }
    }
    // An extra frame at another step, saved as an image after the comparisons are done.
    Show(page, 2);
    SaveFrame("hints_page_" + std::to_string(page));
  }
}

// Checks selected pictures against positions written out by hand, independent of the table in
// Pictures, so a mistake shared by page and table cannot pass unnoticed.
TEST_F(HintsPages, PicturesStandWhereTheTextsSayAndTheItemsAnimate) {
  using screens_test::Shows;
  // A few pictures alone, where no text crosses them.
  std::vector<uint16_t> f = Show(1, 0);
  EXPECT_TRUE(Shows(f, choose_list->Items[3], 100, 136));
  EXPECT_TRUE(Shows(f, ship_list->Items[13], 300, 320));
  f = Show(2, 6);
  // Item 0 is in the first row and item 7 in the last, at 80 + 60 * 7 = 500, so both ends of the
  // column are covered.
  EXPECT_TRUE(Shows(f, item_list->Items[0], 10, 80, 6));
  EXPECT_TRUE(Shows(f, item_list->Items[7], 10, 500, 6));
  // Without this, an item whose patterns looked alike would pass the line above without having
  // moved.
  EXPECT_FALSE(Shows(f, item_list->Items[7], 10, 500, 0));
  f = Show(3, 3);
  // The last picture of each shared row: 10 + 30 * 4 = 130 for item 17 and 10 + 30 * 2 = 70 for
  // item 20.
  EXPECT_TRUE(Shows(f, item_list->Items[17], 130, 380, 3));
  EXPECT_TRUE(Shows(f, item_list->Items[20], 70, 440, 3));
  f = Show(8, 4);
  EXPECT_TRUE(Shows(f, satelite_list->Items[2], 280, 130, 4));
  EXPECT_TRUE(Shows(f, ship_list->Items[38], 280, 340));
  f = Show(9, 0);
  // The highest rank, r = 6: x is 10 + 60 and y is 70 + 420.
  EXPECT_TRUE(Shows(f, equipp_list->Items[15], 70, 490));
  f = Show(10, 0);
  EXPECT_TRUE(Shows(f, choose_list->Items[19], 620, 400));
}

// The same page set-up with settings under which particles are emitted. They live in a class of
// their own because random particles would spoil the exact comparisons above.
class HintsWeather : public HintsPages {
  std::string Settings() override { return "Use3d=1\nDetail=1\n"; }  // 1 in 80
};

// Finds a seed with the wanted outcome by making the page's random draws in the page's own order,
// then shows the page from that seed and compares the two particles with the predicted values.
TEST_F(HintsWeather, LavaThenSpaceParticlesFallFromAbove) {
  ASSERT_TRUE(use3d);
  // A seed on which both tries emit; each emitted particle draws its age as well.
  uint32_t seed = 0;
  int32_t x1 = 0, vy1 = 0, kind1 = 0, x2 = 0, vy2 = 0, kind2 = 0;
  // Both tries succeed for about one seed in 6400, so the search is short. A failed try goes on to
  // the next seed, which restarts the sequence.
  for (;; ++seed) {
    platform::RandSeed = seed;
    if (platform::RandomBelow(80) != 0) continue;
    x1 = platform::RandomBelow(700);
    vy1 = 2 + platform::RandomBelow(2);
    kind1 = particle_lava + platform::RandomBelow(7);
    // The value is not needed, but the draw is: leaving it out would shift every number of the
    // second particle.
    platform::RandomBelow(5);  // the particle's age
    if (platform::RandomBelow(80) != 0) continue;
    x2 = platform::RandomBelow(700);
    vy2 = 2 + platform::RandomBelow(2);
    kind2 = particle_space + platform::RandomBelow(7);
    break;
  }
  // Empties the list, so that the count below covers this frame alone. It comes before the seed is
  // set, so no random number drawn here could disturb the prediction.
  particles->expire_all();
  particles->update_all();
  // The search has used up draws, so the sequence is wound back to its start.
  platform::RandSeed = seed;
  Show(4, 0);
  ASSERT_EQ(particles->Count(), 2);
  const TParticle& space = *particles->head;  // newest first
  const TParticle& lava = *space.next;
  EXPECT_EQ(lava.kind, kind1);
  EXPECT_EQ(lava.x, x1);
  EXPECT_EQ(lava.vy, vy1);
  EXPECT_EQ(space.kind, kind2);
  EXPECT_EQ(space.x, x2);
  EXPECT_EQ(space.vy, vy2);
  // No sideways speed was drawn in the search either: the particle falls straight down.
  EXPECT_EQ(space.vx, 0);
}

}  // namespace
