/*
 * Checks that baked skeletons and clips, held guns and walking feet end up where the poses say
 * they should. Most tests work out one place by two routes and compare them within kMillimetre: a
 * baked model is played back by PlayedPlace and set against NodePlaceOf, and a held gun is set
 * against the place that was asked for.
 */
#include <gtest/gtest.h>

#include "baker/cast/skeletons/biped.h"
#include "baker/rig/clip.h"
#include "baker/rig/gait.h"

namespace dw::baker {
namespace {

using namespace biped;

constexpr float kMillimetre = .001f;

const Pose kTwisted({.1f, -.2f, 0}, {{Body, {10, 40, 0}},
                                     {Spine, {20, -15, 5}},
                                     {Neck, {0, 50, 0}},
                                     {ArmR, {-60, 0, 20}},
                                     {ThighL, {-40, 0, 0}}});

// Where a node is at a clip's last key, worked out from the model alone, as the game does.
Place PlayedPlace(const ModelData& model, const ClipData& clip, int node) {
  // The recursion ends above the root, whose parent is negative, with a default Place that leaves
  // the root's own place unchanged.
  if (node < 0) return {};
  Place local{model.nodes[node].position, model.nodes[node].rotation};
  for (const ClipTrack& track : clip.tracks) {
    // Tracks find their node by name. A node without a track, or with only one kind of key, keeps
    // the model's own values for the rest.
    if (track.node != model.nodes[node].name) continue;
    if (!track.position.values.empty()) local.position = track.position.values.back();
    if (!track.rotation.values.empty()) local.rotation = track.rotation.values.back();
  }
  // The parent stands on the left, since the local place is given in the parent's space.
  return PlayedPlace(model, clip, model.nodes[node].parent) * local;
}

TEST(Rig, BakedNodesShowThePoseWhateverTheirHierarchyAndAxes) {
  for (const Skeleton* skeleton : {&NpcSkeleton(), &LadySkeleton()}) {
    const ModelData model =
        SkeletonModel(*skeleton, {{"twist", 1, Keys<Pose>{{0, {}}, {1, kTwisted}}}});
    const std::vector<Bone> bones = NodeOrder(*skeleton);
    ASSERT_EQ(bones.size(), skeleton->Bones().size());
    for (size_t node = 0; node < bones.size(); ++node) {
      const Place played = PlayedPlace(model, model.clips[0], node);
      const Place posed = NodePlaceOf(*skeleton, kTwisted, bones[node]);
      // A point off the node's origin is compared, because the origin alone would not show a wrong
      // rotation.
      EXPECT_LT(distance(played.Point(Vec3(.1f)), posed.Point(Vec3(.1f))), kMillimetre)
          << model.nodes[node].name;
    }
  }
}

TEST(Rig, EveryClipKeysWhatAnyClipMovesAndNoMore) {
  const Keys<Pose> nod{{0, {}}, {1, Angles({{Head, {30, 0, 0}}}), Ease::Linear}};
  const ModelData model = SkeletonModel(
      CowboySkeleton(), {{"nod", 1, nod}, {"still", 1, [](float) { return Pose(); }}});
  for (const ClipData& clip : model.clips) {
    ASSERT_EQ(clip.tracks.size(), 1u);
    EXPECT_EQ(clip.tracks[0].node, "Bip001 Head");
    // The nod keys its start and its end. The still clip moves nothing, but must hold the head
    // with one key because the other clip moves it.
    EXPECT_EQ(clip.tracks[0].rotation.times.size(), clip.name == "nod" ? 2u : 1u);
  }
}

TEST(Rig, AHandHoldsItsGunWhereItIsToldWithTheElbowBentTheRightWay) {
  const Skeleton& skeleton = CowboySkeleton();
  for (int side : kSides) {
    Pose pose;
    const Place gun{OnSide(side, {.15f, 1.35f, .45f}), LookRotation(OnSide(side, {.2f, .1f, 1}))};
    Hold(skeleton, pose, kArm.On(side), PistolR + side, gun);
    const Place held = NodePlaceOf(skeleton, pose, PistolR + side);
    EXPECT_LT(distance(held.Point({0, .1f, .3f}), gun.Point({0, .1f, .3f})), kMillimetre);
    // The gun is held at a height of 1.35, so a forearm that starts below 1.3 means the elbow
    // hangs down and is not lifted.
    EXPECT_LT(PlaceOf(skeleton, pose, ForearmR + side).position.y, 1.3f);
  }
}

TEST(Rig, AFootThatIsDownStaysOnItsSpotOfGround) {
  const Skeleton& skeleton = CowboySkeleton();
  for (Vec3 velocity : {Vec3(0, 0, 1.7f), Vec3(0, 0, -1.5f), Vec3(.8f, 0, 0)}) {
    const Gait gait{
        1,
        velocity,
        {{.limb = kLeg, .duty = .5f}, {.limb = kLeg.On(Left), .lands = .5f, .duty = .5f}}};
    // The pose is made on the spot, so the ground covered is added back. At 1.7 forwards and t =
    // .2 the body has gone .34, and a planted foot must have slid back by as much for the sum to
    // stay the same.
    auto footAt = [&](float t) {
      // The pelvis swings as the step goes on, so the leg has to make up for that as well.
      const Pose pose = Stepping(skeleton, gait, Angles({{Pelvis, {0, 10 * Wave(t), 0}}}), t);
      return PlaceOf(skeleton, pose, FootR).position + velocity * t;
    };
    for (float t = .05f; t < .5f; t += .05f)
      EXPECT_LT(distance(footAt(t), footAt(0)), kMillimetre) << t;
    // With a duty of .5 the foot is down for the first half of the cycle, and .75 is the middle of
    // its time in the air.
    EXPECT_GT(footAt(.75f).y, footAt(0).y + .05f);
  }
}

}  // namespace
}  // namespace dw::baker
