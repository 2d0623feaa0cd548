// Turns a skeleton and its motions into the nodes and keyed clips of a model.
#pragma once

#include "baker/rig/motion.h"

namespace dw::baker {

constexpr float kFramesPerSecond = 30;
constexpr float Frames(int count) { return count / kFramesPerSecond; }

struct Clip {
  std::string name;
  float seconds;
  Motion motion;
  bool loops = false;    // by itself; most cycles are looped by the code that plays them
  int keysPerFrame = 1;  // more for a gallop, whose feet are down for only a few frames
};
using Clips = std::vector<Clip>;

// The bones in the order of their nodes: depth first, and siblings in the order added.
std::vector<Bone> NodeOrder(const Skeleton& skeleton);

// The nodes at rest and the clips. Every clip keys all that any of them moves, so that none
// inherits a bend from the one before; keys that their neighbours imply are dropped.
ModelData SkeletonModel(const Skeleton& skeleton, const Clips& clips = {});

}  // namespace dw::baker
