// A motion is a function from the fraction of a clip to a pose. Write one as key poses with eases,
// layer waves and follow-through on it, and pin hands and feet last (Plant and Hold in pose.h).
#pragma once

#include <algorithm>
#include <functional>

#include "baker/rig/pose.h"

namespace dw::baker {

using Motion = std::function<Pose(float t)>;

// How a key is reached from the one before it.
enum class Ease {
  Smooth,     // from rest to rest
  Linear,     // at one speed
  In,         // gathers speed and stops dead: a blow, a fall
  Out,        // starts at speed and slows: a recoil
  Overshoot,  // as Out, going a tenth too far and coming back
  Flow,       // along a curve through the neighbouring keys, without stopping at any
};
float Eased(Ease ease, float fraction);

inline float Mix(float from, float to, float fraction) { return mix(from, to, fraction); }
inline Vec3 Mix(Vec3 from, Vec3 to, float fraction) { return mix(from, to, fraction); }
inline Place Mix(const Place& from, const Place& to, float fraction) {
  return {mix(from.position, to.position, fraction),
          normalize(glm::slerp(from.rotation, to.rotation, fraction))};
}

template <class Value>
struct Key {
  float time;
  Value value;
  Ease ease = Ease::Smooth;
};

// A pose, place, point or number over time; it holds its first and last keys beyond them.
// Keys<Pose> is a Motion.
template <class Value>
class Keys {
 public:
  Keys(std::initializer_list<Key<Value>> keys) : keys_(keys) {}
  explicit Keys(std::vector<Key<Value>> keys) : keys_(std::move(keys)) {}

  Value operator()(float t) const {
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    const size_t next = std::ranges::upper_bound(keys_, t, {}, &Key<Value>::time) - keys_.begin();
    const Key<Value>&from = keys_[next - 1], &to = keys_[next];
    if (to.ease == Ease::Flow) return Flowing(next, t);
    return Mix(from.value, to.value, Eased(to.ease, InverseLerp(from.time, to.time, t)));
  }

 private:
  // A Catmull-Rom spline, made of blends alone so that it serves for rotations.
  Value Flowing(size_t next, float t) const {
    const Key<Value>&b = keys_[next - 1], &c = keys_[next];
    const float span = c.time - b.time;
    const Key<Value> a = next > 1 ? keys_[next - 2] : Key<Value>{b.time - span, c.value};
    const Key<Value> d =
        next + 1 < keys_.size() ? keys_[next + 1] : Key<Value>{c.time + span, b.value};
    auto blend = [t](const Value& from, float start, const Value& to, float end) {
      return Mix(from, to, (t - start) / (end - start));
    };
    const Value ab = blend(a.value, a.time, b.value, b.time);
    const Value bc = blend(b.value, b.time, c.value, c.time);
    const Value cd = blend(c.value, c.time, d.value, d.time);
    return blend(blend(ab, a.time, bc, c.time), b.time, blend(bc, b.time, cd, d.time), c.time);
  }

  std::vector<Key<Value>> keys_;
};

// A cosine of so many cycles a clip, which is 1 at `peak`.
inline float Wave(float t, float cycles = 1, float peak = 0) {
  return cos(kTau * cycles * (t - peak));
}
// Rises smoothly from 0 at `start` to 1 at `end`.
inline float Ramp(float t, float start, float end) { return smoothstep(start, end, t); }
// 0 outside (start, end), rising smoothly to 1 at `peak`.
inline float Pulse(float t, float start, float peak, float end) {
  return Ramp(t, start, peak) * (1 - Ramp(t, peak, end));
}
// So many swings about 0 that die away between `start` and `end`: the settle after a blow.
float Settle(float t, float start, float end, float swings = 2);

struct Lag {
  Bone bone;
  float delay;  // as a fraction of the clip
};
// Lets loose parts (a head, a hand, a tail) trail behind the rest. A motion that does not loop
// still begins and ends on its own poses.
Motion FollowThrough(Motion motion, std::vector<Lag> lags, bool loops = false);
Motion Mirrored(const Skeleton& skeleton, Motion motion);
Motion Reversed(Motion motion);

}  // namespace dw::baker
