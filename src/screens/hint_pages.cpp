// The ten hint pages: the basics, the items (two pages), how to play, how to continue, the store
// (three pages), the ranks and the bonus levels.
#include "screens/hint_pages.h"

#include "frame/globals.h"

namespace {

constexpr THintFont S = THintFont::small;
constexpr bool kAnim = true, kStill = false;

// The basics.
constexpr THintText kTexts1[] = {
    {S, 0, 70, "the basics"},
    {S, 0, 100, "there are 20 levels to play. when you start a game, "},
    {S, 0, 120, "you will enter the mission room."},
    {S, 0, 230, "here you can choose to play a mission in space (easy) or on earth (hard)."},
    {S, 0, 250, "when you start a new game, you cannot play an earth mission at once."},
    {S, 0, 270, "you have to finish some levels in space first in order to prove you are"},
    {S, 0, 290, "worthy and man or woman enough to defeat the alien invaders."},
    {S, 0, 420, "this is your ship, try to avoid any damages:"},
    {S, 0, 440, "if you hit a monster or projectile or missile, you will loose energy."},
    {S, 0, 460, "if your energy is exhausted, the game is over and earth will be lost."},
    {S, 0, 480, "blow up alien ships and you will get more score and credit. "},
    {S, 0, 500, "but the most important thing is to survive."},
    {S, 0, 520, "it is not necessary to destroy all alien ships. when you reach"},
    {S, 0, 540, "the end of a level you will have to destroy the boss to finish the level."},
};
// The open space and earth columns of the mission room, and both players' ship bodies.
constexpr THintPicture kPictures1[] = {
    {&choose_list, 3, 100, 136, kStill},
    {&choose_list, 5, 350, 136, kStill},
    {&ship_list, 0, 60, 320, kStill},
    {&ship_list, 13, 300, 320, kStill},
};

// The items, first half: each text lies 40 pixels below the top of its item.
constexpr THintText kTexts2[] = {
    {S, 0, 70, "the items:"},
    {S, 90, 120, "xtra money. if you finish a level, you need money to buy equipment"},
    {S, 90, 180, "xtra energy. this will refresh some of your lost energy"},
    {S, 90, 240, "a faster engine. this makes you move faster in vertical direction"},
    {S, 90, 300, "a better armor. it will reduce damages from monsters and projectiles"},
    {S, 90, 360, "extra weapon. can shoot 3 projectiles the same time"},
    {S, 90, 420, "better wings. they make you move faster in horizontal direction"},
    {S, 90, 480, "a powerful laser. for a moment you will have the ultimate weapon"},
    {S, 90, 540, "have indestructible projectiles for a few moments"},
};
// Money to piercing shots, 60 pixels apart, and the small money beside the big.
constexpr THintPicture kPictures2[] = {
    {&item_list, 0, 10, 80, kAnim},   {&item_list, 1, 10, 140, kAnim}, {&item_list, 2, 10, 200, kAnim},
    {&item_list, 3, 10, 260, kAnim},  {&item_list, 4, 10, 320, kAnim}, {&item_list, 5, 10, 380, kAnim},
    {&item_list, 6, 10, 440, kAnim},  {&item_list, 7, 10, 500, kAnim}, {&item_list, 21, 40, 80, kAnim},
};

// The items, second half.
constexpr THintText kTexts3[] = {
    {S, 0, 70, "the items:"},
    {S, 90, 120, "3 fine nuclear bombs. launch them with your alternate fire button"},
    {S, 90, 180, "a surprise. maybe good, maybe bad"},
    {S, 90, 240, "3 shields to protect your ship. use them with your shield button"},
    {S, 90, 300, "a nice fellow, a satellite. it can shoot and smash enemy ships"},
    {S, 90, 360, "not so nice. turbulence in your steering system for a while"},
    {S, 190, 420, "collect every letter. you will earn a lot of credits"},
    {S, 190, 480, "collect every pill. you will earn a promotion and credits"},
};
// Bombs to turbulence in a column, then the five letters and the three pills in rows.
constexpr THintPicture kPictures3[] = {
    {&item_list, 8, 10, 80, kAnim},   {&item_list, 9, 10, 140, kAnim},  {&item_list, 10, 10, 200, kAnim},
    {&item_list, 11, 10, 260, kAnim}, {&item_list, 12, 10, 320, kAnim},
    {&item_list, 13, 10, 380, kAnim}, {&item_list, 14, 40, 380, kAnim}, {&item_list, 15, 70, 380, kAnim},
    {&item_list, 16, 100, 380, kAnim}, {&item_list, 17, 130, 380, kAnim},
    {&item_list, 18, 10, 440, kAnim}, {&item_list, 19, 40, 440, kAnim}, {&item_list, 20, 70, 440, kAnim},
};

// How to play.
constexpr THintText kTexts4[] = {
    {S, 0, 70, "how to play the game:"},
    {S, 0, 260, "try to shoot transporters. when you blow up all of them in a convoy,"},
    {S, 0, 280, "you will earn an xtra item. items are explained on page 2 of the hints."},
    {S, 0, 420, "some of the alien ships only appear in a swarm. if you shoot a complete"},
    {S, 0, 440, "swarm, you earn an xtra item, too. swarms appear occasionally."},
    {S, 0, 480, "the only way to win the game is to finish all 20 levels and destroy"},
    {S, 0, 500, "the boss of every single level."},
};
// Two transporter kinds, then two swarm kinds.
constexpr THintPicture kPictures4[] = {
    {&monsterx_list, 0, 0, 90, kStill},
    {&monsterx_list, 10, 100, 90, kStill},
    {&monsterx_list, 5, 0, 320, kStill},
    {&monsterx_list, 14, 100, 320, kStill},
};

// How to continue, with a copy of the game-over screen below the text.
constexpr THintText kTexts5[] = {
    {S, 0, 70, "how to continue a game:"},
    {S, 0, 100, "if you run out of energy and the game is over, you will see"},
    {S, 0, 120, "a code on the screen. remember this code. "},
    {S, 0, 140, "in the main menu you can choose ...edit code..."},
    {S, 0, 160, "and enter your code there. you will now enter the shop and return"},
    {S, 0, 180, "to the level you died in during the last game."},
    {THintFont::big_centred, 0, 300, "game over"},
    {THintFont::middle_centred, 0, 400, "press esc"},
    {THintFont::middle_centred, 0, 500, "code xxxxxx"},
};

// The store, first page.
constexpr THintText kTexts6[] = {
    {S, 0, 70, "how to buy equipment in the store"},
    {S, 0, 100, "use the up and down keys to select an item."},
    {S, 0, 120, "buy the chosen item by pressing space or fire."},
    {S, 0, 170, "the faster the engine, the faster you move in vertical direction"},
    {S, 0, 270, "the better the armor, the less you will be damaged"},
    {S, 0, 370, "better weapons shoot more and harder projectiles in front direction"},
    {S, 0, 470, "the better the wings, the faster you move in horizontal direction"},
};
// Player 1's engine, armour, weapon and wings add-ons of levels 1 to 3.
constexpr THintPicture kPictures6[] = {
    {&ship_list, 1, 100, 140, kStill},  {&ship_list, 2, 190, 140, kStill},  {&ship_list, 3, 280, 140, kStill},
    {&ship_list, 4, 100, 270, kStill},  {&ship_list, 5, 190, 270, kStill},  {&ship_list, 6, 280, 270, kStill},
    {&ship_list, 7, 100, 350, kStill},  {&ship_list, 8, 190, 350, kStill},  {&ship_list, 9, 280, 350, kStill},
    {&ship_list, 10, 100, 450, kStill}, {&ship_list, 11, 190, 450, kStill}, {&ship_list, 12, 280, 450, kStill},
};

// The store, second page.
constexpr THintText kTexts7[] = {
    {S, 0, 70, "how to buy equipment in the store"},
    {S, 0, 150, "better rearshot shoots harder projectiles in rear direction"},
    {S, 0, 250, "better xshot shoots harder projectiles in diagonal directions"},
    {S, 0, 350, "better cells recharge lost energy faster"},
    {S, 0, 450, "autofire, you just have to press the fire key"},
};
// Player 2's rear and diagonal guns, the energy cells, and the autofire picture.
constexpr THintPicture kPictures7[] = {
    {&ship_list, 29, 100, 130, kStill}, {&ship_list, 30, 190, 130, kStill}, {&ship_list, 31, 280, 130, kStill},
    {&ship_list, 35, 100, 250, kStill}, {&ship_list, 36, 190, 250, kStill}, {&ship_list, 37, 280, 250, kStill},
    {&ship_list, 43, 100, 330, kStill}, {&ship_list, 44, 190, 330, kStill}, {&ship_list, 45, 280, 330, kStill},
    {&store_list, 6, 170, 450, kStill},
};

// The store, third page.
constexpr THintText kTexts8[] = {
    {S, 0, 70, "how to buy equipment in the store"},
    {S, 0, 90, "the following equipment may be destroyed or used up"},
    {S, 0, 190, "a satellite shoots projetiles and smashes enemy ships"},
    {S, 0, 290, "a launcher fires rockets and smashes enemy ships"},
    {S, 0, 390, "nuclear bombs help you to clean the screen"},
    {S, 0, 490, "if you have a shield turned on, you will not be damaged"},
};
// The satellites of levels 1 to 3, two drones, three bombs and the shields of levels 1 to 3.
constexpr THintPicture kPictures8[] = {
    {&satelite_list, 0, 100, 130, kAnim}, {&satelite_list, 1, 190, 130, kAnim}, {&satelite_list, 2, 280, 130, kAnim},
    {&ship_list, 46, 100, 210, kAnim},    {&ship_list, 46, 190, 210, kAnim},
    {&ship_list, 38, 100, 340, kStill},   {&ship_list, 38, 190, 340, kStill},   {&ship_list, 38, 280, 340, kStill},
    {&store_list, 60, 100, 420, kStill},  {&store_list, 61, 190, 420, kStill},  {&store_list, 62, 280, 420, kStill},
};

// The ranks: each insignia with its label below and to the right, both 10 pixels further right
// per rank.
constexpr THintText kTexts9[] = {
    {S, 0, 60, "the promotion level"},
    {S, 90, 110, "beginning level: private"},
    {S, 100, 180, "officer"},
    {S, 110, 250, "captain"},
    {S, 120, 320, "colonel"},
    {S, 130, 390, "major"},
    {S, 140, 460, "squadron leader"},
    {S, 150, 530, "chief marshall"},
};
constexpr THintPicture kPictures9[] = {
    {&equipp_list, 9, 10, 70, kStill},   {&equipp_list, 10, 20, 140, kStill}, {&equipp_list, 11, 30, 210, kStill},
    {&equipp_list, 12, 40, 280, kStill}, {&equipp_list, 13, 50, 350, kStill}, {&equipp_list, 14, 60, 420, kStill},
    {&equipp_list, 15, 70, 490, kStill},
};

// The bonus levels, each with the mission room's picture of it beside its text.
constexpr THintText kTexts10[] = {
    {S, 0, 60, "the bonus areas"},
    {S, 0, 90, "collect the items and avoid any damage"},
    {S, 20, 120, "avoid colliding with enemies or projectiles."},
    {S, 20, 150, "collect credits and gain a superbonus, if you survive"},
    {S, 0, 240, "shoot all enemies in a wave"},
    {S, 20, 270, "shoot as many enemies as you can for bonus credits"},
    {S, 20, 300, "until you collide with an enemy or the time is up."},
    {S, 0, 390, "use the buttons to save the transport"},
    {S, 20, 420, "protect the transport, shoot enemies and use the"},
    {S, 20, 450, "buttons to your left and to your right to steer the"},
    {S, 20, 480, "transporter, so it does not collide with an asteroid."},
};
constexpr THintPicture kPictures10[] = {
    {&choose_list, 17, 620, 100, kStill},
    {&choose_list, 18, 620, 250, kStill},
    {&choose_list, 19, 620, 400, kStill},
};

const THintPage kPages[kHintPages] = {
    {kTexts1, kPictures1}, {kTexts2, kPictures2}, {kTexts3, kPictures3}, {kTexts4, kPictures4},
    {kTexts5, {}},         {kTexts6, kPictures6}, {kTexts7, kPictures7}, {kTexts8, kPictures8},
    {kTexts9, kPictures9}, {kTexts10, kPictures10},
};

}  // namespace

const THintPage* hint_page_content(int page) {
  if (page < 1 || page > kHintPages) return nullptr;
  return &kPages[page - 1];
}
