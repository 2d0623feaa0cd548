/*
 * Builds the horse's skeleton once and shares it. The trunk and the paired parts are tables in the
 * drawn size, which MakeSkeleton enlarges by kBuild; then it moves a few nodes, seats the rider
 * and adds the points on the ground. The seat is worked out from the cowboy's skeleton, so a
 * change to the height of his Body moves it too.
 */
#include "baker/cast/skeletons/horse.h"

#include "baker/cast/skeletons/biped.h"

namespace dw::baker::horse {
namespace {

// Degrees. The head's hit box slopes like a rider's shot at a man on foot.
constexpr float kHeadDroop = 8;

struct Part {
  Bone bone;
  // MakeSkeleton puts "horse:" before the names in kTrunk, while those in kPairs are complete,
  // since the bit has no such prefix.
  const char* name;
  Bone parent;
  Vec3 pivot;  // as drawn
};

constexpr Part kTrunk[] = {
    {Body, "Bip001", kNoBone, {0, 1.2f, 0}},
    {Pelvis, "Bip001 Pelvis", Body, {0, 1.36f, -.3f}},
    {Loins, "Bip001 Spine", Body, {0, 1.25f, -.2f}},
    {Back, "Bip001 Spine1", Loins, {0, 1.2f, .05f}},
    {Chest, "Bip001 Spine2", Back, {0, 1.14f, .33f}},
    {Neck, "Bip001 Neck", Chest, {0, 1.35f, .58f}},
    {Crest, "Bip001 Neck1", Neck, {0, 1.74f, .9f}},
    {Poll, "Bip001 Neck2", Crest, {0, 1.95f, 1.16f}},
    {Head, "Bip001 Head", Poll, {0, 1.64f, 1.38f}},
    {Dock, "Bip001 Tail", Pelvis, {0, 1.43f, -.82f}},
    {Tail, "Bip001 Tail1", Dock, {0, 1.2f, -1}},
    {TailTip, "Bip001 Tail2", Tail, {0, .88f, -1.03f}},
};

constexpr Part kPairs[] = {
    {ManeLowR, "horse:{} Mane", Neck, {.1f, 1.55f, .6f}},
    {ManeHighR, "horse:{} Mane1", Crest, {.1f, 1.8f, .95f}},
    {EarR, "horse:{} Ear", Head, {.056f, 2, 1.22f}},
    {BitR, "bridle_{}", Head, {.078f, 1.545f, 1.483f}},
    {ReinR, "horse:{} Rein", Body, {.17f, 1.56f, .85f}},
    {ShoulderR, "horse:Bip001 {} UpperArm", Chest, {.15f, 1.32f, .53f}},
    {ForearmR, "horse:Bip001 {} Forearm", ShoulderR, {.16f, .97f, .52f}},
    {CannonR, "horse:Bip001 {} Hand", ForearmR, {.155f, .515f, .54f}},
    {HoofR, "horse:Bip001 {} Finger0", CannonR, {.155f, .175f, .53f}},
    {ThighR, "horse:Bip001 {} Thigh", Pelvis, {.16f, 1.28f, -.54f}},
    {GaskinR, "horse:Bip001 {} Calf", ThighR, {.18f, .94f, -.52f}},
    {HockR, "horse:Bip001 {} HorseLink", GaskinR, {.17f, .565f, -.75f}},
    {HindHoofR, "horse:Bip001 {} Foot", HockR, {.17f, .175f, -.74f}},
};

// These positions are final and are not multiplied by kBuild, unlike the tables. Having no parent,
// the points stay put when Body moves.
void AddGroundPoints(Skeleton& skeleton) {
  auto add = [&](Bone bone, const char* name, Vec3 position, float yaw) {
    skeleton.Add(bone, name, kNoBone, position, AngleAxis(yaw, kY));
  };
  // A yaw of -70 swings +z, the way the horse faces, to about (-.94, 0, .34): from the right side,
  // toward the horse and a little forward.
  add(MountR, "TakeOn_Right", {.8f, 0, .05f}, -70);
  add(MountL, "TakeOn_Left", {-.8f, 0, .05f}, 70);
  add(DismountR, "TakeOff_Right", {.85f, 0, 0}, 0);
  add(DismountL, "TakeOff_Left", {-.85f, 0, 0}, 0);
  add(MountBehind, "TakeOn_black", {0, 0, -2}, 0);
  add(ThrownTo, "horseFallOff", {-1.5f, 0, 1.1f}, 0);
  add(FallsDeadAt, "horseFallDie", {-1.35f, 0, -.2f}, 0);
  add(GroomStands, "Groom_show", {-.76f, 0, 1}, 90);
}

// Seat ends up 1.815 - .94 = .875 high, so a rider whose Body is .94 above it has his hips at
// 1.815.
Skeleton MakeSkeleton() {
  Skeleton skeleton("horse");
  for (const auto& [bone, name, parent, pivot] : kTrunk)
    skeleton.Add(bone, std::string("horse:") + name, parent, pivot * kBuild,
                 AngleAxis(bone == Head ? kHeadDroop : 0, kX) * FourLeggedAxes());
  for (const auto& [bone, name, parent, pivot] : kPairs)
    skeleton.AddPair(bone, name, parent, pivot * kBuild);
  // Loins still follows Body in a pose; only its node goes under Pelvis, as with Spine in the
  // biped.
  skeleton.HangUnder(Loins, Pelvis);
  // Clips that are masked to the neck take the reins along.
  for (int side : kSides) skeleton.HangUnder(ReinR + side, Neck);

  // A rider's hips are as high above the seat as above the ground when he stands, so that clips
  // made for a man on foot leave him in the saddle.
  skeleton.Add(Seat, "cowboy", Body, kRiderHips - biped::CowboySkeleton()[biped::Body].pivot);
  AddGroundPoints(skeleton);
  return skeleton;
}

}  // namespace

const Skeleton& HorseSkeleton() {
  static const Skeleton skeleton = MakeSkeleton();
  return skeleton;
}

}  // namespace dw::baker::horse
