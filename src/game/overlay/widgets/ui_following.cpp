#include "game/overlay/widgets/ui_following.h"

#include "engine/ui/ui.h"
#include "game/core/play_state.h"

namespace dw {
namespace {

// Of the button at a door, in metres.
constexpr float kHeightOnFoot = 1.5f;
constexpr float kHeightOnHorse = 2.3f;

bool IsDoor(ColliderType type) {
  return type >= ColliderType::SceneInOut_Bar && type <= ColliderType::SceneInOut_NoviceVillage;
}

}  // namespace

Vec3 WorldToUi(const Camera& camera, Vec3 point) {
  return {Ui::ToUnits(Vec2(camera.WorldToScreen(point))), 0};
}

void UIFollowing::SetTarget(std::shared_ptr<const ColliderParam> zone, Camera* camera) {
  colliderParam = std::move(zone);
  SetTarget(colliderParam ? colliderParam->followPoint.Get() : nullptr, camera);
}

void UIFollowing::SetTarget(Node* node, Camera* camera) {
  target = node;
  mainCamera = camera;
  UpdatePos();
}

void UIFollowing::UpdatePos() {
  if (!target || !mainCamera) return;
  if (colliderParam && colliderParam->followPoint && IsDoor(colliderParam->collideType)) {
    const PlayState* play = PlayState::GetInstance();
    const float height = play && play->isOnHorse ? kHeightOnHorse : kHeightOnFoot;
    colliderParam->followPoint->SetLocalPosition({0, height, 0});
  }
  GetNode().SetPosition(KeptClear(WorldToUi(*mainCamera, target->Position())));
}

Vec3 UIFollowing::KeptClear(Vec3 point) const {
  if (!keepsClearOf || !keepsClearOf->IsLive() || clearance <= 0) return point;
  const Vec3 centre = keepsClearOf->Position();
  const float least = clearance * keepsClearOf->WorldScale().x;
  Vec2 away(point - centre);
  const float distance = glm::length(away);
  if (distance >= least) return point;
  // Straight over the centre it goes up and to the left, towards the open screen.
  away = distance > 0 ? away / distance : glm::normalize(Vec2(-1, 1));
  return centre + Vec3(away * least, 0);
}

}  // namespace dw
