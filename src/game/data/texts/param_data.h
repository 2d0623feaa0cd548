// The tuning constants that no table carries. Times are seconds of game time, angles degrees and
// distances metres.
#pragma once

namespace dw::ParamData {

// The frame time that the game clock starts with.
inline constexpr float FrameUpdateTime = 0.03f;

// The weight of separation among the steering forces.
inline constexpr float SeparationCoefficient = 0.9f;

// Squared stick deflection: the player walks below the first (0.59) and runs above the second
// (0.6).
inline constexpr float RockerForWalkSqr = 0.3481f;
inline constexpr float RockerForRunSqr = 0.36f;

// An idle character looks along the camera while that is within this angle of its heading.
inline constexpr float HeadLookIdleMaxAngle = 110;
// A moving one looks at somebody within this range, and chooses again this often.
inline constexpr float HeadLookMaxLength = 15;
inline constexpr float HeadLookRunUpdateTime = 3;

// The least turn for which a moving horse, and a standing one, plays a turning clip.
inline constexpr float ShouldRotateAngleRunning = 0.5f;
inline constexpr float ShouldRotateAngleNotRun = 0.5f;

// How long a weapon stays out after an aimed shot on foot, after being drawn but not aimed, after a
// stab, and after an aimed shot from the saddle.
inline constexpr float PullInGunFromAim = 2.5f;
inline constexpr float PullInGunFromIdle = 3;
inline constexpr float PullInKnifeTime = 5;
inline constexpr float PullInGunFromAimOnHorse = 3;

// Aim assist: how often it searches, and how long it keeps a target that is out of focus or cannot
// be shot.
inline constexpr float AimTargetUpdateTime = 0.1f;
inline constexpr float AimTargetUnfocesLoseTime = 0.2f;
inline constexpr float AimTargetCanNotShootLoseTime = 0.5f;

// How far from the player's facing the stab, and the sweep after it, still hit.
inline constexpr float knifeAttakAngle = 60;
inline constexpr float knifeAttackRangeAngle = 120;

// Multiplies a gun's attack for a hit on the head.
inline constexpr float GunHitHeadHurtRadio = 2;

// The duel circle: the angle and speed of one sidestep to the right or left, and how far round it
// the opponent and the player may go.
inline constexpr float QuickDrawMoveAngleR = 12;
inline constexpr float QuickDrawMoveAngleL = 12;
inline constexpr float QuickDrawMoveSpeedR = 0.6f;
inline constexpr float QuickDrawMoveSpeedL = 0.6f;
inline constexpr float QuickDrawAiMoveMaxAngle = 60;
inline constexpr float QuickDrawMyMoveMaxAngle = 60;

}  // namespace dw::ParamData
