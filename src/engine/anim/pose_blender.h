#pragma once

#include <vector>

#include "engine/io/model_data.h"
#include "engine/scene/node.h"

namespace dw {

// Mixes samples into local poses, separately for the position, rotation and scale of each target.
// Layers come from the highest down, and each takes up to all the weight that is left.
class PoseBlender {
 public:
  // Makes room for so many targets, and keeps what was added so far.
  void Reserve(size_t targetCount);
  void Add(int target, const ClipTrack& track, float time, float weight);
  void EndLayer();
  // Writes whatever got any weight, normalised, and leaves the blender empty.
  void Apply(const std::vector<Ref<Node>>& targets);

 private:
  struct Channel {
    Vec4 layerSum{0};
    Vec4 sum{0};
    float layerWeight = 0;
    float weight = 0;

    bool IsFull() const { return weight >= 1; }
    void Add(Vec4 value, float share);
    void AddRotation(Quat rotation, float share);
    void EndLayer();
  };
  struct Pose {
    Channel position;
    Channel rotation;
    Channel scale;
  };

  std::vector<Pose> poses_;
};

}  // namespace dw
