// What every tile value of the earth maps shows: the layout shared by the tile pictures and the
// maps, so both always agree.
//
// Back tiles are built on corners: each tile has four corners, each on the lower or the upper
// material of its set, and the picture's border depends only on the two corners of that border.
// A map whose neighbouring tiles agree on their shared corners therefore joins everywhere.
#pragma once

#include <array>
#include <optional>

namespace assetgen::world {

constexpr int kTileSize = 80;

// Corner bits: which corners of a tile lie on the upper material.
constexpr int kTopLeft = 1, kTopRight = 2, kBottomRight = 4, kBottomLeft = 8;
constexpr int kAllCorners = 15;

// Two themes with the same layout: temperate islands in back_list (values 1..49), arctic ones in
// back2_list (values 51..100). Value = base + set offset + mask (or variant number).
enum class Theme { kTemperate, kArctic };
enum class Inner { kNone, kForest, kRock };

constexpr int kThemeBase[2] = {0, 50};
constexpr int kCoastOffset = 0;    // + mask 1..15: land over water; mask 15 is plain land
constexpr int kForestOffset = 15;  // + mask 1..15: forest over plain land
constexpr int kRockOffset = 30;    // + mask 1..15: rock (temperate) or glacier ice (arctic)
constexpr int kVariantOffset = 45; // + 1..n: plain land with a feature in its middle
constexpr int kVariantCount[2] = {4, 5};
constexpr int kBackItems[2] = {49, 50};  // items in back_list and back2_list

struct BackTile {
  Theme theme = Theme::kTemperate;
  int coast = 0;              // coast corner mask; 15 = the tile is wholly land
  Inner inner = Inner::kNone;  // set drawn over plain land
  int inner_mask = 0;         // its corner mask
  int variant = 0;            // 1..n on plain land, 0 = none
};

inline int EncodeBack(const BackTile& t) {
  const int base = kThemeBase[t.theme == Theme::kArctic];
  if (t.coast == 0) return 0;
  if (t.coast < kAllCorners) return base + kCoastOffset + t.coast;
  if (t.inner == Inner::kForest) return base + kForestOffset + t.inner_mask;
  if (t.inner == Inner::kRock) return base + kRockOffset + t.inner_mask;
  if (t.variant > 0) return base + kVariantOffset + t.variant;
  return base + kCoastOffset + kAllCorners;
}

// The tile a back value shows; nothing for 0 (open water) and for values no list item stands for.
inline std::optional<BackTile> DecodeBack(int value) {
  BackTile t;
  int v = value;
  if (v >= 51 && v <= 100) {
    t.theme = Theme::kArctic;
    v -= 50;
  } else if (v < 1 || v > 49) {
    return std::nullopt;
  }
  if (v <= 15) {
    t.coast = v;
  } else if (v <= 30) {
    t.coast = kAllCorners, t.inner = Inner::kForest, t.inner_mask = v - kForestOffset;
  } else if (v <= 45) {
    t.coast = kAllCorners, t.inner = Inner::kRock, t.inner_mask = v - kRockOffset;
  } else {
    t.coast = kAllCorners, t.variant = v - kVariantOffset;
    if (t.variant > kVariantCount[t.theme == Theme::kArctic]) return std::nullopt;
  }
  return t;
}

// Front items; the front value of item i is i + 1.
enum FrontItem : int {
  kCommandPost = 0,
  kHangar = 1,
  kFuelTanks = 2,
  kRadar = 3,
  kWallAcross = 4,   // wall running left-right
  kWallAlong = 5,    // wall running up-down
  kPipeAcross = 6,
  kPipeAlong = 7,
  kWallTower = 8,    // walls may meet it from any side
  kGunPit = 9,       // spawner 10
  kHardstand = 10,   // spawner 11
  kPumpHouse = 11,   // pipes may meet it from any side
  kBunker = 12,      // spawner 13
  kLaunchPadTop = 13,     // spawner 14: its installation is two tiles tall
  kLaunchPadBottom = 14,  // the lower half, always right below the top
  kHelipad = 15,     // spawner 16
  kBridge = 16,      // raised road running left-right
  kBridgeHead = 17,  // roads may meet it from any side
  kMast = 18,
  kFrontItemCount = 19,
};

constexpr int FrontValue(int item) { return item + 1; }

// Connections a front item makes to its neighbours, by side: up, right, down, left.
enum class Link { kNone, kWall, kPipe, kRoad, kPad };
struct FrontLinks {
  std::array<Link, 4> needs{};   // the neighbour on that side must link back
  std::array<Link, 4> offers{};  // a neighbour may link here
};

inline FrontLinks LinksOf(int item) {
  using L = Link;
  FrontLinks f;
  auto across = [&](L k) { f.needs = {L::kNone, k, L::kNone, k}; f.offers = f.needs; };
  auto along = [&](L k) { f.needs = {k, L::kNone, k, L::kNone}; f.offers = f.needs; };
  auto hub = [&](L k) { f.offers = {k, k, k, k}; };
  switch (item) {
    case kWallAcross: across(L::kWall); break;
    case kWallAlong: along(L::kWall); break;
    case kPipeAcross: across(L::kPipe); break;
    case kPipeAlong: along(L::kPipe); break;
    case kBridge: across(L::kRoad); break;
    case kWallTower: hub(L::kWall); break;
    case kPumpHouse: hub(L::kPipe); break;
    case kBridgeHead: f.offers = {L::kNone, L::kRoad, L::kNone, L::kRoad}; break;
    case kLaunchPadTop: f.needs[2] = f.offers[2] = L::kPad; break;
    case kLaunchPadBottom: f.needs[0] = f.offers[0] = L::kPad; break;
    default: break;
  }
  return f;
}

// The front items whose tiles release a ground enemy.
constexpr std::array<int, 5> kSpawnerItems = {kGunPit, kHardstand, kBunker, kLaunchPadTop, kHelipad};

}  // namespace assetgen::world
