// A skeleton as a modeller sees it: named pivots in model space, with the model standing at the
// origin and facing +Z. The axes that the game expects of each node, and the parents under which it
// looks for them, are declared here once and never show in a pose.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "baker/kit/shape.h"

namespace dw::baker {

// A family numbers its bones with a plain enum, which shapes (Skin) and poses share. Bone 0 carries
// the whole body, and a left bone directly follows its right twin.
using Bone = int;
constexpr Bone kNoBone = -1;
constexpr int kMaxBones = 64;

// Added to a right bone, gives the bone of that side.
enum Side { Right = 0, Left = 1 };
constexpr std::array<Side, 2> kSides{Right, Left};

// A point or direction given for the right side, as it is on `side`.
constexpr Vec3 OnSide(int side, Vec3 right) {
  return {side ? -right.x : right.x, right.y, right.z};
}
// The same for a turn.
constexpr Quat Reflected(Quat turn) { return {turn.w, turn.x, -turn.y, -turn.z}; }

// The axes of a bone that may carry a hit box: -X toward the head, Y toward the belly.
Quat SpineAxes(Vec3 towardHead, Vec3 towardBelly);
inline Quat UprightAxes() { return SpineAxes(kY, kZ); }
inline Quat FourLeggedAxes() { return SpineAxes(kZ, -kY); }

struct Joint {
  std::string name;           // empty for a number that this skeleton does not use
  Bone parent = kNoBone;      // the bone that it follows in a pose
  Bone nodeParent = kNoBone;  // the bone under which the game finds it
  Bone twin = kNoBone;        // itself, unless it is one of a pair
  Vec3 pivot{0};
  Quat axes = kNoRotation;  // of its node at rest, in model space
};

class Skeleton {
 public:
  // `character` is the first field of a configuration string, as "horse".
  explicit Skeleton(std::string character) : character_(std::move(character)) {}

  // Parents are added before their children. A mount point is a bone like any other: what is
  // attached to it has its +Z and +Y along `axes`, so give it LookRotation(barrel, top).
  void Add(Bone bone, std::string name, Bone parent, Vec3 pivot, Quat axes = kNoRotation);
  // Adds `right` and its reflection `right + 1`. The "{}" in the name becomes "R" and "L".
  void AddPair(Bone right, std::string_view name, Bone parent, Vec3 pivot, Quat axes = kNoRotation);
  // Puts the bone's node under another, while in poses it goes on following its parent.
  void HangUnder(Bone bone, Bone nodeParent) { joints_.at(bone).nodeParent = nodeParent; }
  void Rename(Bone bone, std::string name) { joints_.at(bone).name = std::move(name); }
  // Moves the bone's twin too.
  void MovePivot(Bone bone, Vec3 pivot);

  const std::string& Character() const { return character_; }
  bool Has(Bone bone) const { return !joints_.at(bone).name.empty(); }
  // Throws for a bone that was never added.
  const Joint& operator[](Bone bone) const;
  // In the order added.
  const std::vector<Bone>& Bones() const { return bones_; }
  // Whether `bone` is `ancestor` or follows it.
  bool IsInBranch(Bone bone, Bone ancestor) const;

  // The shape on the other side, bound to the twins of its bones.
  Shape OtherSide(const Shape& shape) const;
  Shape BothSides(const Shape& shape) const { return OtherSide(shape) += shape; }

 private:
  std::string character_;
  std::array<Joint, kMaxBones> joints_;
  std::vector<Bone> bones_;
};

}  // namespace dw::baker
