// How GameCtrl takes a fighting scene from its first frame to the moment that play begins.
#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/mini_games.h"
#include "game/world/exits.h"
#include "game/world/posts.h"

namespace dw {
namespace {

struct Pose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

// By the way that the player came; where new bodies appear, if that is no walkable spot.
Pose StartingPose() {
  Pose pose;
  SceneInOutPosCtrl::GetInstance()->GetSceneInOutPlayerPos(pose.position, pose.rotation);
  // Takes the entry point if a walkable spot is found for it. The fallback below is sampled too,
  // but is used whatever the answer.
  if (MathfVec::SampleNavMesh(pose.position, PlayState::NavMeshAllMask)) return pose;

  const Node& fallback = ModelInitPos::GetInstance()->GetNode();
  pose = {fallback.Position(), fallback.Rotation()};
  MathfVec::SampleNavMesh(pose.position, PlayState::NavMeshAllMask);
  return pose;
}

Routine FinishLoadingScreen() {
  constexpr float kPollSeconds = 0.1f;
  // The bar is sent quickly to full and then polled every 0.1 seconds, so the screen goes only
  // after the bar has arrived. If it fills after 0.25 seconds, the third wait or so ends the loop.
  Overlay().uiLoading->SetCurrentProgress(LoadingVecolity::quick, 1);
  while (!Overlay().uiLoading->GetLoadingFinished()) co_await GameSeconds(kPollSeconds);
  Overlay().Hide(UICommonType::Loading);
}

bool IsVipWindowDue() {
  // Due when the saved day is not today, but not on very bad phones nor before the tutorial has
  // been played.
  return GameDataSave::LastShowVipDayTime != MathfVec::GetNativeDayTime() &&
         !DeviceTier::IsVeryBadPhone() && GameDataSave::HasPlayedTutorial;
}

void Command(const Player& body, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, body.m_player->ID(),
                                 message);
}

}  // namespace

// All but the models is set up here in one go, and the last call starts the routine that loads
// them and opens play. That routine uses m_pCtrlPlayer, so PlacePlayerAndCamera has to come before
// it. Mini-games stay out until the tutorial has been played.
void GameCtrl::OnStart() {
  if (!GameDataSave::HasPlayedTutorial) {
    AndroidInteract::FlurryTouched(FlurryType::guide_3_enter_scene, 1);
  }
  InitGameCtrl();
  BindCameraDrag();
  if (MiniMapPosCtrl* corners = MiniMapPosCtrl::GetInstance()) corners->InitMiniMap();
  PlacePlayerAndCamera();
  missions.Begin();
  if (GameDataSave::HasPlayedTutorial) services::MiniGames().InitMiniGame();
  StartRoutine(GeneratePlayerAndHorse());
}

void GameCtrl::InitGameCtrl() {
  constexpr float kFirstStepSeconds = 0.03f;
  InitLayers();
  GameCtrlData::Restart(kFirstStepSeconds);
}

void GameCtrl::BindCameraDrag() const {
  UI_ForCameraRotate& area = *Overlay().uiForCameraRotate;
  // The callbacks hold the orbit by Ref, not the controller, and test it each time, so a drag that
  // comes after the orbit has gone does nothing.
  const Ref<CameraTBOrbit> orbit = cameraCtrl->cameraTBOrbit;
  area.SetDragDelegegate(CameraDragArea::Fullscreen, [orbit](Vec2 pixels) {
    if (orbit) orbit->OnDrag(pixels);
  });
  area.SetPressDelegegate(CameraDragArea::Fullscreen, [orbit](bool pressed) {
    if (orbit) orbit->OnPress(pressed);
  });
}

void GameCtrl::PlacePlayerAndCamera() {
  Pose pose = StartingPose();
  // Horse and player start from the same pose, whether or not he will be riding.
  for (Node* body : {playerNode.Get(), horseNode.Get()}) {
    body->SetPosition(pose.position);
    body->SetRotation(pose.rotation);
  }
  m_pCtrlPlayer = MakeEntity<MyCtrlPlayer>(*myPlayer, *myHorse);
  myPlayer->m_player->Property().modelType = ModelBonesType::Cowboy;
  myHorse->m_player->Property().modelType = ModelBonesType::Horse;

  SceneInOutPosCtrl& exits = *SceneInOutPosCtrl::GetInstance();
  exits.InitSceneInOutPos();
  // The pose is used again here for the camera, so the bodies must have been placed by now.
  exits.GetSceneInOutCameraPos(pose.position, pose.rotation);
  cameraCtrl->SetRotation(pose.rotation);
  cameraCtrl->Init(*playerNode, pose.position);
}

Routine GameCtrl::GeneratePlayerAndHorse() {
  // All the models load side by side, and are fitted in order.
  OrderWeapons();
  OrderHorse();
  // The cowboy comes first because the weapons are mounted on his body, and the horse last because
  // fitting it may put him in the saddle.
  co_await FitCowboy();
  co_await FitWeapons();
  co_await FitHorse();
  cameraCtrl->SetTarget(CameraTBOrbitPos::RunWithoutHorse);

  co_await FinishLoadingScreen();
  OpenGame();
}

void GameCtrl::OpenGame() {
  if (IsVipWindowDue()) UI_Manage::Send(UI_Manage_Message::UMM_VipWindow_Show);
  AudioController& audio = *AudioController::GetInstance();
  audio.ClearMusic(AudioName::music_main);
  audio.PlaySound(AudioName::env, 1);

  // Whatever the bodies already touch is reported anew.
  for (Player* body : {myPlayer.Get(), myHorse.Get()}) {
    body->DisableMoveCollider();
    body->EnableMoveCollider();
  }
  int& blood = MyPlayerLoader::GetMyPlayerRealtimeData().current_blood;
  // The reference writes into the loadout itself. A player saved with 0 blood starts with 1
  // instead of dead, while 40 stays 40.
  blood = std::max(blood, 1);

  // Both bodies get their opening state before the flow hears that the game has started.
  Command(*myPlayer, FSMMessageType::BeControlled);
  Command(*myHorse, FSMMessageType::BeingRide);
  TellFlow(FSMMessageType::GameStart);

  // The exchange returns the old flag and sets it, so the warning is sent once. On better phones
  // the left side fails first and the flag stays untouched.
  if (DeviceTier::IsVeryBadPhone() && !std::exchange(GameDataSave::HasShowWarningBadPhone, true)) {
    UI_Manage::Send(UI_Manage_Message::UMM_Warnning_Show);
  }
  missions.AfterLoad();
}

}  // namespace dw
