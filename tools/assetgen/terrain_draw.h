// The back tiles of the earth maps: coast, forest, rock and plain-land pieces of both themes.
#pragma once

#include "canvas.h"
#include "world_tiles.h"

namespace assetgen::world {

// The 80 x 80 picture of one back tile, transparent where the water shows.
ItemData BackTileItem(const BackTile& tile);

}  // namespace assetgen::world
