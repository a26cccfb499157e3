/*
 * Checks how a physical key and the label the active layout gives it become virtual key codes. The
 * first test feeds each scancode with a label built by a helper that imitates a US keyboard, which
 * pins the basic code table. The second supplies the labels by hand, to show when the label
 * decides and when the position does. Both walk a table of cases through the same lookup and
 * compare its primary and secondary code, sharing no state.
 */
#include <gtest/gtest.h>

#include "platform/sdl_keymap.h"

using platform::VirtualKeysOf;

namespace {

// What a US keyboard's keys carry: their letters, else SDL's code for the key itself.
SDL_Keycode UsLabel(SDL_Scancode sc) {
  // Works because both ranges run in alphabetical order without gaps: SDL_SCANCODE_Z is 25 past A,
  // and 'a' + 25 is 'z'.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return SDLK_a + (sc - SDL_SCANCODE_A);
  // The macro sets a high bit on the scancode, so even the digit and punctuation keys get a label
  // that is no printable character. Their expected codes below can therefore only come from the
  // position.
  return SDL_SCANCODE_TO_KEYCODE(sc);
}

}  // namespace

TEST(SdlKeymap, KeysASettingsFileCanNameMapToTheirVirtualKeyCodes) {
  struct Case {
    SDL_Scancode sc;
    // Left and right modifiers share vk and differ in vk2, as with 16 and 160 or 161 for Shift; 0
    // means the key has no second code.
    int vk, vk2;
  };
  const Case cases[] = {
      {SDL_SCANCODE_A, 'A', 0},          {SDL_SCANCODE_Z, 'Z', 0},           {SDL_SCANCODE_0, '0', 0},
      {SDL_SCANCODE_1, '1', 0},          {SDL_SCANCODE_9, '9', 0},           {SDL_SCANCODE_UP, 38, 0},
      {SDL_SCANCODE_DOWN, 40, 0},        {SDL_SCANCODE_LEFT, 37, 0},         {SDL_SCANCODE_RIGHT, 39, 0},
      {SDL_SCANCODE_SPACE, 32, 0},       {SDL_SCANCODE_RETURN, 13, 0},       {SDL_SCANCODE_KP_ENTER, 13, 0},
      {SDL_SCANCODE_ESCAPE, 27, 0},      {SDL_SCANCODE_PAUSE, 19, 0},        {SDL_SCANCODE_BACKSPACE, 8, 0},
      {SDL_SCANCODE_DELETE, 46, 0},      {SDL_SCANCODE_INSERT, 45, 0},       {SDL_SCANCODE_HOME, 36, 0},
      {SDL_SCANCODE_END, 35, 0},         {SDL_SCANCODE_PAGEUP, 33, 0},       {SDL_SCANCODE_PAGEDOWN, 34, 0},
      {SDL_SCANCODE_TAB, 9, 0},          {SDL_SCANCODE_LSHIFT, 16, 160},     {SDL_SCANCODE_RSHIFT, 16, 161},
      {SDL_SCANCODE_LCTRL, 17, 162},     {SDL_SCANCODE_RCTRL, 17, 163},      {SDL_SCANCODE_LALT, 18, 164},
      {SDL_SCANCODE_RALT, 18, 165},      {SDL_SCANCODE_F1, 112, 0},          {SDL_SCANCODE_F12, 123, 0},
      {SDL_SCANCODE_KP_0, 96, 0},        {SDL_SCANCODE_KP_5, 101, 0},        {SDL_SCANCODE_KP_9, 105, 0},
      {SDL_SCANCODE_KP_MULTIPLY, 106, 0}, {SDL_SCANCODE_KP_PLUS, 107, 0},    {SDL_SCANCODE_KP_MINUS, 109, 0},
      {SDL_SCANCODE_KP_PERIOD, 110, 0},  {SDL_SCANCODE_KP_DIVIDE, 111, 0},   {SDL_SCANCODE_SEMICOLON, 186, 0},
      {SDL_SCANCODE_EQUALS, 187, 0},     {SDL_SCANCODE_COMMA, 188, 0},       {SDL_SCANCODE_MINUS, 189, 0},
      {SDL_SCANCODE_PERIOD, 190, 0},     {SDL_SCANCODE_SLASH, 191, 0},       {SDL_SCANCODE_GRAVE, 192, 0},
      {SDL_SCANCODE_LEFTBRACKET, 219, 0}, {SDL_SCANCODE_BACKSLASH, 220, 0},  {SDL_SCANCODE_RIGHTBRACKET, 221, 0},
      {SDL_SCANCODE_APOSTROPHE, 222, 0}, {SDL_SCANCODE_UNKNOWN, 0, 0},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the scancode in
  // the message tells which row failed.
  for (const Case& c : cases) {
    const auto v = VirtualKeysOf(c.sc, UsLabel(c.sc));
    EXPECT_EQ(v.primary, c.vk) << "scancode " << int(c.sc);
    EXPECT_EQ(v.secondary, c.vk2) << "scancode " << int(c.sc);
  }
}

// Letters go by the key's label in the active layout, everything else by the key's position.
TEST(SdlKeymap, LettersFollowTheLayoutOtherKeysTheirPosition) {
  struct Case {
    const char* layout;
    SDL_Scancode sc;
    SDL_Keycode label;
    int vk;
  };
  // A letter place whose label is punctuation follows the label too: French M carries a comma and
  // gives 188. By position it would give 'M', which the key right of L already gives there. A
  // label outside the Latin letters, such as 0x439, falls back to the position.
  const Case cases[] = {
      {"German", SDL_SCANCODE_Y, SDLK_z, 'Z'},
      {"German", SDL_SCANCODE_Z, SDLK_y, 'Y'},
      {"German", SDL_SCANCODE_A, SDLK_a, 'A'},
      {"German", SDL_SCANCODE_SEMICOLON, 0xF6 /* ö */, 186},
      {"German", SDL_SCANCODE_MINUS, 0xDF /* ß */, 189},
      {"German", SDL_SCANCODE_1, SDLK_1, '1'},
      {"French", SDL_SCANCODE_Q, SDLK_a, 'A'},
      {"French", SDL_SCANCODE_A, SDLK_q, 'Q'},
      {"French", SDL_SCANCODE_W, SDLK_z, 'Z'},
      {"French", SDL_SCANCODE_Z, SDLK_w, 'W'},
      {"French", SDL_SCANCODE_SEMICOLON, SDLK_m, 'M'},  // M sits right of L
      {"French", SDL_SCANCODE_M, SDLK_COMMA, 188},      // and its place holds the comma
      {"French", SDL_SCANCODE_1, SDLK_AMPERSAND, '1'},  // digits stay by position
      {"French", SDL_SCANCODE_2, 0xE9 /* é */, '2'},
      {"French", SDL_SCANCODE_COMMA, SDLK_SEMICOLON, 188},
      {"French", SDL_SCANCODE_UP, SDLK_UP, 38},
      {"Dvorak", SDL_SCANCODE_Z, SDLK_SEMICOLON, 186},   // the last letter place carries ';'
      {"Russian", SDL_SCANCODE_Q, 0x439 /* й */, 'Q'},  // no Latin letters: by position
      {"Russian", SDL_SCANCODE_SEMICOLON, 0x436 /* ж */, 186},
  };
  for (const Case& c : cases) {
    const auto v = VirtualKeysOf(c.sc, c.label);
    EXPECT_EQ(v.primary, c.vk) << c.layout << " scancode " << int(c.sc);
    // No row is a modifier key, so the second code must be 0 throughout.
    EXPECT_EQ(v.secondary, 0) << c.layout << " scancode " << int(c.sc);
  }
}
