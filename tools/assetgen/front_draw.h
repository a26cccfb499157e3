// The front tiles of the earth maps: installations standing on the land.
#pragma once

#include "canvas.h"

namespace assetgen::world {

// The 80 x 80 picture of front item `item` (see FrontItem).
ItemData FrontTileItem(int item);

}  // namespace assetgen::world
