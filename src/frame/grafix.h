// The 24 picture lists by file name, in the order they are created and loaded.
#pragma once

#include <array>

#include "platform/picture_list.h"

struct TImageListSlot {
  const char* name;                // the file is "grafik\" + name + ".dxg"
  platform::TDXImageList** list;  // the module-level variable that names it
};

const std::array<TImageListSlot, 24>& ImageListSlots();
