// Carries its node over the walkable ground, on scaled time, after the frame's per-frame calls and
// routines. It never turns the node. There are three ways to move it:
//
//   SetDestination   it finds its way, makes room for others, and ends exactly there
//   SetVelocity      it goes that way for one frame, sliding along edges and obstacles (and
//                    others, see `bumps`), and keeping its front (see `frontReach`) on the ground
//   moving the node  it follows: a short move slides likewise, and a long one is a jump
//
// Enabling snaps it to the ground and forgets the destination, so off, move, on is a teleport.
// While it is not running, calls do nothing. In a scene with no ground it moves on the level.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/maths.h"
#include "engine/nav/nav_area.h"
#include "engine/scene/component.h"

namespace dw {

class NavWalker;
struct CrowdMember;

class NavAgent final : public Component {
 public:
  float speed = 3.5f;  // on the way to a destination
  float radius = 0.3f;
  // How far out from its middle others keep, for a body that is broader than the room it needs
  // to walk, such as an ogre's. A girth within `radius` changes nothing.
  float girth = 0;
  // How far a long body goes on ahead of its middle and behind it, the way its node faces, for the
  // others to keep off, as they keep off its middle: a wolf's muzzle and a bear's rump. While it is
  // driven by a written velocity, the ends that it keeps on the ground (see `backReach`) count too.
  float bodyAhead = 0;
  float bodyBehind = 0;
  int areas = kAllAreas;  // read when it is enabled
  // Swerves, and gives way when pushed. Others make room for it regardless.
  bool avoidsOthers = true;
  // Driven by a written velocity, it comes up against the others and slides round them, where
  // otherwise it would walk into them. Wedged between a wall and one who gives way, it shoves that
  // one aside at a shuffle.
  bool bumps = false;
  // How far ahead of its middle, along a written velocity, the ground must go on: a long body
  // stops with its front, not its middle, at a wall.
  float frontReach = 0;
  // How far behind its middle a long body goes on, and how much farther than its middle the rest of
  // it keeps from the ground's edge. Its length, from `frontReach` ahead to `backReach` behind, the
  // way its node faces, stays on the ground that a straight line from its middle reaches: it is
  // pushed off a rock that it slides or turns against, and its front is turned aside from one
  // that it would go round.
  float backReach = 0;
  float bodyClearance = 0;

  NavAgent();
  ~NavAgent() override;
  void Describe(Fields& fields) override;

  // For a point that cannot be reached it goes as near as it can. This does not resume it.
  void SetDestination(Vec3 destination);
  void ClearDestination();
  // Until it has come to the end of its way.
  bool HasDestination() const { return destination_.has_value(); }

  // A stopped agent keeps its destination but stands still until resumed, even if it is switched
  // off and on meanwhile. A written velocity still moves it.
  void Stop();
  void Resume();
  bool IsStopped() const { return stopped_; }

  // Level. Being pushed does not count. A written one reads back, once the agents have moved, as
  // what it really made.
  Vec3 Velocity() const { return velocity_; }
  // For this frame only, and not limited by `speed`.
  void SetVelocity(Vec3 velocity);
  // Level: how fast it stepped out of a long body's way in the last frame, which `Velocity` leaves
  // out. Its legs should carry it there.
  Vec3 SteppingAside() const { return steppingAside_; }

  bool IsOnMesh() const;

  // For the frame loop.
  static void MoveAll(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool IsTravelling() const { return destination_ && !stopped_ && !velocityWritten_; }
  // False when the node was where the agent left it.
  bool FollowNode();
  CrowdMember Intend();
  // Where the others meet it.
  void MeasureTrunk(CrowdMember& self) const;
  void Move(const CrowdMember& self, float seconds);
  Vec3 Steer(const CrowdMember& self, float seconds) const;
  float Acceleration() const;
  void PlaceNode();
  // Keeps the length of its body ahead of its middle, or behind it, on the ground.
  void KeepEndClear(float reach, bool front);

  std::unique_ptr<NavWalker> walker_;
  std::optional<Vec3> destination_;
  Vec3 velocity_{0};
  Vec3 nodePosition_{0};  // where it last saw or put its node
  float toCorner_ = 0;
  float toEnd_ = 0;
  bool needsRoute_ = false;
  bool stopped_ = false;
  bool velocityWritten_ = false;
  bool wedged_ = false;  // between another and a wall, in the last frame
  Vec3 facing_{0};       // the way its node faced when it last moved, level
  Vec3 steppingAside_{0};
};

}  // namespace dw
