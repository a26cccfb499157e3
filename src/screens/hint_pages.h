// What each of the ten hint pages shows: its texts and its pictures, at their places.
#pragma once

#include <span>

#include "platform/picture_list.h"

enum class THintFont {
  small,          // left end of the first character at (x, y)
  middle_centred, // 40-pixel font centred at y (x unused)
  big_centred,    // 80-pixel font centred at y (x unused)
};

struct THintText {
  THintFont font;
  int x, y;
  const char* text;
};

struct THintPicture {
  platform::TDXImageList* const* list;  // the list's global, which the start-up fills
  int item, x, y;
  bool animated;  // drawn with the current anim_frame instead of cell 0
};

struct THintPage {
  std::span<const THintText> texts;
  std::span<const THintPicture> pictures;
};

constexpr int kHintPages = 10;

// Page 1..kHintPages; nullptr for any other number.
const THintPage* hint_page_content(int page);
