/*
 * Turns a kind of zone into a button and an action. FollowButtonTypeOf picks the type of button
 * and FaceOf its sprite name, while ActOnZone carries out the tap by opening a window, changing
 * scene or messaging the current mission. The two switches over the zone are separate, so a new
 * kind of zone needs a look at both.
 */
#include "game/hud/playing/zone_actions.h"

#include "game/core/entity.h"
#include "game/core/scene_status.h"
#include "game/flow/game_ctrl.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

using enum UI_Manage_Message;

// Para needs a nested Page with a Ready2Enter value. PlayingUI is passed along as the window that
// asked.
template <class Para>
void OfferMiniGame(UI_Manage_Message show) {
  UI_Manage::Send(show, Para{Para::Page::Ready2Enter, UIWindows::PlayingUI});
}

void OfferMission(const ColliderMissionParam& mission) {
  UI_Manage::Send(UMM_MissionRelate_Show,
                  UIMissionRelatePara{MissionRelateWindows::MissionAccept, UIWindows::PlayingUI,
                                      mission.missionType, mission.missionID});
}

void TravelTo(GameScenes scene) { GameCtrl::GetInstance()->Quit(scene, SceneState::ForFighting); }

}  // namespace

UIFollowButtonType FollowButtonTypeOf(ColliderType zone) {
  using enum UIFollowButtonType;
  switch (zone) {
    case ColliderType::ShootingPractice:
      return ShootingPractice;
    case ColliderType::QuickDraw:
      return QuickDraw;
    case ColliderType::HorseRide:
      return RideHorse;
    case ColliderType::Dart:
      return Dart;
    case ColliderType::TwentyOne:
      return TwentyOne;
    case ColliderType::SceneInOut_Bar:
      return OpenDoor;
    case ColliderType::SceneInOut_Mine:
      return GoInCave;
    // The way to the village is a door when seen from the Bar, but a Transmit button from any
    // other scene.
    case ColliderType::SceneInOut_NoviceVillage:
      return SceneStatus::GetCurrentScene() == GameScenes::Bar ? OpenDoor : Transmit;
    case ColliderType::SceneInOut_Cell:
    case ColliderType::SceneInOut_Canyon:
    case ColliderType::SceneInOut_Cemetery:
    case ColliderType::SceneInOut_Forest:
      return Transmit;
    case ColliderType::NearAnimal:
      return GetOnHorse;
    // Also catches NearNpc, both mission senders and the kinds that have no action, such as
    // DropItem.
    default:
      return Talk;
  }
}

std::string_view FaceOf(UIFollowButtonType type) {
  // Indexed by the enum's value, so the order must match UIFollowButtonType: GoInCave is 9 and
  // takes the tenth name.
  constexpr std::string_view kFaces[] = {
      "BTGame_Talk",        "BTGame_Transmit",         "BTGame_OpenDoor",
      "BTGame_GetOneHorse", "BTGame_ShootingPractice", "BTGame_QuickDraw",
      "BTGame_Dart",        "BTGame_TwentyOne",        "BTGame_RideHorse",
      "BTGame_GoInCave"};
  return kFaces[static_cast<int>(type)];
}

void ActOnZone(const ColliderParam& zone) {
  using enum ColliderType;
  switch (zone.collideType) {
    case MissionMainSender:
    case MissionBranchSender:
      // A mission sender has to carry its mission in extraCollider, since value() is called with
      // no test for an empty one.
      return OfferMission(zone.extraCollider.value());
    case ShootingPractice:
      return OfferMiniGame<UISpPara>(UMM_ShootPractice_Show);
    case QuickDraw:
      return OfferMiniGame<UIQrPara>(UMM_QuickDraw_Show);
    case HorseRide:
      return OfferMiniGame<UIHrPara>(UMM_HorseRide_Show);
    case Dart:
      return OfferMiniGame<UIDartPara>(UMM_Dart_Show);
    case TwentyOne:
      return OfferMiniGame<UIToPara>(UMM_TwentyOne_Show);
    case SceneInOut_Bar:
      return TravelTo(GameScenes::Bar);
    case SceneInOut_Cell:
      return TravelTo(GameScenes::Cell);
    case SceneInOut_Canyon:
      return TravelTo(GameScenes::Canyon);
    case SceneInOut_Cemetery:
      return TravelTo(GameScenes::Cemetery);
    case SceneInOut_Forest:
      return TravelTo(GameScenes::Forest);
    case SceneInOut_Mine:
      return TravelTo(GameScenes::Mine);
    case SceneInOut_NoviceVillage:
      return TravelTo(GameScenes::NoviceVillage);
    // Animals and people share one message, addressed by the mission ID that PlayState holds.
    case NearAnimal:
    case NearNpc:
      return MessageDispatcher::DispatchMsg(-1, PlayState::GetInstance()->missionID,
                                            FSMMessageType::Mission_ClickAnimalButton);
    // With no default here, a compiler can warn when a new enumerator is not handled.
    case Null:
    case DestinationArrive:
    case DropItem:
      return;
  }
}

}  // namespace dw
