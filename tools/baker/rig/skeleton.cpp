/*
 * Builds the table of joints that poses and game nodes are looked up in. Add fills one slot and
 * notes the order; AddPair adds both sides and links them as twins, and MovePivot and OtherSide
 * follow that link to keep left and right matched.
 */
#include "baker/rig/skeleton.h"

#include "engine/base/error.h"

namespace dw::baker {

Quat SpineAxes(Vec3 towardHead, Vec3 towardBelly) {
  // An upright body, with its head toward +Y and belly toward +Z, gets x = -Y, y = +Z and z = -X.
  const Vec3 x = -normalize(towardHead);
  const Vec3 z = normalize(cross(x, towardBelly));
  return glm::quat_cast(glm::mat3(x, cross(z, x), z));
}

void Skeleton::Add(Bone bone, std::string name, Bone parent, Vec3 pivot, Quat axes) {
  if (Has(bone))
    throw Error("{}: '{}' has the number of '{}'", character_, name, joints_[bone].name);
  if (parent != kNoBone && !Has(parent))
    throw Error("{}: '{}' comes before its parent", character_, name);
  joints_[bone] = {std::move(name), parent, parent, bone, pivot, axes};
  bones_.push_back(bone);
}

void Skeleton::AddPair(Bone right, std::string_view name, Bone parent, Vec3 pivot, Quat axes) {
  const Bone left = right + Left;
  Add(right, fmt::format(fmt::runtime(name), "R"), parent, pivot, axes);
  Add(left, fmt::format(fmt::runtime(name), "L"), parent == kNoBone ? parent : joints_[parent].twin,
      OnSide(Left, pivot), Reflected(axes));
  joints_[right].twin = left;
  joints_[left].twin = right;
}

void Skeleton::MovePivot(Bone bone, Vec3 pivot) {
  // The twin is written first because an unpaired bone is its own twin: the second line then
  // restores the pivot as given.
  joints_[(*this)[bone].twin].pivot = OnSide(Left, pivot);
  joints_[bone].pivot = pivot;
}

const Joint& Skeleton::operator[](Bone bone) const {
  if (!Has(bone)) throw Error("{} has no bone number {}", character_, bone);
  return joints_[bone];
}

bool Skeleton::IsInBranch(Bone bone, Bone ancestor) const {
  while (bone != kNoBone && bone != ancestor) bone = (*this)[bone].parent;
  return bone == ancestor;
}

Shape Skeleton::OtherSide(const Shape& shape) const {
  return shape.Scaled({-1, 1, 1}).Edited([&](Vertex& v) {
    v.skin = {(*this)[v.skin.first].twin, (*this)[v.skin.second].twin, v.skin.blend};
  });
}

}  // namespace dw::baker
