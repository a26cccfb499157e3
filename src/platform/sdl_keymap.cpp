/*
 * Turns an SDL key's scancode and keycode into Windows virtual-key codes by pure lookup, with no
 * state. VirtualKeysOf goes first by the label where it is a Latin letter, then, for letter
 * positions, by the label where it is known punctuation, and otherwise by ByPosition, a table laid
 * out for a US keyboard. A punctuation label is turned into its US scancode first, so that route
 * ends in the same table.
 */
#include "platform/sdl_keymap.h"

#include "platform/vk_codes.h"

namespace platform {

namespace {

// Range tests handle runs of consecutive scancodes and the switch takes the rest. A secondary of 0
// means the key has no separate left or right code.
TVirtualKeys ByPosition(SDL_Scancode sc) {
  // Virtual-key codes of letters and digits equal their ASCII characters, so an offset is enough:
  // SDL_SCANCODE_C gives 'A' + 2 = 'C'.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return {static_cast<uint8_t>('A' + (sc - SDL_SCANCODE_A)), 0};
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return {static_cast<uint8_t>('1' + (sc - SDL_SCANCODE_1)), 0};
  // SDL numbers 0 after 9, so counting from SDL_SCANCODE_1 would not give '0'.
  if (sc == SDL_SCANCODE_0) return {'0', 0};
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return {static_cast<uint8_t>(vk::kF1 + (sc - SDL_SCANCODE_F1)), 0};
  // The keypad has the same order: KP_3 gives kNumpad0 + 1 + 2, and KP_0, which follows KP_9, is
  // left to the switch.
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) {
    return {static_cast<uint8_t>(vk::kNumpad0 + 1 + (sc - SDL_SCANCODE_KP_1)), 0};
  }
  switch (sc) {
    case SDL_SCANCODE_KP_0: return {vk::kNumpad0, 0};
    // The main and keypad Enter keys share one code and cannot be told apart afterwards.
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: case SDL_SCANCODE_RETURN2: return {vk::kReturn, 0};
    case SDL_SCANCODE_ESCAPE: return {vk::kEscape, 0};
    case SDL_SCANCODE_BACKSPACE: return {vk::kBack, 0};
    case SDL_SCANCODE_TAB: return {vk::kTab, 0};
    case SDL_SCANCODE_SPACE: return {vk::kSpace, 0};
    case SDL_SCANCODE_PAUSE: return {vk::kPause, 0};
    case SDL_SCANCODE_CAPSLOCK: return {vk::kCapital, 0};
    case SDL_SCANCODE_PAGEUP: return {vk::kPrior, 0};
    case SDL_SCANCODE_PAGEDOWN: return {vk::kNext, 0};
    case SDL_SCANCODE_END: return {vk::kEnd, 0};
    case SDL_SCANCODE_HOME: return {vk::kHome, 0};
    case SDL_SCANCODE_LEFT: return {vk::kLeft, 0};
    case SDL_SCANCODE_UP: return {vk::kUp, 0};
    case SDL_SCANCODE_RIGHT: return {vk::kRight, 0};
    case SDL_SCANCODE_DOWN: return {vk::kDown, 0};
    case SDL_SCANCODE_PRINTSCREEN: return {vk::kSnapshot, 0};
    case SDL_SCANCODE_INSERT: return {vk::kInsert, 0};
    case SDL_SCANCODE_DELETE: return {vk::kDelete, 0};
    case SDL_SCANCODE_LGUI: return {vk::kLWin, 0};
    case SDL_SCANCODE_RGUI: return {vk::kRWin, 0};
    case SDL_SCANCODE_APPLICATION: return {vk::kApps, 0};
    case SDL_SCANCODE_KP_MULTIPLY: return {vk::kMultiply, 0};
    case SDL_SCANCODE_KP_PLUS: return {vk::kAdd, 0};
    case SDL_SCANCODE_KP_MINUS: return {vk::kSubtract, 0};
    case SDL_SCANCODE_KP_PERIOD: return {vk::kDecimal, 0};
    case SDL_SCANCODE_KP_DIVIDE: return {vk::kDivide, 0};
    case SDL_SCANCODE_NUMLOCKCLEAR: return {vk::kNumLock, 0};
    case SDL_SCANCODE_SCROLLLOCK: return {vk::kScroll, 0};
    // Modifiers carry both codes, so a test of either the generic or the sided key can succeed.
    case SDL_SCANCODE_LSHIFT: return {vk::kShift, vk::kLShift};
    case SDL_SCANCODE_RSHIFT: return {vk::kShift, vk::kRShift};
    case SDL_SCANCODE_LCTRL: return {vk::kControl, vk::kLControl};
    case SDL_SCANCODE_RCTRL: return {vk::kControl, vk::kRControl};
    case SDL_SCANCODE_LALT: return {vk::kMenu, vk::kLMenu};
    case SDL_SCANCODE_RALT: return {vk::kMenu, vk::kRMenu};
    case SDL_SCANCODE_SEMICOLON: return {vk::kOem1, 0};
    case SDL_SCANCODE_EQUALS: return {vk::kOemPlus, 0};
    case SDL_SCANCODE_COMMA: return {vk::kOemComma, 0};
    case SDL_SCANCODE_MINUS: return {vk::kOemMinus, 0};
    case SDL_SCANCODE_PERIOD: return {vk::kOemPeriod, 0};
    case SDL_SCANCODE_SLASH: return {vk::kOem2, 0};
    case SDL_SCANCODE_GRAVE: return {vk::kOem3, 0};
    case SDL_SCANCODE_LEFTBRACKET: return {vk::kOem4, 0};
    case SDL_SCANCODE_BACKSLASH: return {vk::kOem5, 0};
    case SDL_SCANCODE_RIGHTBRACKET: return {vk::kOem6, 0};
    case SDL_SCANCODE_APOSTROPHE: return {vk::kOem7, 0};
    case SDL_SCANCODE_NONUSBACKSLASH: return {vk::kOem102, 0};
    // Keys with no entry, F13 for example, give {0, 0}.
    default: return {};
  }
}

// The punctuation keys by the character they carry on a US keyboard.
SDL_Scancode PunctuationKey(SDL_Keycode label) {
  switch (label) {
    case ';': return SDL_SCANCODE_SEMICOLON;
    case '=': return SDL_SCANCODE_EQUALS;
    case ',': return SDL_SCANCODE_COMMA;
    case '-': return SDL_SCANCODE_MINUS;
    case '.': return SDL_SCANCODE_PERIOD;
    case '/': return SDL_SCANCODE_SLASH;
    case '`': return SDL_SCANCODE_GRAVE;
    case '[': return SDL_SCANCODE_LEFTBRACKET;
    case '\\': return SDL_SCANCODE_BACKSLASH;
    case ']': return SDL_SCANCODE_RIGHTBRACKET;
    case '\'': return SDL_SCANCODE_APOSTROPHE;
    // UNKNOWN sends VirtualKeysOf back to the key's position.
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

}  // namespace

TVirtualKeys VirtualKeysOf(SDL_Scancode sc, SDL_Keycode keycode) {
  // Tested before the position because layouts move letters: on a German keyboard the key at
  // SDL_SCANCODE_Y is labelled z and gives 'Z'.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return {static_cast<uint8_t>('A' + (keycode - SDLK_a)), 0};
  // Only letter positions look at a punctuation label. The AZERTY key at SDL_SCANCODE_6 is
  // labelled '-' but stays '6'.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
    // The AZERTY ',' lies at SDL_SCANCODE_M: it becomes SDL_SCANCODE_COMMA here and then
    // kOemComma.
    const SDL_Scancode punctuation = PunctuationKey(keycode);
    if (punctuation != SDL_SCANCODE_UNKNOWN) return ByPosition(punctuation);
  }
  // A Cyrillic label matches neither test, so the key at SDL_SCANCODE_A still gives 'A'.
  return ByPosition(sc);
}

}  // namespace platform
