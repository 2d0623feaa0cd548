/*
 * Shows health bars in the world over the characters' necks. The factory takes a bar from its pool
 * for a neck node and hides it; a later SetCurrentBlood finds the bar by that node, fills it in
 * and, if the character is hurt, shows it for some seconds. While it is up, late update keeps it
 * over the neck and turned along the camera's line of sight.
 */
#include "game/overlay/pools/blood_bars.h"

#include "engine/ui/panel.h"
#include "game/core/play_state.h"

namespace dw {
namespace {

constexpr float kShownSeconds = 5;
constexpr float kHeightOverNeck = 0.5f;
// Between these distances a bar keeps its size on the screen, so that its number can be read.
constexpr float kNearMetres = 4;
constexpr float kFarMetres = 22;
// Scale per metre of distance: 0.022 at 10 m. The clamp holds it at 0.0088 nearer than 4 m and at
// 0.0484 beyond 22 m, so there the bar grows or shrinks on the screen as other things do.
constexpr float kUnitAtOneMetre = 0.0022f;

}  // namespace

Camera* GameCamera() {
  const PlayState* play = PlayState::GetInstance();
  Camera* rigs = play && play->cameraNode ? play->cameraNode->GetInSubtree<Camera>() : nullptr;
  return rigs ? rigs : Camera::Main();
}

void UI_PlayingUI_BloodFollow::Describe(Fields& fields) {
  fields("objectBlood", objectBlood)("bloodLabel", bloodLabel)("bloodSprite", bloodSprite);
}

void UI_PlayingUI_BloodFollow::SetTarget(Node* neck, Node* camera) {
  target = neck;
  MainCamera = camera;
  Place();
}

void UI_PlayingUI_BloodFollow::SetCurrentBlood(int blood, int maxBlood) {
  // Full health updates the figures below but neither shows the bar nor restarts its time.
  if (blood != maxBlood) {
    m_tTimeRegulator.ResetPeriodTime(kShownSeconds);
    GetNode().SetActiveWithChildren(true);
    // Moves the bar at once, so that it does not appear where it was last placed.
    Place();
  }
  bloodLabel->SetText(std::to_string(blood));
  // 30 of 120 fills a quarter. The lower bound of 1 keeps a maximum of 0 from dividing by zero.
  bloodSprite->SetFillAmount(static_cast<float>(blood) / std::max(1, maxBlood));
}

void UI_PlayingUI_BloodFollow::OnLateUpdate() {
  if (m_tTimeRegulator.IsTimeEnd()) GetNode().SetActiveWithChildren(false);
  Place();
}

void UI_PlayingUI_BloodFollow::Place() {
  if (!target) return;
  objectBlood->SetPosition(target->Position() + kUp * kHeightOverNeck);
  if (!MainCamera) return;
  const Vec3 sight = objectBlood->Position() - MainCamera->Position();
  // Looks from the camera towards the bar, not back at the camera.
  objectBlood->SetRotation(LookRotation(sight));
  objectBlood->SetLocalScale(
      Vec3(kUnitAtOneMetre * Clamp(glm::length(sight), kNearMetres, kFarMetres)));
}

void UI_PlayingUI_BloodFactory::GenerateEnemyBlood(Node* neck) {
  Camera* camera = GameCamera();
  UI_PlayingUI_BloodFollow& bar = bars_.Take(GetNode());
  // Set again with each new bar, since the game camera may have changed since the last one.
  GetNode().Require<Panel>().SetWorldCamera(camera);
  bar.GetNode().SetActiveWithChildren(false);
  bar.SetTarget(neck, camera ? &camera->GetNode() : nullptr);
}

void UI_PlayingUI_BloodFactory::SetCurrentBlood(Node* neck, int blood, int maxBlood) {
  for (UI_PlayingUI_BloodFollow* bar : BarsOf(neck)) bar->SetCurrentBlood(blood, maxBlood);
}

void UI_PlayingUI_BloodFactory::SetCurrentBloodEnable(Node* neck, bool enable) {
  if (const auto bars = BarsOf(neck); !bars.empty())
    bars.front()->GetNode().SetActiveWithChildren(enable);
}

void UI_PlayingUI_BloodFactory::DestroyBloodPrefab(Node* neck) {
  if (const auto bars = BarsOf(neck); !bars.empty()) bars_.GiveBack(*bars.back());
}

// A null neck gives an empty list, as Follows refuses it. The list is a copy, so a bar can be
// given back while a caller holds it.
std::vector<UI_PlayingUI_BloodFollow*> UI_PlayingUI_BloodFactory::BarsOf(const Node* neck) const {
  std::vector<UI_PlayingUI_BloodFollow*> found;
  for (UI_PlayingUI_BloodFollow* bar : bars_.InUse()) {
    if (bar->Follows(neck)) found.push_back(bar);
  }
  return found;
}

}  // namespace dw
