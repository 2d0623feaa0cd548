/*
 * Turns a clip written in JSON into ClipData. ReadWrittenClip parses it into WrittenClip, then
 * Resample fills the gaps between keys with about 60 samples a second, straight or along a spline,
 * and ToRotations makes quaternions of the angles. Resampling has to come before that conversion:
 * quaternions are blended by the short arc, so a whole turn between two keys would vanish.
 */
#include "engine/anim/written_clip.h"

#include "engine/base/fields.h"

namespace dw {
namespace {

constexpr float kSamplesPerSecond = 60;
constexpr float kLatestKey = 600;  // seconds

struct Key {
  float time;
  Vec3 value;
};
using Keys = std::vector<Key>;

}  // namespace

template <>
struct FieldTraits<Key> {
  static void Read(Key& key, const Json& json, FieldContext&) {
    const Json::Array& parts = json.AsArray();
    if (parts.size() != 2) throw Error("a key is [seconds, value]");
    ReadJson(key.time, parts[0]);
    ReadJson(key.value, parts[1]);
    // The upper limit also bounds the work of Resample, which fills a gap of 600 s with some 36000
    // samples.
    if (key.time < 0 || key.time > kLatestKey) {
      throw Error("a key lies between 0 and {} seconds", kLatestKey);
    }
  }
};

namespace {

struct WrittenTrack {
  std::string node;
  Keys position;
  Keys rotation;
  Keys scale;

  void Describe(Fields& fields) {
    fields("node", node)("position", position)("rotation", rotation)("scale", scale);
  }
};

struct WrittenClip {
  std::string name;
  float length = 0;
  bool loops = false;
  bool smooth = false;
  std::vector<WrittenTrack> tracks;

  void Describe(Fields& fields) {
    fields.Required("name", name)("length", length)("loops", loops)("smooth", smooth);
    fields("tracks", tracks);
  }
};

// The slope at an inner key is that of the line through its two neighbours: values 0, 2, 6 at 0,
// 1, 3 s give 6 / 3 = 2 at the middle one. The end keys get 0, which makes the motion ease in and
// out.
Vec3 SlopeAt(const Keys& keys, size_t index) {
  if (index == 0 || index + 1 == keys.size()) return Vec3(0);
  const Key& before = keys[index - 1];
  const Key& after = keys[index + 1];
  // A value that is held on either side must not wander.
  if (before.value == keys[index].value || after.value == keys[index].value) return Vec3(0);
  return (after.value - before.value) / (after.time - before.time);
}

// A cubic Hermite spline between the key at `index` and the next.
Vec3 SmoothValue(const Keys& keys, size_t index, float t) {
  const Vec3 rise = keys[index + 1].value - keys[index].value;
  const float span = keys[index + 1].time - keys[index].time;
  // This part vanishes at t = 0 and t = 1, so the curve passes through both keys whatever their
  // slopes are.
  const Vec3 bend = SlopeAt(keys, index) * (1 - t) - SlopeAt(keys, index + 1) * t;
  return keys[index].value + rise * (t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
}

Curve<Vec3> Resample(const Keys& keys, bool smooth) {
  Curve<Vec3> curve;
  for (size_t index = 0; index < keys.size(); ++index) {
    const Key& key = keys[index];
    curve.times.push_back(key.time);
    curve.values.push_back(key.value);
    if (index + 1 == keys.size()) break;

    const Key& next = keys[index + 1];
    // Equal times are refused too, since reading the curve divides by the gap between neighbouring
    // keys.
    if (next.time <= key.time) throw Error("the key at {} s is out of order", next.time);
    // A gap of 0.1 s gives 6 steps, hence 5 samples between the keys. One shorter than half a step
    // gives 0 and adds nothing.
    const int steps = RoundToInt((next.time - key.time) * kSamplesPerSecond);
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      curve.times.push_back(Lerp(key.time, next.time, t));
      curve.values.push_back(smooth ? SmoothValue(keys, index, t) : Lerp(key.value, next.value, t));
    }
  }
  return curve;
}

Curve<Quat> ToRotations(const Curve<Vec3>& angles) {
  Curve<Quat> curve{angles.times, {}};
  // A turn from 0 to 360 degrees in one second arrives here as steps of 6 degrees, small enough
  // for the short arc to follow.
  for (Vec3 degrees : angles.values) curve.values.push_back(FromEuler(degrees));
  return curve;
}

}  // namespace

ClipData ReadWrittenClip(const Json& json) {
  WrittenClip written;
  ReadJsonStrictly(written, json);

  ClipData clip{written.name, written.length, written.loops, {}};
  for (const WrittenTrack& track : written.tracks) {
    clip.tracks.push_back({track.node, Resample(track.position, written.smooth),
                           ToRotations(Resample(track.rotation, written.smooth)),
                           Resample(track.scale, written.smooth)});
    // Without a positive length, the clip reaches to the latest key of any channel in any track.
    // The last key of a list is its latest, because Resample has thrown on any other order by now.
    if (written.length > 0) continue;
    for (const Keys* keys : {&track.position, &track.rotation, &track.scale}) {
      if (!keys->empty()) clip.length = std::max(clip.length, keys->back().time);
    }
  }
  return clip;
}

}  // namespace dw
