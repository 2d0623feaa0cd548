#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/ui/sprite.h"
#include "game/core/zones.h"

namespace dw {

// Where a point of the world shows on the screen, in units.
Vec3 WorldToUi(const Camera& camera, Vec3 point);

// Keeps its node over a point of the world, for as long as that and the camera exist.
class UIFollowing final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("spriteButton", spriteButton);
    fields.Optional("keepsClearOf", keepsClearOf).Optional("clearance", clearance);
  }

  // Follows the zone's follow point.
  void SetTarget(std::shared_ptr<const ColliderParam> zone, Camera* camera);
  // Leaves `colliderParam` as it was.
  void SetTarget(Node* node, Camera* camera);
  void SetUIFollowActive(bool enable) { GetNode().SetActiveWithChildren(enable); }
  void UpdatePos();

  Ref<Camera> mainCamera;
  Ref<Node> target;
  std::shared_ptr<const ColliderParam> colliderParam;
  Ref<Sprite> spriteButton;
  // A fixed control that the widget must not cover, and the least distance between their
  // centres, in that control's units: a tap or a key meant for it must still reach it.
  Ref<Node> keepsClearOf;
  float clearance = 0;

 private:
  // Pushed out of `keepsClearOf`'s reach, along the line from its centre.
  Vec3 KeptClear(Vec3 point) const;
  // Late, so that it does not trail the camera.
  void OnLateUpdate() override { UpdatePos(); }
};

}  // namespace dw
