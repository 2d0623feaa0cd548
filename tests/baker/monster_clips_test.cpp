// The motions of the zombies, the ogres and the women.
#include <gtest/gtest.h>

#include "baker/cast/lady_clips/lady_clips.h"
#include "baker/cast/ogres/ogres.h"
#include "baker/cast/skeletons/biped.h"
#include "baker/cast/zombies/zombies.h"

namespace dw::baker {
namespace {

using namespace biped;

// The skeleton is held by reference and must outlive the troupe, while the clips are its own.
struct Troupe {
  const char* name;
  const Skeleton& skeleton;
  Clips clips;

  // An unknown name ends in an exception from at(), not in a wrong clip.
  const Clip& operator[](std::string_view clip) const {
    return clips.at(std::ranges::find(clips, clip, &Clip::name) - clips.begin());
  }
  Vec3 At(const Clip& clip, Bone bone, float t) const {
    return PlaceOf(skeleton, clip.motion(t), bone).position;
  }
};

// GoogleTest makes a new fixture for each test, so all four troupes are built anew every time.
class MonsterClips : public testing::Test {
 protected:
  const Troupe dead{"zombies", ZombieSkeleton(), zombies::Motions()};
  const Troupe ogre{"ogre", ogres::OgreSkeleton(), ogres::OgreMotions()};
  const Troupe boss{"boss", ogres::OgreSkeleton(), ogres::BossMotions()};
  const Troupe women{"ladies", LadySkeleton(), ladies::Motions()};
};

TEST_F(MonsterClips, NoJointSinksIntoTheGroundAndAllButDeathsEndAsTheyBegan) {
  for (const Troupe* troupe : {&dead, &ogre, &boss, &women}) {
    for (const Clip& clip : troupe->clips) {
      for (const Bone bone : {Head, ForearmR, ForearmL, HandR, HandL, ShinR, ShinL, FootR, FootL}) {
        SCOPED_TRACE(fmt::format("{} {} {}", troupe->name, clip.name, troupe->skeleton[bone].name));
        // Starting at 1 is enough, as only a joint at or below 0 fails; one that stays higher
        // simply leaves 1 here.
        float lowest = 1;
        for (float t = 0; t < 1; t += Frames(1) / clip.seconds)
          lowest = std::min(lowest, troupe->At(clip, bone, t).y);
        EXPECT_GT(lowest, 0);

        const Vec3 last = troupe->At(clip, bone, 1);
        // The dead must end with every listed joint below .6 m. Other clips must come back to
        // within 2 cm of their start, so that they can repeat without a jump.
        if (clip.name.starts_with("die"))
          EXPECT_LT(last.y, .6f);
        else
          EXPECT_LT(distance(last, troupe->At(clip, bone, 0)), .02f);
      }
    }
  }
}

TEST_F(MonsterClips, WhatBearsTheWeightKeepsPaceWithTheGround) {
  const struct {
    const Troupe& troupe;
    const char* clip;
    Bone bone;
    float down;  // a fraction at which it is flat on the ground
    // The speed is in the size of the skeleton. The boss shares the ogre's, so his 2.4 is divided
    // by kBossScale.
    float speed;
  } gaits[] = {{dead, "walk", FootR, .25f, .9f},
               {dead, "run", FootR, .2f, 1.9f},
               {dead, "crawl", HandR, .2f, 1.05f},
               {ogre, "run", FootR, .15f, 2.4f},
               {boss, "run", FootR, .18f, 2.4f / ogres::kBossScale},
               {women, "walk_bid", FootR, .2f, 1},
               {women, "run_pro02", FootR, .11f, 3}};
  for (const auto& [troupe, name, bone, down, speed] : gaits) {
    constexpr float kMoment = .04f;
    const Clip& clip = troupe[name];
    // While it bears weight, the limb should go back as fast as the body goes forward. The walk is
    // measured from .25 to .29 of the clip, and the distance over that time should come to .9
    // towards -Z.
    const Vec3 moved = troupe.At(clip, bone, down + kMoment) - troupe.At(clip, bone, down);
    EXPECT_LT(distance(moved / (kMoment * clip.seconds), -kZ * speed), .05f) << troupe.name << name;
  }
}

TEST_F(MonsterClips, AHandIsOutInFrontWhenTheGameDealsItsBlow) {
  const struct {
    const Troupe& troupe;
    const char* clip;
    Bone hand;
    // The fraction of the clip at which the blow lands: 15 / 55 is about .27.
    float lands;
  } blows[] = {{dead, "attack", HandR, 15 / 55.f},
               {dead, "attack", HandL, 25 / 55.f},
               {dead, "attackCrawl", HandR, .6f},
               {ogre, "attack", HandR, 19 / 48.f},
               {boss, "attack", HandR, 19 / 48.f}};
  for (const auto& [troupe, name, hand, lands] : blows) {
    const Vec3 at = troupe.At(troupe[name], hand, lands);
    // Forward is +Z, so the hand must be more than .85 m ahead, and within .45 m of the middle
    // line to either side.
    EXPECT_GT(at.z, .85f) << troupe.name << name;
    EXPECT_LT(abs(at.x), .45f) << troupe.name << name;
  }
}

}  // namespace
}  // namespace dw::baker
