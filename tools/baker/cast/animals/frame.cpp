/*
 * Turns an animal's measurements into a skeleton, and a stance into a full pose. A Stance holds a
 * body pose and four footholds; Standing works out where each paw belongs once the body has moved,
 * and PlacePaw bends the leg to reach it. Because stances are mixed as footholds and not as
 * finished legs, a planted paw stays put while the body travels. The small functions at the end
 * give partial poses that callers add together to make the body of a stance. Feet are numbered
 * fore pair first, with the side as the remainder by two.
 */
#include "baker/cast/animals/frame.h"

namespace dw::baker::animals {
namespace {

// Degrees that a hock closes for the whole of its leg's length lost, and the most that it does.
constexpr float kHockSpring = 135, kHockClosed = 62;
// The share of a foreleg's swing that its shoulder blade makes.
constexpr float kBladeShare = .55f;
// How far a shoulder or hip slides toward a foot that it cannot reach, in lengths of the leg.
constexpr float kMaxSlide = .14f;
constexpr float kStepHeight = .22f;  // for each metre stepped

// A profile is {z, y}: its first number runs along the body and its second is height.
Vec3 At(Vec2 profile, float x = 0) { return {x, profile.y, profile.x}; }

// Degrees about +x from one direction to another.
float SwingBetween(Vec3 from, Vec3 to) {
  // Straight down counts as 0 and forward as negative: from straight down to equally down and
  // ahead is -45. Any sideways part is ignored.
  return glm::degrees(std::atan2(-to.z, -to.y) - std::atan2(-from.z, -from.y));
}

void SwingBlade(const Skeleton& skeleton, Pose& pose, int side, Vec3 paw) {
  const Place blade = PlaceOf(skeleton, pose, Blade + side);
  const Vec3 rest = skeleton[ForePaw + side].pivot - skeleton[Blade + side].pivot;
  // The paw is brought into the blade's own frame, so a turn of the body is not counted as swing.
  // A paw 40 degrees ahead of rest turns the blade by -22.
  const float swing = SwingBetween(rest, blade.Inverse().Point(paw));
  pose += Angles({{Blade + side, kX * Clamp(swing * kBladeShare, -32.f, 25.f)}});
}

Foothold Mix(const Foothold& from, const Foothold& to, float fraction) {
  Foothold hold{mix(from.offset, to.offset, fraction), mix(from.fold, to.fold, fraction),
                mix(from.pitch, to.pitch, fraction), mix(from.carried, to.carried, fraction)};
  // A carried foot is already off the ground and needs no step.
  if (from.carried > 0 || to.carried > 0) return hold;
  // The arc is 0 at both ends and full halfway. A step of .17 rises .037 there, which also adds
  // about 19 degrees of fold and 15 of pitch.
  const float lift = length(Flattened(to.offset - from.offset)) * kStepHeight *
                     std::sqrt(std::max(0.f, 4 * fraction * (1 - fraction)));
  hold.offset.y += lift;
  hold.fold += lift * 500;
  hold.pitch += lift * 400;
  return hold;
}

}  // namespace

Mat4 Anatomy::HeadFrame() const {
  return Translation(At(head)) * glm::scale(Rotation(kX * headPitch), Vec3(headScale));
}

Skeleton Anatomy::Bones() const {
  Skeleton skeleton(character);
  auto add = [&](Bone bone, std::string_view name, Bone parent, Vec3 pivot) {
    skeleton.Add(bone, fmt::format("{} {}", prefix, name), parent, pivot, FourLeggedAxes());
  };
  // The doubled braces leave a {} in the name for AddPair to fill in for each side.
  auto addPair = [&](Bone bone, std::string_view name, Bone parent, Vec3 pivot) {
    skeleton.AddPair(bone, fmt::format("{} {{}} {}", prefix, name), parent, pivot);
  };
  auto onHead = [&](Vec3 point) { return Vec3(HeadFrame() * Vec4(point, 1)); };

  skeleton.Add(Body, prefix, kNoBone, At(spine));
  add(Pelvis, "Pelvis", Body, At(pelvis));
  // The back bends about its middle, so in a pose neither half follows the other.
  add(Spine, "Spine", Body, At(spine));
  skeleton.HangUnder(Spine, Pelvis);
  add(Spine1, "Spine1", Spine, At(spine1));
  if (spine2) add(Spine2, "Spine2", Spine1, At(*spine2));
  const Bone chest = spine2 ? Spine2 : Spine1;
  add(Neck, "Neck", chest, At(neck));
  if (neck1) add(Neck1, "Neck1", Neck, At(*neck1));
  add(Head, "Head", neck1 ? Neck1 : Neck, At(head));
  add(Jaw, "Jaw", Head, onHead(At(jaw)));
  addPair(Ear, "Ear", Head, onHead(ear));
  add(Tail, "Tail", Pelvis, At(tail[0]));
  add(Tail1, "Tail1", Tail, At(tail[1]));
  add(Tail2, "Tail2", Tail1, At(tail[2]));

  addPair(Blade, "Clavicle", chest, At(fore[0], foreTrack));
  addPair(Arm, "UpperArm", Blade, At(fore[1], foreTrack));
  addPair(Forearm, "Forearm", Arm, At(fore[2], foreTrack));
  addPair(Wrist, "Hand", Forearm, At(fore[3], foreTrack));
  addPair(ForePaw, "Finger0", Wrist, At(fore[4], foreTrack));
  addPair(Thigh, "Thigh", Pelvis, At(hind[0], hindTrack));
  addPair(Shank, "Calf", Thigh, At(hind[1], hindTrack));
  addPair(Hock, "Foot", Shank, At(hind[2], hindTrack));
  addPair(HindPaw, "Toe0", Hock, At(hind[3], hindTrack));
  return skeleton;
}

void PlacePaw(const Skeleton& skeleton, Pose& pose, int foot, const Place& paw, float fold) {
  const bool fore = foot < Hind;
  const int side = foot % 2;
  const Limb limb = (fore ? Limb{Arm, Forearm, Wrist, -kZ} : Limb{Thigh, Shank, Hock, kZ}).On(side);
  auto pivot = [&](Bone bone) { return skeleton[bone].pivot; };
  // This has to come first, as it moves the top of the leg that is measured below.
  if (fore) SwingBlade(skeleton, pose, side, paw.position);

  // The lowest long bone leans with the leg as a whole, which leaves two to be solved.
  const Quat trunk = PlaceOf(skeleton, pose, fore ? Chest(skeleton) : Pelvis).rotation;
  const Vec3 top = PlaceOf(skeleton, pose, limb.upper).position;
  const Vec3 restLine = pivot(PawOf(foot)) - pivot(limb.upper), line = paw.position - top;
  const Quat lean = FromToRotation(trunk * restLine, line) * trunk;
  // 0 at the standing length and negative when stretched. At .2, with no fold, the foreleg's
  // lowest bone turns by -9 degrees and the hind one's by -27; the hind one stops at -62.
  const float squash = 1 - length(line) / length(restLine);
  const float bend = fore ? fold - 45 * Clamp(squash, 0.f, .5f)
                          : -std::min(kHockSpring * squash + fold * .3f, kHockClosed);
  const Quat cannon = lean * AngleAxis(bend, kX);
  // Where the wrist or hock must be for the bone below it to end at the paw.
  const Vec3 target = paw.position - cannon * (pivot(PawOf(foot)) - pivot(limb.end));

  // Stopping just short of straight leaves the middle joint a side to bend to.
  const float reach = .99f * (distance(pivot(limb.upper), pivot(limb.lower)) +
                              distance(pivot(limb.lower), pivot(limb.end)));
  const float slide = Clamp(distance(target, top) - reach, 0.f, kMaxSlide * length(restLine));
  // The slide is found in the world but stored in the trunk's frame, hence the inverse.
  pose.shifts[fore ? Blade + side : limb.upper] +=
      inverse(trunk) * Normalised(target - top) * slide;

  Plant(skeleton, pose, limb, {target, cannon}, lean * limb.bend);
  Orient(skeleton, pose, PawOf(foot), paw.rotation);
}

Stance Stance::With(int foot, const Foothold& hold) const {
  Stance stance = *this;
  stance.feet.at(foot) = hold;
  return stance;
}

Stance Stance::WithBoth(Pair pair, const Foothold& hold) const {
  // The pair's value is its first foot, and the other follows it.
  return With(pair, hold).With(pair + 1, hold);
}

Stance Mix(const Stance& from, const Stance& to, float fraction) {
  Stance stance{baker::Mix(from.body, to.body, fraction)};
  for (int foot = 0; foot < kFeet; ++foot)
    stance.feet[foot] = Mix(from.feet[foot], to.feet[foot], fraction);
  return stance;
}

Pose Standing(const Skeleton& skeleton, const Stance& stance) {
  Pose pose = stance.body;
  for (int foot = 0; foot < kFeet; ++foot) {
    const Foothold& hold = stance.feet[foot];
    const Vec3 rest = skeleton[PawOf(foot)].pivot;
    const Place grounded{rest + OnSide(foot % 2, hold.offset), AngleAxis(hold.pitch, kX)};
    const Bone carrier = foot < Hind ? Chest(skeleton) : Pelvis;
    // Moves the foothold as if it were fixed to the chest or pelvis. PlacePaw changes leg bones
    // only, so these carriers stay the same for the feet still to come.
    const Place carried =
        PlaceOf(skeleton, pose, carrier) * Place{-skeleton[carrier].pivot} * grounded;
    Place paw = baker::Mix(grounded, carried, hold.carried);
    // A paw that lies on its side is as high as it is broad, which goes with the animal's track.
    const float lowest = mix(rest.y, std::max(rest.y, abs(rest.x) * .55f), hold.carried);
    // A fox's hind paw rests at .022; when fully carried it may come no lower than .056 * .55,
    // about .031.
    paw.position.y = std::max(paw.position.y, lowest);
    PlacePaw(skeleton, pose, foot, paw, hold.fold);
  }
  return pose;
}

Pose Trunk(Vec3 offset, Vec3 degrees) { return {offset, {{Body, degrees}}}; }

// The pelvis turns against the spine, which rounds the back: 10 degrees gives -10, 3 and 4.
Pose Arch(float degrees) {
  return Angles(
      {{Pelvis, -kX * degrees}, {Spine, kX * degrees * .3f}, {Spine1, kX * degrees * .4f}});
}

Pose Curve(float degrees) {
  return Angles(
      {{Pelvis, -kY * degrees}, {Spine, kY * degrees * .5f}, {Spine1, kY * degrees * .5f}});
}

Pose Look(const Skeleton& skeleton, Vec3 neck, Vec3 head) {
  // Splitting the turn keeps its total, so 22 degrees become 15.4 and 6.6 and one call suits necks
  // of either kind.
  if (!skeleton.Has(Neck1)) return Angles({{Neck, neck}, {Head, head}});
  return Angles({{Neck, neck * .7f}, {Neck1, neck * .3f}, {Head, head}});
}

Pose Gape(float degrees) { return Angles({{Jaw, kX * degrees}}); }

Pose EarsBack(float degrees) {
  // The left ear mirrors the right by flipping y and z. Negative degrees prick the ears forward.
  return Angles({{Ear, Vec3(-1, .4f, -.3f) * degrees}, {EarL, Vec3(-1, -.4f, .3f) * degrees}});
}

Pose TailUp(float degrees, float curl) {
  return Angles({{Tail, kX * degrees}, {Tail1, kX * curl}, {Tail2, kX * curl}});
}

Pose TailWave(Vec2 degrees, float t, float cycles, float peak) {
  constexpr float kLag = .14f;  // of a cycle, from each bone to the next
  Pose pose;
  for (int i = 0; i < 3; ++i) {
    // Dividing by `cycles`, which must not be 0, keeps the lag the same share of a swing. With two
    // cycles each bone trails the last by .07 of the clip.
    const float swing = Wave(t, cycles, peak + i * kLag / cycles);
    pose.turns[Tail + i] = FromEuler(Vec3(degrees, degrees.y * .6f) * swing);
  }
  return pose;
}

}  // namespace dw::baker::animals
