#include "game/world/exits.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "game/core/device_tier.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/world/effects/effect.h"
#include "game/world/effects/effect_pool.h"
#include "game/world/posts.h"

namespace dw {
namespace {

using enum SceneInOutType;

bool IsIn(GameScenes scene) { return SceneStatus::currentScene == scene; }

Effects PortalOf(SceneInOutType exit) {
  using enum Effects;
  switch (exit) {
    case ToBar:
      return SceneInOut_Bar_Door;
    case ToCanyon:
      return SceneInOut_Canyon_Transmit;
    case ToCell:
      return SceneInOut_Cell_Transmit;
    case ToCemetery:
      return SceneInOut_Cemetery_Transmit;
    case ToMine:
      return SceneInOut_Mine_Door;
    case ToForest:
    case ToForest1:
    case ToForest2:
      return IsIn(GameScenes::Mine) ? SceneInOut_Forest_Door : SceneInOut_Forest_Transmit;
    case ToNoviceVillage:
      return IsIn(GameScenes::Bar) ? SceneInOut_NoviceVillage_Door
                                   : SceneInOut_NoviceVillage_Transmit;
    default:
      return Effects::Null;
  }
}

// A door gets a smaller and lower marker than an open road.
bool IsDoor(SceneInOutType exit) {
  return exit == ToBar || exit == ToMine || exit == ToForest1 || exit == ToForest2 ||
         (exit == ToNoviceVillage && IsIn(GameScenes::Bar));
}

bool ReturnsToSavedPose() {
  if (SceneStatus::lastFightingScene == GameScenes::Null) return GameDataSave::PlayerHasBurn;
  return IsIn(SceneStatus::lastFightingScene);
}

void TakeSavedPose(Vec3& position, Quat& rotation) {
  position = GameDataSave::CurrentPlayerPosition;
  rotation = FromEuler(GameDataSave::CurrentPlayerRotation);
}

void TakePoseOf(const Node* node, Vec3& position, Quat& rotation) {
  if (!node) return;
  position = node->Position();
  rotation = node->Rotation();
}

}  // namespace

void SceneInOutPos::Describe(Fields& fields) {
  fields.Required("type", type)("CameraInitPos", CameraInitPos)("TransmitEffect", TransmitEffect);
}

void ShrinkNearCamera::OnLateUpdate() {
  constexpr float kGoneWithin = 3;
  constexpr float kWholeFrom = 6;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float distance = glm::distance(camera->GetNode().Position(), GetNode().Position());
  GetNode().SetLocalScale(Vec3(ScaleNearLens(distance, kGoneWithin, kWholeFrom)));
}

void SceneInOutPosCtrl::OnCreate() {
  ComponentSingleton::OnCreate();
  for (Node* child : GetNode().Children()) {
    const std::optional<SceneInOutType> type = ParseEnum<SceneInOutType>(child->Name());
    if (type && !child->Get<SceneInOutPos>()) {
      SceneInOutPos& anchor = child->Add<SceneInOutPos>();
      anchor.type = *type;
      anchor.CameraInitPos = child->Find("CameraInitPos");
      anchor.TransmitEffect = child->Find("TransmitEffect");
    }
    if (SceneInOutPos* anchor = child->Get<SceneInOutPos>()) sceneInOutList.push_back(anchor);
  }
}

SceneInOutPos* SceneInOutPosCtrl::GetSceneInOutPos(SceneInOutType type) const {
  for (SceneInOutPos* anchor : sceneInOutList) {
    if (anchor && anchor->type == type) return anchor;
  }
  return nullptr;
}

SceneInOutPos* SceneInOutPosCtrl::ExitToward(GameScenes neighbour) const {
  constexpr std::pair<GameScenes, SceneInOutType> kExitsByPreference[] = {
      {GameScenes::NoviceVillage, ToNoviceVillage},
      {GameScenes::Cell, ToCell},
      {GameScenes::Canyon, ToCanyon},
      {GameScenes::Forest, ToForest},
      {GameScenes::Forest, ToForest1},
      {GameScenes::Forest, ToForest2},
      {GameScenes::Bar, ToBar},
      {GameScenes::Mine, ToMine},
      {GameScenes::Cemetery, ToCemetery},
  };
  for (const auto& [scene, type] : kExitsByPreference) {
    if (SceneInOutPos* anchor = scene == neighbour ? GetSceneInOutPos(type) : nullptr)
      return anchor;
  }
  return nullptr;
}

SceneInOutPos* SceneInOutPosCtrl::ArrivalAnchor() const {
  const GameScenes from = SceneStatus::lastFightingScene;
  if (from == GameScenes::Null) return GetSceneInOutPos(PlayerBurn);
  SceneInOutPos* anchor = ExitToward(from);
  return anchor && anchor->type != ToForest2 ? anchor : nullptr;  // that one only leads out
}

void SceneInOutPosCtrl::GetSceneInOutPlayerPos(Vec3& position, Quat& rotation) const {
  if (ReturnsToSavedPose()) return TakeSavedPose(position, rotation);
  if (const SceneInOutPos* anchor = ArrivalAnchor()) {
    TakePoseOf(&anchor->GetNode(), position, rotation);
  } else if (SceneStatus::lastFightingScene == GameScenes::Null) {
    TakePoseOf(&ModelInitPos::GetInstance()->GetNode(), position, rotation);
  }
}

void SceneInOutPosCtrl::GetSceneInOutCameraPos(Vec3& position, Quat& rotation) const {
  if (ReturnsToSavedPose()) return TakeSavedPose(position, rotation);
  if (const SceneInOutPos* anchor = ArrivalAnchor()) {
    const bool fromForest = SceneStatus::lastFightingScene == GameScenes::Forest;
    TakePoseOf(fromForest ? &anchor->GetNode() : anchor->CameraInitPos.Get(), position, rotation);
  }
}

void SceneInOutPosCtrl::InitSceneInOutPos() {
  const auto pool = GunParticalEffectsCtrl::GetInstance();
  if (!pool || DeviceTier::IsVeryBadPhone()) return;
  for (const Ref<SceneInOutPos>& anchor : sceneInOutList) {
    const Effects portal = PortalOf(anchor->type);
    if (portal == Effects::Null) continue;
    listEffects.push_back(portal);
    const Node& place = *anchor->TransmitEffect;
    pool->PlayEffect(
        portal,
        {.pos = place.Position(), .rot = place.Euler(), .duration = EffectParam::kUntilDeleted});
  }
}

void SceneInOutPosCtrl::DisableEffect() const {
  for (const Effects portal : listEffects)
    GunParticalEffectsCtrl::GetInstance()->HideEffect(portal);
}

void SceneInOutPosCtrl::EnableEffect() const {
  for (const Effects portal : listEffects)
    GunParticalEffectsCtrl::GetInstance()->RecoverEffect(portal);
}

void SceneInOutPosCtrl::CreateMissionHints(GameScenes missionScene, MissionUnlockType kind) {
  DestroyMissionHints();
  if (IsIn(missionScene)) return;
  const SceneInOutPos* exit =
      ExitToward(SceneStatus::GetNextScene(SceneStatus::currentScene, missionScene));
  if (!exit) return;

  Destroy(MissionHintsEffect);
  const bool isMain = kind == MissionUnlockType::Main;
  MissionHintsEffect =
      Template::Load(isMain ? "Prefabs/MissionMainEffect" : "Prefabs/MissionSideEffect")
          .Instantiate(&*exit->TransmitEffect);
  const bool isDoor = IsDoor(exit->type);
  MissionHintsEffect->SetLocalPose({0, isDoor ? 1.5f : 2, 0.1f}, kNoRotation, Vec3(isDoor ? 1 : 2));
  MissionHintsEffect->SetActive(true);
}

void SceneInOutPosCtrl::DestroyMissionHints() const {
  if (MissionHintsEffect) MissionHintsEffect->SetActive(false);
}

}  // namespace dw
