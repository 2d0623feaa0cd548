/*
 * Samples every motion at evenly spaced frames, then drops the keys that can be done without.
 * SkeletonModel fixes one order of bones, and Sampled gives each clip one track per bone in that
 * order, so a node and its track have the same number in every clip. Reduce depends on that, which
 * is why empty tracks are erased only at the end.
 */
#include "baker/rig/clip.h"

#include <set>

#include "engine/base/error.h"

namespace dw::baker {
namespace {

// How far a dropped key may be from the line between those kept: metres, or half-radians.
constexpr float kTolerance = .0004f;

float Gap(Vec3 a, Vec3 b) { return distance(a, b); }
// A rotation and its negation are the same turn, so the nearer of the two counts. The difference
// is about half the angle: a turn of .0008 radians gives .0004.
float Gap(Quat a, Quat b) { return std::min(length(a - b), length(a + b)); }
Vec3 Between(Vec3 a, Vec3 b, float fraction) { return mix(a, b, fraction); }
Quat Between(Quat a, Quat b, float fraction) { return Slerp(a, b, fraction); }

template <class Value>
bool StaysAt(const Curve<Value>& curve, Value value) {
  return std::ranges::all_of(curve.values, [&](Value v) { return Gap(v, value) < kTolerance; });
}

// Compares with the sampled keys in between, not with thinned ones, so errors do not add up along
// a curve.
template <class Value>
bool IsStraight(const Curve<Value>& curve, size_t first, size_t last) {
  for (size_t i = first + 1; i < last; ++i) {
    const float fraction = InverseLerp(curve.times[first], curve.times[last], curve.times[i]);
    const Value implied = Between(curve.values[first], curve.values[last], fraction);
    if (Gap(implied, curve.values[i]) > kTolerance) return false;
  }
  return true;
}

template <class Value>
Curve<Value> Thinned(const Curve<Value>& curve) {
  Curve<Value> kept{{curve.times[0]}, {curve.values[0]}};
  if (StaysAt(curve, curve.values[0])) return kept;
  // A key is kept only when the line from the last kept key cannot run on past it. Evenly timed
  // values 0, 0, 0, 1, 2 keep the keys 0, 2 and 4. The last is kept whatever its value, so the
  // curve still ends on time.
  for (size_t anchor = 0, i = 1; i < curve.times.size(); ++i) {
    if (i + 1 < curve.times.size() && IsStraight(curve, anchor, i + 1)) continue;
    kept.times.push_back(curve.times[i]);
    kept.values.push_back(curve.values[i]);
    anchor = i;
  }
  return kept;
}

Place LocalPlace(const Skeleton& skeleton, const Pose& pose, Bone bone) {
  return NodePlaceOf(skeleton, pose, skeleton[bone].nodeParent).Inverse() *
         NodePlaceOf(skeleton, pose, bone);
}

// One track for each of `bones`, with a key on every frame.
ClipData Sampled(const Skeleton& skeleton, const std::vector<Bone>& bones, const Clip& clip) {
  ClipData data{clip.name, clip.seconds, clip.loops};
  for (Bone bone : bones) data.tracks.push_back({skeleton[bone].name});
  // Half a second makes 15 steps and 16 keys, or 30 and 31 at two keys a frame. The minimum of one
  // step keeps a very short clip from dividing by zero below.
  const int frames = std::max(1, RoundToInt(clip.seconds * kFramesPerSecond)) * clip.keysPerFrame;
  for (int frame = 0; frame <= frames; ++frame) {
    const float t = static_cast<float>(frame) / frames;
    const Pose pose = clip.motion(t);
    for (size_t i = 0; i < bones.size(); ++i) {
      ClipTrack& track = data.tracks[i];
      auto [position, rotation] = LocalPlace(skeleton, pose, bones[i]);
      // IsStraight takes NaN for straight, as its comparison is then false, so a broken key could
      // vanish in the thinning if it were not stopped here.
      if (!std::isfinite(length(position) + length(rotation)))
        throw Error("clip '{}': '{}' has no place at frame {}", clip.name, track.node, frame);
      // Keeps neighbouring keys on the same side, so that even a plain blend of their components
      // goes the short way round.
      if (frame > 0 && dot(rotation, track.rotation.values.back()) < 0) rotation = -rotation;
      track.position.times.push_back(t * clip.seconds);
      track.position.values.push_back(position);
      track.rotation.times.push_back(t * clip.seconds);
      track.rotation.values.push_back(normalize(rotation));
    }
  }
  return data;
}

// Thins one curve of a node's track in every clip, or empties it if none takes it from `rest`.
template <class Value>
void Reduce(std::vector<ClipData>& clips, size_t node, Curve<Value> ClipTrack::*part, Value rest) {
  const bool moves = std::ranges::any_of(
      clips, [&](const ClipData& clip) { return !StaysAt(clip.tracks[node].*part, rest); });
  for (ClipData& clip : clips) {
    Curve<Value>& curve = clip.tracks[node].*part;
    curve = moves ? Thinned(curve) : Curve<Value>{};
  }
}

void AppendChildren(const Skeleton& skeleton, Bone parent, std::vector<Bone>& order) {
  for (Bone bone : skeleton.Bones()) {
    if (skeleton[bone].nodeParent != parent) continue;
    order.push_back(bone);
    AppendChildren(skeleton, bone, order);
  }
}

}  // namespace

std::vector<Bone> NodeOrder(const Skeleton& skeleton) {
  std::vector<Bone> order;
  AppendChildren(skeleton, kNoBone, order);
  return order;
}

ModelData SkeletonModel(const Skeleton& skeleton, const Clips& clips) {
  ModelData model;
  const std::vector<Bone> bones = NodeOrder(skeleton);
  std::set<std::string> names;
  for (const Clip& clip : clips) {
    if (!names.insert(clip.name).second) throw Error("two clips are named '{}'", clip.name);
    model.clips.push_back(Sampled(skeleton, bones, clip));
  }
  for (Bone bone : bones) {
    const Place rest = LocalPlace(skeleton, Pose(), bone);
    // The node is not added yet, so the count of nodes is its own number and that of its track.
    Reduce(model.clips, model.nodes.size(), &ClipTrack::position, rest.position);
    Reduce(model.clips, model.nodes.size(), &ClipTrack::rotation, rest.rotation);
    const auto parent = std::ranges::find(bones, skeleton[bone].nodeParent);
    model.nodes.push_back(
        {.name = skeleton[bone].name,
         .parent = parent == bones.end() ? -1 : static_cast<int>(parent - bones.begin()),
         .position = rest.position,
         .rotation = rest.rotation});
  }
  for (ClipData& clip : model.clips) {
    std::erase_if(clip.tracks, [](const ClipTrack& track) {
      return track.position.times.empty() && track.rotation.times.empty();
    });
  }
  return model;
}

}  // namespace dw::baker
