// What men do on foot, by theme.
//
// The game lays many of these over a gait or a saddle from the spine up, so a standing man never
// turns Body: he turns Pelvis and Spine.
#pragma once

#include "baker/cast/human_clips/stance.h"

namespace dw::baker::men {

// The player's aim rigs swing a cowboy's guns onto the target from set directions. Nothing bends a
// townsman, who must point where he faces.
enum class Role { Cowboy, Townsman };

Clips GaitClips(Role role);
Clips MannerClips(Role role);
Clips PistolClips(Role role);
Clips LongGunClips(Role role);
Clips KnifeClips();
Clips FallClips(Role role);
Clips DuelClips();
Clips TownsfolkClips();

// An overlay for the trunk of a man who runs.
inline Pose RunningLean() {
  return Angles({{Spine, {13, 0, 0}}, {Chest, {4, 0, 0}}, {Head, {-13, 0, 0}}});
}
// With two fingers at the brim of the hat.
Stance TouchingHat(const Stance& stance, int side);
// A pistol's kick, `frames` after the shot.
Stance Recoiling(const Stance& aim, int side, float frames);
// From the hit to lying on his back, in `kBackFallFrames`.
constexpr int kBackFallFrames = 54;
Acting FallingBack(const Stance& start);

}  // namespace dw::baker::men
