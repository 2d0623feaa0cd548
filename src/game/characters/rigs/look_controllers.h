// Rigs that bend spine, neck and arms on top of the clips, in the late pass, so that a character
// looks at something or aims at it. Fill in the segments and call Init while the model is at rest.
#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "game/characters/rigs/bending_segment.h"

namespace dw {

NAMED_ENUM(LookStates, Disable, ToDisable, ToEnable, Enable);

// A limb that is turned back after the bending, so that it does not swing with the spine.
struct NonAffectedJoints {
  Ref<Node> joint;
  float effect = 0;  // 0 keeps its direction, 1 follows the bending

  void Describe(Fields& fields) { fields.Optional("joint", joint)("effect", effect); }
};

// What all the rigs share. One is inert until Init, and rests while time stands still.
class LookRig : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

  Ref<Node> rootNode;  // its own node when not set
  std::vector<BendingSegment> segments;
  std::vector<NonAffectedJoints> nonAffectedJoints;
  // Where the clips have it look, in the root's space.
  Vec3 headLookVector = kForward;
  Vec3 headUpVector = kUp;
  Vec3 lookDirWorld{0};
  float effect = 0;                // the weight of the whole rig
  bool overrideAnimation = false;  // bend from the pose at Init, whatever the clips do

 protected:
  virtual bool HasGoal() const { return true; }
  // Asked anew for each segment, since the earlier ones move the bones that it depends on.
  virtual Vec3 LookDirection() const { return lookDirWorld; }
  // Moves `effect` on; false when there is nothing to bend this frame.
  virtual bool Fade(float /*seconds*/) { return true; }

 private:
  void OnLateUpdate() final;
  void KeepUnbent() const;
  void Bend(float seconds);

  bool init = false;
  Ref<Animator> animator_;
  std::vector<Vec3> jointDirections;
};

// To fade one in, enable it and ask for ToEnable. At the end of a fade-out it disables itself.
class FadingLookRig : public LookRig {
 public:
  // Asking for the state that it is in changes nothing.
  void SetCurrentGunLookState(LookStates state, float time);
  LookStates GetCurrentLookState() const { return curLookState; }

 private:
  bool Fade(float seconds) final;

  float accSpeed = 1;  // per second
  LookStates curLookState = LookStates::Enable;
};

// Looks along `lookDirWorld`, which the body writes.
class HeadLookController final : public FadingLookRig {};

// Aims from `LookStartBone` at `Target`.
class GunLookController : public FadingLookRig {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> Target;
  Ref<Node> LookStartBone;

 private:
  bool HasGoal() const final { return Target; }
  Vec3 LookDirection() const final { return Target->Position() - LookStartBone->Position(); }
};

// A type each, so that one body can carry all three.
class GunLookControllerR final : public GunLookController {};  // one pistol
class GunLookControllerL final : public GunLookController {};  // two pistols
class GunLookControllerM final : public GunLookController {};  // a long gun

// For a figure that is set up wholly in its template: it starts by itself, and never fades.
class DoubleGunLookController final : public LookRig {
 public:
  DoubleGunLookController() { effect = 1; }

  void Describe(Fields& fields) override;

  Ref<Node> Target;
  Ref<Node> Neck;

 private:
  void OnCreate() override { Init(); }
  bool HasGoal() const override { return Target; }
  Vec3 LookDirection() const override { return Target->Position() - Neck->Position(); }
};

}  // namespace dw
