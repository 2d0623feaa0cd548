/*
 * Registers two bake jobs for each brute, one for his body on his skeleton and one for the
 * skeleton with its clips. A single scale reaches the pivots, the body and the shifts of the
 * poses, and all three must get the same number or the body leaves its bones. The work itself
 * waits until a job runs.
 */
#include "baker/cast/ogres/ogres.h"

#include "baker/cast/skeletons/biped.h"

namespace dw::baker {
namespace ogres {
namespace {

using namespace biped;

// Middle and right-hand bones only, at scale 1. At the boss's 1.21 the HandR pivot goes from (.66,
// .82, .06) to about (.799, .992, .073).
constexpr std::pair<Bone, Vec3> kPivots[] = {{Body, {0, .95f, 0}},
                                             {Pelvis, {0, .97f, 0}},
                                             {Spine, {0, 1.12f, 0}},
                                             {Chest, {0, 1.38f, 0}},
                                             {Neck, {0, 1.64f, .13f}},
                                             {Head, {0, 1.69f, .28f}},
                                             {ClavicleR, {.1f, 1.62f, .02f}},
                                             {ArmR, {.46f, 1.58f, .02f}},
                                             {ForearmR, {.6f, 1.19f, -.04f}},
                                             {HandR, {.66f, .82f, .06f}},
                                             {ThumbR, {.63f, .76f, .13f}},
                                             {IndexR, {.685f, .66f, .13f}},
                                             {IndexTipR, {.675f, .575f, .13f}},
                                             {FingersR, {.685f, .66f, .05f}},
                                             {FingerTipsR, {.675f, .575f, .05f}},
                                             {ThighR, {.19f, .9f, 0}},
                                             {ShinR, {.26f, .5f, .07f}},
                                             {FootR, {.28f, .09f, -.03f}},
                                             {ToeR, {.29f, .04f, .16f}}};

Skeleton Brute(std::string character, float scale) {
  Skeleton skeleton = MakeSkeleton(std::move(character), Hierarchy::SpineUnderPelvis);
  for (const auto& [bone, pivot] : kPivots) skeleton.MovePivot(bone, pivot * scale);
  return skeleton;
}

Clips Enlarged(Clips clips, float scale) {
  for (Clip& clip : clips) {
    // The old motion is copied into the new one before the assignment replaces it, so the wrapper
    // never calls itself.
    clip.motion = [motion = clip.motion, scale](float t) {
      Pose pose = motion(t);
      // Only the shifts are lengths and grow with the body; the rest of the pose passes through
      // unchanged.
      for (Vec3& shift : pose.shifts) shift *= scale;
      return pose;
    };
  }
  return clips;
}

void AddJobs(Jobs& jobs, const std::string& name, float scale, Shape (*model)(Detail),
             Clips (*motions)()) {
  // Captured by value, as are name and scale below, because the jobs run after this call has
  // returned and its references are gone.
  auto recipe = [=](Detail detail) { return model(detail).Scaled(Vec3(scale)); };
  jobs.push_back(
      {.name = fmt::format("{}{}", kElementJobPrefix, name), .run = [=](const JobInputs&) {
         return ElementBundles(Brute(name, scale), {{name + "_" + name, recipe}});
       }});
  jobs.push_back({.name = "cast/clips/" + name, .run = [=](const JobInputs&) {
                    return CharacterBaseBundle(Brute(name, scale), Enlarged(motions(), scale));
                  }});
}

}  // namespace

const Skeleton& OgreSkeleton() {
  static const Skeleton skeleton = Brute("ogre", 1);
  return skeleton;
}

}  // namespace ogres

void AddOgreJobs(Jobs& jobs) {
  ogres::AddJobs(jobs, "ogre", 1, ogres::Ogre, ogres::OgreMotions);
  ogres::AddJobs(jobs, "ogreboss", ogres::kBossScale, ogres::Boss, ogres::BossMotions);
}

}  // namespace dw::baker
