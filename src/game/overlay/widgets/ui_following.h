#pragma once

#include <memory>
#include <vector>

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
  // The fixed controls that the widget must not cover, so that a tap or a key meant for one still
  // reaches it: the boxes of the widgets on each of those nodes, and of all those under this one,
  // stay at least `clearance` units apart. Hidden controls give way.
  std::vector<Ref<Node>> keepsClearOf;
  float clearance = 0;

 private:
  // The nearest point at which it covers none of them, on the screen where there is one.
  Vec3 KeptClear(Vec3 point);
  static Rect BoxOf(const Node& control);
  Rect OwnBox();
  // Late, so that it does not trail the camera.
  void OnLateUpdate() override { UpdatePos(); }
};

}  // namespace dw
