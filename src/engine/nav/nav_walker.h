// One agent's place on the ground and the way ahead of it. Only this folder needs it.
#pragma once

#include <DetourPathCorridor.h>

#include <memory>
#include <span>

#include "engine/nav/nav_graph.h"

namespace dw {

// With no ground in reach it walks in straight lines at its own height.
class NavWalker {
 public:
  struct Heading {
    Vec3 direction{0};   // level, towards the next corner
    float toCorner = 0;  // metres on the level
    float toEnd = 0;     // at least this far
  };

  NavWalker();

  Vec3 Position() const { return position_; }
  bool IsOnMesh() const { return onMesh_; }
  bool IsOnCurrentGround() const;

  // Snaps to the scene's ground, and forgets the route.
  void Place(Vec3 position, int areas);
  // Takes a level step, sliding along the mesh's edge and along obstacles. Where the edge would
  // turn it toward `against` (a direction, or zero), farther than the step goes, it stays put.
  void Step(Vec3 step, float radius, Vec3 against = Vec3(0));
  // The part of a level step that keeps a point `reach` ahead on the ground: that point slides
  // along the edge it meets, and the walker with it, and in a corner it stops there. Where only a
  // turn of the body would get it through, as in a cleft, the step is left as it is.
  Vec3 KeepingFrontOn(Vec3 step, Vec3 reach) const;

  // A point of a long body, from its middle, and how far it keeps from the ground's edge. One that
  // is only pushed aside is never pushed back toward the middle, so that it is the walker's own
  // step, not the push, that a wall across its way holds up.
  struct BodyPoint {
    Vec3 offset;
    float clearance;
    bool onlyAside = false;
  };
  // Moves it as little as it must for each of these points to stand on the ground that a straight
  // line from the middle reaches, and clear of its edge. Where the ground is too narrow for that,
  // it does what it can.
  void KeepClear(std::span<const BodyPoint> points, float radius);

  bool HasRoute() const { return hasRoute_; }
  void PlanRoute(Vec3 destination);
  void DropRoute();
  Heading LookAhead();

 private:
  NavSpot Spot() const { return {corridor_.getFirstPoly(), position_}; }
  bool CanStepTo(Vec3 goal) const;
  // Where a point on the ground ends that steps from there, sliding along the mesh's edge.
  NavSpot Reached(NavSpot from, Vec3 step) const;
  Heading FollowCorridor();
  // How far and which way the walker must move for the point to be clear; zero when it is.
  Vec3 Clearing(Vec3 point, float clearance) const;

  std::shared_ptr<const NavGraph> graph_;
  dtPathCorridor corridor_;
  dtQueryFilter filter_;
  Vec3 position_{0};
  Vec3 end_{0};
  Vec3 lastDirection_{0};
  bool onMesh_ = false;
  bool hasRoute_ = false;
};

}  // namespace dw
