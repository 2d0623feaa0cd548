/*
 * Moves whole poses through space and keeps chosen hands and feet on paths of their own.
 * Travelling blends the keys into a pose, finds with EndPlace where each limb's end belongs, and
 * bends the limb there with Plant.
 */
#include "baker/rig/travel.h"

namespace dw::baker {
namespace {

// An end that moves less than this from one key to the next is holding on.
constexpr float kHoldingDistance = .02f;

Place EndPlace(const Skeleton& skeleton, const std::vector<Key<Pose>>& keys, Bone end, float t) {
  std::vector<Key<Place>> places;
  for (const auto& [time, pose, ease] : keys) {
    const Place place = PlaceOf(skeleton, pose, end);
    const bool holds = !places.empty() &&
                       distance(places.back().value.position, place.position) < kHoldingDistance;
    places.push_back({time, place, holds ? Ease::Linear : ease});
  }
  // Searching only between the first and last key keeps both next[-1] and *next real keys, even
  // for a time outside them. It takes two keys or more.
  const auto next =
      std::ranges::upper_bound(places.begin() + 1, places.end() - 1, t, {}, &Key<Place>::time);
  const float lowest = std::min(next[-1].value.position.y, next->value.position.y);
  Place place = Keys<Place>(places)(t);
  place.position.y = std::max(place.position.y, lowest);
  return place;
}

}  // namespace

Pose Carried(const Skeleton& skeleton, Pose pose, const Place& by) {
  const Place body = by * PlaceOf(skeleton, pose, 0);
  pose.shifts[0] = body.position - skeleton[0].pivot;
  pose.turns[0] = body.rotation;
  return pose;
}

Motion Travelling(const Skeleton& skeleton, std::vector<Key<Pose>> keys, std::vector<Limb> limbs) {
  return [&skeleton, keys, limbs, poses = Keys<Pose>(keys)](float t) {
    Pose pose = poses(t);
    for (const Limb& limb : limbs) {
      const Place upper = PlaceOf(skeleton, pose, limb.upper);
      const Vec3 restLine = skeleton[limb.end].pivot - skeleton[limb.upper].pivot;
      // For a straight leg, -Y crossed with a knee's +Z gives a hinge of -X, and crossing that
      // with the line to the foot gives +Z again.
      const Vec3 hinge = upper.rotation * cross(restLine, limb.bend);
      const Place end = EndPlace(skeleton, keys, limb.end, t);
      Plant(skeleton, pose, limb, end, cross(hinge, end.position - upper.position));
    }
    return pose;
  };
}

}  // namespace dw::baker
