/*
 * Builds the two-legged skeletons from one set of pivots for a man. MakeSkeleton lays the trunk
 * and limbs at a given scale, then moves some nodes to where the game's hierarchy wants them.
 * Gunman puts the mount points on top of that, and Npc renames some of them. Each accessor builds
 * its skeleton on the first call and then hands out the same one; Fist makes a pose and needs no
 * skeleton.
 */
#include "baker/cast/skeletons/biped.h"

namespace dw::baker::biped {
namespace {

// A row describes the right side. The left bone is the next number in the enum, so each pair must
// stay adjacent there.
struct PairedBone {
  Bone right;
  const char* name;
  Bone parent;
  // Measured from the ground between the feet, not from the parent: the forearm's 1.17 and the
  // hand's .92 are both heights.
  Vec3 pivot;
};

constexpr PairedBone kLimbs[] = {
    {ClavicleR, "Clavicle", Chest, {.04f, 1.47f, 0}},
    {ArmR, "UpperArm", ClavicleR, {.195f, 1.435f, -.005f}},
    {ForearmR, "Forearm", ArmR, {.255f, 1.17f, -.02f}},
    {HandR, "Hand", ForearmR, {.28f, .92f, .02f}},
    {ThumbR, "Finger0", HandR, {.272f, .885f, .05f}},
    {IndexR, "Finger1", HandR, {.288f, .832f, .059f}},
    {IndexTipR, "Finger11", IndexR, {.284f, .787f, .059f}},
    {FingersR, "Finger3", HandR, {.288f, .832f, .015f}},
    {FingerTipsR, "Finger31", FingersR, {.284f, .787f, .015f}},
    {ThighR, "Thigh", Pelvis, {.09f, .94f, 0}},
    {ShinR, "Calf", ThighR, {.11f, .52f, .02f}},
    {FootR, "Foot", ShinR, {.12f, .09f, -.01f}},
    {ToeR, "Toe0", FootR, {.12f, .025f, .115f}},
};

// The middle of the closed right fist.
constexpr Vec3 kGrip{.261f, .826f, .026f};

Quat Hanging() { return LookRotation(-kY, kZ); }

// The mount points are not scaled, so they fit only a skeleton of the default scale, as here.
Skeleton Gunman(std::string character) {
  Skeleton skeleton = MakeSkeleton(std::move(character), Hierarchy::SpineBesidePelvis);
  skeleton.AddPair(PistolR, "Bip001_{}_ Prop", HandR, kGrip, Hanging());
  skeleton.AddPair(HolsterR, "Bip001_{}_ Prop_point", ThighR, {.212f, .955f, -.045f}, Hanging());
  skeleton.Add(LongGun, "Bip001_M_ Prop", HandR, kGrip, Hanging());
  // The stock stands over the right shoulder, and the gun lies flat across the back.
  skeleton.Add(SlungGun, "Bip001_M_ Prop_point", Chest, {.12f, 1.42f, -.165f},
               LookRotation({-.45f, -.89f, .02f}, -kX));
  // A knife lies aslant in the fist, leaning toward the knuckles.
  skeleton.Add(Knife, "Bip001_R_ Prop_kinfe", HandR, kGrip, AngleAxis(28, kX));
  return skeleton;
}

Skeleton Npc() {
  Skeleton skeleton = Gunman("npc");
  skeleton.Rename(PistolL, "Bip001_L_ Prop001");
  skeleton.Rename(HolsterL, "Bip001_L_ Prop001_point");
  skeleton.Rename(PistolR, "Bip001_R_ Prop002");
  skeleton.Rename(HolsterR, "Bip001_R_ Prop002_point");
  skeleton.Add(Cup, "NPC_Blacksmith_tool02_bone01", HandR, kGrip, Hanging());
  skeleton.Add(Warrant, "Warrant", Chest, {0, 1.31f, 0});
  return skeleton;
}

}  // namespace

Skeleton MakeSkeleton(std::string character, Hierarchy hierarchy, Vec3 scale) {
  Skeleton skeleton(std::move(character));
  // Trunk joints lie on the middle line, so only the y of the scale counts: the lady's head sits
  // at 1.6 * .965 = 1.544.
  auto addTrunk = [&](Bone bone, const char* name, Bone parent, float height) {
    skeleton.Add(bone, name, parent, kY * height * scale, UprightAxes());
  };
  addTrunk(Body, "Bip001", kNoBone, .94f);
  addTrunk(Pelvis, "Bip001 Pelvis", Body, .96f);
  addTrunk(Spine, "Bip001 Spine", Body, 1.08f);
  addTrunk(Chest, "Bip001 Spine1", Spine, 1.3f);
  addTrunk(Neck, "Bip001 Neck", Chest, 1.51f);
  addTrunk(Head, "Bip001 Head", Neck, 1.6f);
  for (const auto& [right, name, parent, pivot] : kLimbs)
    skeleton.AddPair(right, std::string("Bip001 {} ") + name, parent, pivot * scale);

  // Spine was added under Body, beside Pelvis. Both other hierarchies move it, so with
  // ThighsUnderSpine the chain runs Pelvis, Spine, thigh.
  if (hierarchy != Hierarchy::SpineBesidePelvis) skeleton.HangUnder(Spine, Pelvis);
  for (int side : kSides) {
    skeleton.HangUnder(ClavicleR + side, Neck);
    if (hierarchy == Hierarchy::ThighsUnderSpine) skeleton.HangUnder(ThighR + side, Spine);
  }
  return skeleton;
}

const Skeleton& CowboySkeleton() {
  static const Skeleton skeleton = Gunman("cowboy");
  return skeleton;
}

const Skeleton& NpcSkeleton() {
  static const Skeleton skeleton = Npc();
  return skeleton;
}

const Skeleton& LadySkeleton() {
  static const Skeleton skeleton = MakeSkeleton("lady", Hierarchy::ThighsUnderSpine, kLadyScale);
  return skeleton;
}

const Skeleton& ZombieSkeleton() {
  static const Skeleton skeleton =
      MakeSkeleton("zombies", Hierarchy::SpineBesidePelvis, kZombieScale);
  return skeleton;
}

Pose Fist(int side, float closed) {
  // Mirroring a hand reverses a turn about z but not one about x, so the thumb's x part ignores
  // the side. On the right, closed = 1 turns FingersR by -38 about z and closed = -1 by +8. At 0
  // all the angles are zero and the hand stays at rest.
  const Vec3 inward = kZ * (side == Right ? -closed : closed);
  const bool opening = closed < 0;
  return Angles({{ThumbR + side, inward * 8.f + kX * (closed * 22)},
                 {IndexR + side, inward * (opening ? 8.f : 14.f)},
                 {IndexTipR + side, inward * (opening ? 40.f : 36.f)},
                 {FingersR + side, inward * (opening ? 8.f : 38.f)},
                 {FingerTipsR + side, inward * (opening ? 40.f : 52.f)}});
}

}  // namespace dw::baker::biped
