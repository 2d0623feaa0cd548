/*
 * Samples gather in a channel's layerSum until EndLayer folds them into sum, scaled by the weight
 * still unclaimed. A caller therefore adds all clips of one layer, ends it, and goes on to the
 * next lower one, until Apply writes the nodes and clears poses_. Reserve must cover a target
 * before Add indexes it, and the list given to Apply must be at least as long as poses_.
 */
#include "engine/anim/pose_blender.h"

#include "engine/anim/curves.h"

namespace dw {

void PoseBlender::Channel::Add(Vec4 value, float share) {
  layerSum += value * share;
  layerWeight += share;
}

void PoseBlender::Channel::AddRotation(Quat rotation, float share) {
  // Of the two quaternions of a rotation, only the one nearer the rest blends by the short arc.
  const Vec4 value(rotation.x, rotation.y, rotation.z, rotation.w);
  Add(glm::dot(value, layerSum + sum) < 0 ? -value : value, share);
}

void PoseBlender::Channel::EndLayer() {
  if (layerWeight == 0) return;
  const float left = 1 - weight;
  // Shares that total more than 1 are scaled down, smaller ones are not scaled up. With weight at
  // 0.5, a layer of 0.6 + 0.6 is scaled by 0.5 / 1.2 and fills the channel, while one of 0.4 adds
  // 0.2 and leaves it at 0.7.
  sum += layerSum * (left / std::max(layerWeight, 1.f));
  // Exactly 1, because IsFull would miss a total that rounding left just below.
  weight = layerWeight >= 1 ? 1 : weight + left * layerWeight;
  layerSum = Vec4(0);
  layerWeight = 0;
}

void PoseBlender::Reserve(size_t targetCount) {
  if (poses_.size() < targetCount) poses_.resize(targetCount);
}

void PoseBlender::Add(int target, const ClipTrack& track, float time, float weight) {
  Pose& pose = poses_[target];
  if (!track.position.times.empty() && !pose.position.IsFull()) {
    pose.position.Add(Vec4(Evaluate(track.position, time), 0), weight);
  }
  if (!track.rotation.times.empty() && !pose.rotation.IsFull()) {
    pose.rotation.AddRotation(Evaluate(track.rotation, time), weight);
  }
  if (!track.scale.times.empty() && !pose.scale.IsFull()) {
    pose.scale.Add(Vec4(Evaluate(track.scale, time), 0), weight);
  }
}

void PoseBlender::EndLayer() {
  for (Pose& pose : poses_) {
    pose.position.EndLayer();
    pose.rotation.EndLayer();
    pose.scale.EndLayer();
  }
}

void PoseBlender::Apply(const std::vector<Ref<Node>>& targets) {
  for (size_t index = 0; index < poses_.size(); ++index) {
    const auto& [position, rotation, scale] = poses_[index];
    Node* node = targets[index];
    if (!node || position.weight + rotation.weight + scale.weight == 0) continue;
    const Vec4 turn = rotation.sum;
    node->SetLocalPose(
        position.weight > 0 ? Vec3(position.sum) / position.weight : node->LocalPosition(),
        rotation.weight > 0 ? glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z))
                            : node->LocalRotation(),
        scale.weight > 0 ? Vec3(scale.sum) / scale.weight : node->LocalScale());
  }
  poses_.clear();
}

}  // namespace dw
