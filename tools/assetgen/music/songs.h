// The eight tunes of the game, one composition per file.
#pragma once

#include "tracker.h"

namespace assetgen::music {

Song TitleTheme();      // menu, score table and name entry
Song StoreTheme();      // the store
Song BonusTheme();      // the bonus levels
Song SpaceEvenTheme();  // missions in space, even areas
Song EarthEvenTheme();  // missions on earth, even areas
Song EarthOddTheme();   // missions on earth, odd areas
Song SpaceOddTheme();   // missions in space, odd areas
Song GameOverTheme();   // game over

}  // namespace assetgen::music
