// The mine is a ring. From the adit one comes to the first gallery, the rail junction, the trestle
// over the chasm and the great chamber; a drift past the lake leads back. The grotto and the second
// way out open off the great chamber.
#pragma once

#include "baker/places/markers.h"
#include "baker/places/mine/cave.h"

namespace dw::baker::mine {

constexpr Cavern kGallery{{0, 19}, {12, 14}, 8.5f}, kJunction{{32, 66}, {11, 10}, 8};
constexpr Cavern kChamber{{84, 20}, {20, 20}, 14}, kLake{{36, -5}, {14, 13}, 9};
constexpr Cavern kGrotto{{119, 32}, {7, 7}, 6.5f};
constexpr Chasm kChasm{{60, 63}, {15, 10, 6.5f}, 108};

constexpr Vec2 kSkylight{86, 19};

struct Pool {
  Vec2 centre;
  float radius;
};
constexpr Pool kPools[] = {{{36, -11.5f}, 8}, {{77, 3.5f}, 5.5f}};

struct Site {
  // From the way in to the great chamber, with rails all along.
  Path haulage{{0, -16}, {0, -4},  {0, 19},  {1, 36},  {6, 51},  {17, 62},
               {32, 66}, {47, 66}, {60, 63}, {73, 57}, {81, 46}, {84, 32}};
  Path drift{{68, 15}, {58, 8}, {48, 2}, {36, 1}, {24, 5}, {16, 12}, {7, 17}};
  Path spur{{25, 65}, {32, 70}, {35, 79}, {35, 88}};
  Path deadEnd{{100, 24}, {108, 27}, {117, 32}};
  Path wayOut{{90, 6}, {94, -4}, {95, -12}, {95, -19}};
  Cave cave;
  std::vector<Vec3> glimmers;  // where crystals light the rock

  Site();
};

// The level of the floor, which drops in two ramps toward the east.
float FloorLevel(Vec2 point);

// These note their crystals in the site, so the rock comes last.
void BuildTunnels(Layout& layout, Site& site);
void BuildCaverns(Layout& layout, Site& site);
void BuildRock(Layout& layout, Site& site);

// Grows crystals where a ray meets the rock.
void GrowCrystals(Layout& layout, Site& site, Vec3 from, Vec3 direction, float size);

}  // namespace dw::baker::mine
