// The brutes of the mine. The boss has the ogre's skeleton enlarged, so his body and his motions
// are written at the ogre's size and scaled last.
#pragma once

#include "baker/rig/bundles.h"

namespace dw::baker {

void AddOgreJobs(Jobs& jobs);

namespace ogres {

constexpr float kBossScale = 1.21f;
// The middle of the closed right fist, and how far a haft in it leans toward the knuckles.
constexpr Vec3 kFist{.625f, .66f, .07f};
constexpr float kHaftSlant = 30;

const Skeleton& OgreSkeleton();

Shape Ogre(Detail detail);
Shape Boss(Detail detail);
Clips OgreMotions();
Clips BossMotions();

}  // namespace ogres
}  // namespace dw::baker
