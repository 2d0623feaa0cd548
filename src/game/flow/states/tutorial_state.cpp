// The first-launch lesson, in the village. Its per-frame script walks the player to a marker, sets
// the gunman on him and waits until the pistol is empty; from there the shop, the gunman's death,
// his drop and the map drive it by message, until the ride into town hands back to the script for
// the narration and the end. Every milestone goes to the host as one of 18 guide steps.
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "game/characters/body/player.h"
#include "game/core/input_pool.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/states/flow_states.h"
#include "game/flow/tutorial_flags.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/player/staging.h"
#include "game/services/hud.h"
#include "game/services/mini_games.h"
#include "game/services/shop.h"
#include "game/world/effects/effect_pool.h"
#include "game/world/posts.h"
#include "game/world/scene_references.h"

namespace dw::GameCtrlStates {
namespace {

using Step = TutorialStates;

// Metres on the ground: the first marker is walked to, the one in town ridden to.
constexpr float kFirstTargetReach = 1.5f;
constexpr float kTownTargetReach = 3;
// Seconds of game time.
constexpr float kArrivalCheckSeconds = 0.2f;
// Ten checks a second: a horse at 10 metres a second would cover about one metre between two of
// them, well inside the circle of 3 metres.
constexpr float kTownCheckSeconds = 0.1f;
constexpr float kPathRefreshSeconds = 0.2f;
constexpr float kBeforeNarrationSeconds = 0.1f;
constexpr float kNarrationLineSeconds = 2;
// Shorter than the time for a full line, because at this point the text only has to leave the
// screen.
constexpr float kLastLineLeavingSeconds = 0.2f;
constexpr float kBeforeSevenDaySeconds = 0.5f;
// The pistol's reserve at which the first shots count as fired.
constexpr int kFirstShotsReserve = 5;

UI_Common_Tutorial& Lesson() { return *Overlay().uiTutorial; }

void Report(FlurryType step) { AndroidInteract::FlurryTouched(step, 1); }

void PlayArrivalSound() { AudioController::GetInstance()->PlaySound(AudioName::game_ride, 1); }

// Compares squares, which needs no root, and counts the edge as inside. With a reach of 1.5, an
// offset of 0.9 and 1.2 on the ground gives 0.81 + 1.44 = 2.25, which is just within.
bool IsWithin(Vec3 a, Vec3 b, float reach) {
  const Vec3 apart = Flattened(a - b);
  return glm::dot(apart, apart) <= reach * reach;
}

// Does nothing where the village or its fence is absent, so Exit may call it in any scene.
void ShowFence(bool shown) {
  const NoviceVillageSceneReference* village = NoviceVillageSceneReference::GetInstance().Get();
  if (village && village->objectFenceForTutorial) {
    village->objectFenceForTutorial->SetActiveWithChildren(shown);
  }
}

// Sets the point that the arrival checks measure to together with the effect that shows it, so the
// two agree. If the spot is missing it logs this and leaves Destination as it was.
void PlaceMarker(GameCtrlEntity& flow, ScenePosType point) {
  const Node* spot = ScenePosCtrl::GetInstance()->GetScenePos(point);
  if (!spot) return LogError("the tutorial has no {} in this scene", point);
  flow.m_dGCEdata.Destination = spot->Position();
  GunParticalEffectsCtrl::GetInstance()->PlayEffect(
      Effects::DestinationEffect,
      {.pos = spot->Position(), .duration = EffectParam::kUntilDeleted});
}

// Deletes by kind of effect, not by place, so the same call serves the first marker and the one in
// town.
void RemoveMarker() {
  GunParticalEffectsCtrl::GetInstance()->DeleteEffect(Effects::DestinationEffect);
}

// Points both the player's aim and the camera at the node; null releases both.
void AimAt(GameCtrl& game, Node* target) {
  game.m_pCtrlPlayer->AimTargetPlayer = target;
  game.m_pCtrlPlayer->AimTargetForCamera = target;
}

void Command(const GameCtrlEntity& flow, int receiver, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(flow.ID(), receiver, message);
}

// A tap, not a finger that was already down.
bool IsNewTouch() {
  // Looks at the first touch only: a second finger that lands while the first is held down does
  // not count.
  const std::span<const Touch> touches = Input::Now().Touches();
  return !touches.empty() && touches.front().phase == TouchPhase::Began;
}

// Runs once, from Init. It sets the timer that HasWalkedToMarker polls, and places the marker
// whose position that check compares with.
void Begin(GameCtrlEntity& flow) {
  GameCtrl& game = flow.gameCtrl;
  ShowFence(true);
  PlaceMarker(flow, ScenePosType::NV_TutorialMoveTarget1);
  services::Hud().SetTutorialStep(UIPlayingTutorialStep::Setp_MoveToDest);
  game.myPlayer->SetCurrentMoveStates(CommonMoveStates::MoveType::RockCtrl);
  Lesson().SetTutorialShow(TutorialStep::SwipeMoveToDes);
  flow.m_dGCEdata.m_tTimeRegulator2.ResetPeriodTime(kArrivalCheckSeconds);
}

bool HasWalkedToMarker(GameCtrlEntity& flow) {
  FlexibleTimeRegulator& poll = flow.m_dGCEdata.m_tTimeRegulator2;
  if (!poll.IsTimeEnd()) return false;
  // Set again before the distance is tested, so a miss means waiting another 0.2 seconds.
  poll.ResetPeriodTime(kArrivalCheckSeconds);
  Ammunition::UpdateBullets();
  if (!IsWithin(flow.gameCtrl.myPlayer->GetPosition(), flow.m_dGCEdata.Destination,
                kFirstTargetReach)) {
    return false;
  }
  PlayArrivalSound();
  if (!GameDataSave::HasPlayedTutorial) Report(FlurryType::guide_4_move_to_target);
  return true;
}

void SetGunmanOn(GameCtrlEntity& flow, Player& gunman) {
  GameCtrl& game = flow.gameCtrl;
  // The difference points from the gunman to the player, so he already faces him when he is
  // switched on in the next line.
  gunman.SetRotation(game.myPlayer->GetPosition() - gunman.GetPosition());
  gunman.SetActive(true);
  services::Hud().SetTutorialStep(UIPlayingTutorialStep::Setp_ShootEnemy);
  AimAt(game, gunman.UpperArm);
  services::Hud().ShowAimFollowTagetUI();
  services::Hud().SetAimFollowTarget(gunman.UpperArm);
  Lesson().SetTutorialShow(TutorialStep::ShootTheEnemy);
  // Sent last, when the gunman is active and the aim, the HUD and the hint are in place.
  Command(flow, gunman.m_player->ID(), FSMMessageType::EnemyAttack);
}

// True once the pistol is empty, and the player is sent to the shop.
bool HasEmptiedPistol(GameCtrlEntity& flow) {
  GameCtrl& game = flow.gameCtrl;
  // Looked up again on each update, and skipped when there is no gunman. Only the player's aim is
  // renewed; the camera keeps the target that SetGunmanOn gave it.
  if (Player* gunman = game.missions.TutorialEnemy()) {
    game.m_pCtrlPlayer->AimTargetPlayer = gunman->UpperArm;
  }
  if (!Ammunition::CanReloadBullets()) Lesson().HideWords(TutorialWords::Reload);
  // A reference into the shared record, so setting it below makes the report go out once. A
  // reserve of 6 reports nothing, 5 reports, and 4 finds the flag set.
  bool& reported = flow.m_dGCEdata.SaveFlurryBulletFirstShoot;
  if (GameDataSave::PistolBullet <= kFirstShotsReserve && !reported) {
    reported = true;
    Report(FlurryType::guide_5_first_shoot);
  }
  // The reserve alone decides this. Until it reaches zero the fight goes on, whatever else has
  // been reported.
  if (GameDataSave::PistolBullet > 0) return false;
  services::Hud().SetTutorialStep(UIPlayingTutorialStep::Step_WaitingClickStore);
  Lesson().SetTutorialShow(TutorialStep::ClickStore);
  // He cannot be hit from here through the shop, the map and the ride; Finish turns hits on again.
  game.canHitPlayer = false;
  InputPool::ClearAll();
  return true;
}

void RefreshPathToTown(GameCtrlEntity& flow) {
  FlexibleTimeRegulatorFirstTime& refresh = flow.m_dGCEdata.m_tTimeFirstRegulator;
  GameCtrl& game = flow.gameCtrl;
  // While the path may not be drawn the timer is left run out, so the first update that allows
  // drawing draws at once.
  if (!refresh.IsTimeEnd() || !game.missionCanDrawPath) return;
  refresh.ReEnableRegulator();
  MiniMapCtrl* map = MiniMapCtrl::GetInstance();
  if (!map) return;
  map->DrawRoute(game.m_pCtrlPlayer->GetPosition(), flow.m_dGCEdata.Destination);
}

// True once the player has come to the marker in town.
bool RideToTown(GameCtrlEntity& flow) {
  GameCtrl& game = flow.gameCtrl;
  GameCtrlEntityData& data = flow.m_dGCEdata;
  // The hint is given once, on the first update that finds him in the saddle, and not when the
  // ride step begins.
  if (!data.tutorialHasShowHorseSprint && game.isOnHorse) {
    Lesson().HintsSprintHorse();
    data.tutorialHasShowHorseSprint = true;
  }
  // Pressing sprint takes the finger away, and so does getting off the horse, since the hint makes
  // no sense on foot.
  if (data.tutorialHasShowHorseSprint && !data.tutorialHasPressHorseSprint &&
      (!game.isOnHorse || InputPool::buttonHorseSprint)) {
    Lesson().HideFinger();
    data.tutorialHasPressHorseSprint = true;
  }
  RefreshPathToTown(flow);

  // This timer has two uses in turn: it spaces the arrival checks, and after the last of them it
  // measures the blackout.
  FlexibleTimeRegulator& check = data.m_tTimeRegulator;
  if (!check.IsTimeEnd()) return false;
  check.ResetPeriodTime(kTownCheckSeconds);
  if (!IsWithin(game.m_pCtrlPlayer->GetPosition(), data.Destination, kTownTargetReach)) {
    return false;
  }
  // Must come after the reset above, which it replaces. ArriveTownPlayingBlackEffect waits for
  // this longer time before it moves the player.
  check.ResetPeriodTime(kBlackoutSeconds);
  RemoveMarker();
  FlashBlack();
  // The same kind of hint marked the drop earlier; this one was made when the map was closed.
  MiniMapIcons().DestroyHint(MiniMapHintsType::ArrivePos, nullptr, true);
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->ClearPath();
  PlayArrivalSound();
  Report(FlurryType::guide_17_move_to_village);
  return true;
}

// Undoes what the lesson changed and opens the rest of the game. It is called once, when the
// second blackout has run its time, so the changes happen behind the black screen.
void Finish(GameCtrlEntity& flow) {
  GameCtrl& game = flow.gameCtrl;
  game.ChangedWeapon(MyPlayerLoader::GetMyPlayerRealtimeData().pistol_ID, true);
  Command(flow, game.playerControllerID, FSMMessageType::MyCtrl_TutorialFinished);
  // Ends the protection that began when the pistol was empty.
  game.canHitPlayer = true;
  // Sets HasPlayedTutorial among other flags, so the next GameStart no longer chooses the lesson.
  FinishedTutorial();
  UI_Manage::Send(UI_Manage_Message::UMM_PlayingUI_Show);
  MiniMapIcons().SetHintsActive(MiniMapHintsType::MissionMainPos, nullptr, true);
  game.missions.BringTownsfolk();
  services::MiniGames().InitMiniGame();
  InputPool::ClearAll();
}

// Into free play, with the first daily reward waiting. The finished tutorial is written at once,
// since a launch that finds it unfinished starts from an empty store.
void HandOver(GameCtrl& game) {
  UI_Manage::Send(UI_Manage_Message::UMM_SevenDaily_Show);
  game.TellFlow(FSMMessageType::GameNormalMission);
  game.missions.GuideToNextMission();
  game.SavePlayerPos();
}

// The line that follows the one shown in that step of the walk into town.
TutorialStep LineAfter(Step step) {
  // The step names the line now on screen, the result the one to show next. In ShowWordsThisIsWest
  // the answer is Walk_WordsYouNotNew; ShowWordsAndWhat falls to the default, which clears the
  // words.
  switch (step) {
    case Step::ShowWordsThisIsWest:
      return TutorialStep::Walk_WordsYouNotNew;
    case Step::ShowWordsYouNotNew:
      return TutorialStep::Walk_WordsButDoYou;
    case Step::ShowWordsButDoYou:
      return TutorialStep::Walk_WordsAndWhat;
    default:
      return TutorialStep::Walk_DisappearWords;
  }
}

// Each line stays until a tap, or for two seconds; the last one only slides away.
void NextLine(GameCtrlEntityData& data) {
  // A reference, so the increment at the end has to come last: the line and its time are both
  // chosen from the old step.
  Step& step = data.m_sCurTutorialState;
  Lesson().SetTutorialShow(LineAfter(step));
  data.m_tTimeRegulator.ResetPeriodTime(step == Step::ShowWordsAndWhat ? kLastLineLeavingSeconds
                                                                       : kNarrationLineSeconds);
  // Depends on the order of the enum. From ShowWordsAndWhat it leads to ShowWordsDisappear, with
  // the timer at 0.2 seconds in place of 2.
  step = static_cast<Step>(static_cast<int>(step) + 1);
}

}  // namespace

// Only the step is reset here. The timers need no reset, since each is set before the step that
// reads it.
void TutorialState::Enter(GameCtrlEntity& flow) const {
  flow.m_dGCEdata.m_sCurTutorialState = Step::Init;
}

// Opens the fence even if the lesson ends without a ClickedRideHorse, which would have opened it
// earlier.
void TutorialState::Exit(GameCtrlEntity&) const { ShowFence(false); }

// Takes at most one step per update. Steps that wait leave the value alone and are run again; the
// messages below can also change the step between two updates.
void TutorialState::Execute(GameCtrlEntity& flow) const {
  GameCtrlEntityData& data = flow.m_dGCEdata;
  Step& step = data.m_sCurTutorialState;
  FlexibleTimeRegulator& timer = data.m_tTimeRegulator;
  GameCtrl& game = flow.gameCtrl;

  switch (step) {
    case Step::Init:
      Begin(flow);
      step = Step::RuningToDest;
      break;
    case Step::RuningToDest:
      if (HasWalkedToMarker(flow)) step = Step::ArriveDest1;
      break;
    case Step::ArriveDest1:
      RemoveMarker();
      Lesson().Hide();
      step = Step::GeneratingEnemy;
      break;
    // Waits for as long as it takes, because the next step follows the pointer without a test.
    case Step::GeneratingEnemy:
      if (game.missions.TutorialEnemy()) step = Step::ReadyToShootEnemy;
      break;
    case Step::ReadyToShootEnemy:
      SetGunmanOn(flow, *game.missions.TutorialEnemy());
      step = Step::ShootingEnemy;
      break;
    case Step::ShootingEnemy:
      if (HasEmptiedPistol(flow)) step = Step::WaitingClickButton;
      break;
    // Nothing to poll: the shop, the gunman's death, the drop and the map all pass while the step
    // stands here. ClickedMapBack is what moves it on.
    case Step::WaitingClickButton:
      break;
    case Step::NavRunningToDes:
      if (RideToTown(flow)) step = Step::ArriveTownPlayingBlackEffect;
      break;
    case Step::ArriveTownPlayingBlackEffect:
      // RideToTown set this timer on arrival, so the player is sent on his walk only when the
      // screen is black.
      if (!timer.IsTimeEnd()) break;
      services::Hud().SetTutorialStep(UIPlayingTutorialStep::Step_WalkingToTown);
      Command(flow, game.playerControllerID, FSMMessageType::MyCtrl_TutorialWalkToTown);
      timer.ResetPeriodTime(kBeforeNarrationSeconds);
      step = Step::WaitingToShowWords;
      break;
    case Step::WaitingToShowWords:
      if (!timer.IsTimeEnd()) break;
      Lesson().SetTutorialShow(TutorialStep::Walk_WordsThisWest);
      timer.ResetPeriodTime(kNarrationLineSeconds);
      step = Step::ShowWordsThisIsWest;
      break;
    case Step::ShowWordsThisIsWest:
    case Step::ShowWordsYouNotNew:
    case Step::ShowWordsButDoYou:
    case Step::ShowWordsAndWhat:
      // A tap counts at its start only, so holding the finger down does not race through the
      // remaining lines.
      if (IsNewTouch() || timer.IsTimeEnd()) NextLine(data);
      break;
    case Step::ShowWordsDisappear:
      if (!timer.IsTimeEnd()) break;
      Lesson().SetTutorialShow(TutorialStep::FinishedAll);
      // Sets the timer for PlayingBlackEffect, which has no other way to know when the screen is
      // black.
      BeginBlackout(flow);
      step = Step::PlayingBlackEffect;
      break;
    case Step::PlayingBlackEffect:
      if (timer.IsTimeEnd()) step = Step::TutorialFinished;
      break;
    case Step::TutorialFinished:
      Finish(flow);
      // Leaves half a second between the return to normal play and the daily reward window.
      timer.ResetPeriodTime(kBeforeSevenDaySeconds);
      step = Step::Waiting2Show7Day;
      break;
    case Step::Waiting2Show7Day:
      if (timer.IsTimeEnd()) HandOver(game);
      break;
  }
}

namespace {

using enum FSMMessageType;

// The gunman's fall and his drop, and the call of the horse.
bool InTheField(GameCtrl& game, const Telegram& telegram) {
  // Returns true for a message it has dealt with, as the two functions below do, so that OnMessage
  // can try them in turn.
  services::HudService& hud = services::Hud();
  switch (telegram.msg) {
    case Die:
      Report(FlurryType::guide_11_kill_enemy);
      // Drops the pointers to the gunman's arm before the lesson moves on, so that neither the aim
      // nor the camera stays on a dead man.
      AimAt(game, nullptr);
      hud.HideAimFollowTagetUI();
      Lesson().SetTutorialShow(TutorialStep::EnmeyDied);
      hud.SetTutorialStep(UIPlayingTutorialStep::Step_EnemyDied);
      return true;
    // The telegram must carry the place of the drop as a Vec3, which becomes the hint on the
    // minimap.
    case DropItem:
      MiniMapIcons().GenerateMiniMapHints(
          {MiniMapHintsType::ArrivePos, telegram.Extra<Vec3>(), -1});
      Lesson().SetTutorialShow(TutorialStep::GoPickDrops);
      hud.SetTutorialStep(UIPlayingTutorialStep::Step_GoPickDrops);
      return true;
    case PickItem:
      Report(FlurryType::guide_12_get_drop);
      // Frees the ArrivePos hint, which is used a second time for the marker in town.
      MiniMapIcons().DestroyHint(MiniMapHintsType::ArrivePos, nullptr, true);
      Lesson().SetTutorialShow(TutorialStep::PickdedBlood);
      hud.SetTutorialStep(UIPlayingTutorialStep::Step_GetBlood);
      return true;
    case ClickedRideHorse:
      Report(FlurryType::guide_16_click_horse);
      ShowFence(false);
      // The exchange stores true and returns the old value. The first ride gets false and shows
      // the lesson; a later one gets true and only reports and opens the fence.
      if (!std::exchange(GameDataSave::TutorialHasRideHorse, true)) {
        Lesson().SetTutorialShow(TutorialStep::RidingHorse);
        hud.SetTutorialStep(UIPlayingTutorialStep::Step_RidingHorse);
      }
      return true;
    default:
      return false;
  }
}

// The shop, from its button to the knife and back.
bool InTheShop(FSMMessageType message) {
  services::HudService& hud = services::Hud();
  switch (message) {
    case ClickedButtonStore:
      Report(FlurryType::guide_6_click_store);
      Lesson().SetTutorialShow(TutorialStep::ShopClickWeapon);
      Lesson().HideWords(TutorialWords::ShootTheEnemy);
      services::Shop().SetTutorialStep(UIShopTutorialStep::Step_WaitingClickWeapon);
      return true;
    case ClickedButtonWeapon:
      Report(FlurryType::guide_7_click_weapon);
      Lesson().SetTutorialShow(TutorialStep::ShopScrollWeapon);
      services::Shop().SetTutorialStep(UIShopTutorialStep::Step_ScrollWeapon);
      return true;
    case WeaponlistKnifeReached:
      Lesson().SetTutorialShow(TutorialStep::ShopWaitingClickBuy);
      return true;
    case ClickedButtonEquiped:
      Report(FlurryType::guide_9_equip_shotgun);
      services::Shop().SetTutorialStep(UIShopTutorialStep::Step_WaitingClickBack);
      Lesson().SetTutorialShow(TutorialStep::ShopWaitingClickBack);
      // Clears the input gathered so far, as is also done on the way into the shop step and at the
      // end of the lesson.
      InputPool::ClearAll();
      return true;
    case ClickedShopBack:
      Report(FlurryType::guide_10_click_back);
      services::Shop().SetTutorialStep(UIShopTutorialStep::Step_Recover);
      Lesson().SetTutorialShow(TutorialStep::UseKnifeAttack);
      hud.SetTutorialStep(UIPlayingTutorialStep::Step_UseKnifeAttack);
      // Kept in the save data apart from HasPlayedTutorial, which stays false until the whole
      // lesson is over.
      GameDataSave::TutorialStoreFinshed = true;
      return true;
    default:
      return false;
  }
}

// The map, from its button to the blood and back, which sends the player off to town.
bool InTheMap(GameCtrlEntity& flow, FSMMessageType message) {
  // Of the three handlers this is the only one that writes the step, and it does so only when the
  // map is closed.
  GameCtrlEntityData& data = flow.m_dGCEdata;
  services::HudService& hud = services::Hud();
  switch (message) {
    case ClickedButtonMap:
      Report(FlurryType::guide_13_click_map);
      Lesson().SetTutorialShow(TutorialStep::MapClickUse);
      hud.SetMapTutorialStep(UIMapTutorialStep::Step_ClickUseBlood);
      return true;
    case ClickedMapUseBlood:
      Report(FlurryType::guide_14_click_use_blood);
      Lesson().SetTutorialShow(TutorialStep::MapClickBack);
      hud.SetMapTutorialStep(UIMapTutorialStep::Step_ClickBack);
      return true;
    case ClickedMapBack:
      Report(FlurryType::guide_15_click_back);
      Lesson().SetTutorialShow(TutorialStep::CallHorse);
      hud.SetMapTutorialStep(UIMapTutorialStep::Step_Recoiver);
      hud.SetTutorialStep(UIPlayingTutorialStep::Step_CallHorse);
      // Must come before the minimap hint, which takes its position from the Destination set here.
      PlaceMarker(flow, ScenePosType::NV_TutorialRunTarget2);
      MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::ArrivePos, data.Destination, -1});
      // RideToTown reads two timers from its first update on, one for the path and one for the
      // arrival check, so both are set before the step changes.
      data.m_tTimeFirstRegulator.ResetPeriodTime(kPathRefreshSeconds);
      data.m_tTimeRegulator.ResetPeriodTime(kTownCheckSeconds);
      // Lets the sprint hint be dismissed in this ride; the flag that it was shown is left alone,
      // so it is not given twice.
      data.tutorialHasPressHorseSprint = false;
      // Hands control back to the script in Execute, which has been idle since the pistol ran
      // empty.
      data.m_sCurTutorialState = Step::NavRunningToDes;
      GameDataSave::TutorialMapFinshed = true;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Each message is taken whatever the step, so a window may lead the lesson on.
bool TutorialState::OnMessage(GameCtrlEntity& flow, const Telegram& telegram) const {
  // Stops at the first handler that returns true. No message is listed in two of them, so their
  // order makes no difference now; one added to two would reach only the earlier.
  return InTheField(flow.gameCtrl, telegram) || InTheShop(telegram.msg) ||
         InTheMap(flow, telegram.msg);
}

}  // namespace dw::GameCtrlStates
