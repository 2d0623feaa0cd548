/*
 * Supplies the easing curves and wraps motions in new ones. Each wrapper keeps its own copy of
 * what it was given and calls the motion only when asked for a pose, so wrappers can be nested and
 * outlive their arguments.
 */
#include "baker/rig/motion.h"

namespace dw::baker {

float Eased(Ease ease, float fraction) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - fraction;
  switch (ease) {
    case Ease::Smooth:
      return smoothstep(0.f, 1.f, fraction);
    case Ease::In:
      return fraction * fraction;
    case Ease::Out:
      return 1 - left * left;
    case Ease::Overshoot:
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Linear:
    case Ease::Flow:
      break;
  }
  return fraction;
}

float Settle(float t, float start, float end, float swings) {
  const float fraction = InverseLerp(start, end, t);
  return sin(kTau * swings * fraction) * (1 - fraction) * (1 - fraction);
}

Motion FollowThrough(Motion motion, std::vector<Lag> lags, bool loops) {
  return [=](float t) {
    Pose pose = motion(t);
    for (const auto& [bone, delay] : lags) {
      // Closes the lag over the last three delays: with a delay of .1, t = .7 reads the motion at
      // .6, but t = 1 reads it at 1.
      const float caughtUp = Ramp(t, 1 - 3 * delay, 1);
      const float earlier = loops ? Repeat(t - delay, 1) : Clamp01(t - delay * (1 - caughtUp));
      pose.turns[bone] = motion(earlier).turns[bone];
    }
    return pose;
  };
}

Motion Mirrored(const Skeleton& skeleton, Motion motion) {
  return [=](float t) { return Mirrored(skeleton, motion(t)); };
}

Motion Reversed(Motion motion) {
  return [=](float t) { return motion(1 - t); };
}

}  // namespace dw::baker
