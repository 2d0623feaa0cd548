// Finding a stolen horse, and riding it home.
#include "game/core/input_pool.h"
#include "game/data/texts/mission_string.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/missions/steps/states.h"
#include "game/missions/steps/step_kit.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"

namespace dw::MissionStates {
namespace {

using Message = FSMMessageType;

// Reaches are compared with squared distances: 5 stands for about 2.2 units, and 16 for 4.
constexpr float kMountReachSquared = 5;
constexpr float kHandOverReachSquared = 16;
constexpr float kPromptCheckSeconds = 0.3f;
constexpr float kHintSeconds = 4;
constexpr float kSettlingSeconds = 0.1f;
constexpr float kFarewellSeconds = 0.2f;

Player& MyHorse() { return *MyCtrlPlayer::GetInstance()->myHorse; }

void ShowHint(MissionEntity& entity, std::string_view words) {
  entity.missionCtrl.DealHints(false, std::string(words), kHintSeconds);
}

// Drops a press left over from before, which would otherwise count as a wish to mount in the first
// frame. Clearing m_bTag tells UpdatePrompt that no prompt is on show.
void BeginApproach(MissionEntity& entity) {
  InputPool::ClearHorseButtons();
  entity.Data().m_tTimeRegulator.ResetPeriodTime(kPromptCheckSeconds);
  entity.Data().m_bTag = false;
}

// One frame of walking up to the horse; true when he asks to mount it. The ride button is taken
// here, ahead of the player's controller, so that it calls no other horse.
bool ApproachHorse(MissionEntity& entity) {
  Player* horse = entity.GetTargetPlayer();
  // Without a horse the distance is infinite, so isNear is false. UpdatePrompt then cannot return
  // true, and the null pointer is not used below.
  const bool isNear = SquaredDistanceToPlayer(horse) <= kMountReachSquared;
  // The button is read in each frame, but the prompt is checked only every 0.3 seconds, so a press
  // does not have to wait for the timer. A press from too far away is used up as well and earns a
  // hint.
  if (InputPool::buttonOnHorse) {
    InputPool::ClearHorseButtons();
    if (!isNear) ShowHint(entity, MissionString::MissionFindHorseCanNotRide);
    return isNear;
  }
  FlexibleTimeRegulator& timer = entity.Data().m_tTimeRegulator;
  if (timer.IsTimeEnd()) {
    timer.ReEnableRegulator();
    // True only when the prompt appears, so the horse greets the player once for each approach and
    // not at each check.
    if (UpdatePrompt(entity, isNear, ColliderType::NearAnimal)) horse->PlayIdleAdd();
  }
  return false;
}

// Only gives the order. The step goes on when Mission_FinishedGetOnHorse comes back.
void OrderMount(MissionEntity& entity) {
  HidePrompt(entity);
  if (const Player* horse = entity.GetTargetPlayer()) RemoveArrivalIcon(horse->Root);
  TellPlayer(entity, Message::Mission_GetOnHorse);
}

// Sets up two timers: GuideTo starts the one that paces the route, and the other holds back the
// arrival test for 0.1 seconds. The two handover flags are cleared so that none from an earlier
// ride can count.
void BeginRide(MissionEntity& entity) {
  MissionEntityData& data = entity.Data();
  GuideTo(entity, WayTo(step_row::Destination()));
  data.m_tTimeRegulator.ResetPeriodTime(kSettlingSeconds);
  data.m_bTag = data.FinishedGetOffHorse = data.FinishedTouchHorse = false;
}

// The player must be in the saddle and less than 4 units from the receiver. While there is no
// receiver the distance is infinite, and the ride simply goes on.
bool HasRiddenUpToReceiver(MissionEntity& entity) {
  return entity.Data().m_tTimeRegulator.IsTimeEnd() && Play().isOnHorse &&
         SquaredDistanceToPlayer(entity.GetMissionPlayer()) < kHandOverReachSquared;
}

void TellBoth(MissionEntity& entity, Message message) {
  TellPlayer(entity, message);
  Tell(entity, entity.GetMissionPlayer(), message);
}

}  // namespace

void FindHorseState::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurFindHorseState = FindHorseStates::Init;
  InputPool::ClearHorseButtons();
}

void FindHorseState::Execute(MissionEntity& entity) const {
  using enum FindHorseStates;
  auto& step = entity.Data().m_sCurFindHorseState;
  switch (step) {
    case Init:
      // A target that was set earlier is kept; otherwise the player's own horse is the one to
      // find, and it must exist by then.
      if (!entity.GetTargetPlayer()) entity.SetTargetPlayer(&MyHorse());
      step = FindingAnimal;
      return BeginApproach(entity);
    case FindingAnimal:
      if (ApproachHorse(entity)) step = ReadyToGetOn;
      return;
    // Both the ride button and Mission_ClickAnimalButton lead here, so the order to mount is given
    // in one place. The step moves on first, so it is given once.
    case ReadyToGetOn:
      step = GettingOnHorse;
      return OrderMount(entity);
    case GettingOnHorse:
    case Finished:
      return;
  }
}

bool FindHorseState::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  using enum FindHorseStates;
  auto& step = entity.Data().m_sCurFindHorseState;
  switch (telegram.msg) {
    case Message::Mission_ClickAnimalButton:
      // Counts only during the approach; a second click while he is mounting does not order it
      // again.
      if (step == FindingAnimal) step = ReadyToGetOn;
      return true;
    case Message::Mission_FinishedGetOnHorse:
      step = Finished;
      entity.missionCtrl.FinishedSmallStage();
      return true;
    case Message::Mission_Giveuped:
      HidePrompt(entity);
      return true;
    default:
      return false;
  }
}

void BringHorseBack::Enter(MissionEntity& entity) const {
  entity.Data().m_sCurBringHorseBack = BringHorseBackStates::Init;
}

void BringHorseBack::Execute(MissionEntity& entity) const {
  using enum BringHorseBackStates;
  MissionEntityData& data = entity.Data();
  auto& step = data.m_sCurBringHorseBack;
  switch (step) {
    case Init:
      // In the destination's own scene the ride ends at the receiver. In another scene the goal is
      // the exit toward it, and Execute does no more than refresh the route.
      step = step_row::IsHere(step_row::Destination()) ? RunToTargetDest : RunToTargetScene;
      return BeginRide(entity);
    case RunToTargetScene:
      return RefreshRoute(entity);
    case RunToTargetDest:
      if (HasRiddenUpToReceiver(entity)) step = ReadyToGetOffHorse;
      return RefreshRoute(entity);

    case FindingAnimal:
      if (ApproachHorse(entity)) step = ReadyToGetOn;
      return;
    case ReadyToGetOn:
      step = GettingOnHorse;
      return OrderMount(entity);

    // The handover runs on replies: both are told to begin, Mission_ArrivePos leads to the touch,
    // and the finished touch and dismount lead to the farewell.
    case ReadyToGetOffHorse:
      ClearGuidance();
      step = GettingOffHorse;
      return TellBoth(entity, Message::Mission_TransferHorse);
    case PlayingBlackEffect:
      step = IsTouchingHorse;
      return Tell(entity, entity.GetMissionPlayer(), Message::Mission_PlayTouchAni);
    case IsTouchingHorse:
      // The two animations may end in either order, so each sets its own flag and the step waits
      // for both.
      if (!data.FinishedTouchHorse || !data.FinishedGetOffHorse) return;
      data.m_tTimeRegulator.ResetPeriodTime(kFarewellSeconds);
      step = PlayingBlackEffect2Finsih;
      return;
    case PlayingBlackEffect2Finsih:
      if (!data.m_tTimeRegulator.IsTimeEnd()) return;
      // Moves on before the messages and the new horse, so that these happen once; the stage ends
      // in the next frame.
      step = TransferHorseFinsh;
      TellBoth(entity, Message::Mission_BringHorseFinished);
      return entity.GenerateNewHorse(MyHorse());
    case TransferHorseFinsh:
      return entity.missionCtrl.FinishedSmallStage();

    case GettingOnHorse:
    case GettingOffHorse:
      return;
  }
}

bool BringHorseBack::OnMessage(MissionEntity& entity, const Telegram& telegram) const {
  using enum BringHorseBackStates;
  MissionEntityData& data = entity.Data();
  auto& step = data.m_sCurBringHorseBack;
  switch (telegram.msg) {
    // Getting off turns the ride back into an approach, with its prompt and timer started afresh.
    // Once he is mounted again the step returns to Init, which works out the route anew.
    case Message::GetOffHorse:
      ShowHint(entity, MissionString::MissionFindHorseMustRide);
      BeginApproach(entity);
      step = FindingAnimal;
      return true;
    case Message::Mission_ClickAnimalButton:
      if (step == FindingAnimal) step = ReadyToGetOn;
      return true;
    case Message::Mission_FinishedGetOnHorse:
      step = Init;
      return true;
    case Message::Mission_ArrivePos:
      step = PlayingBlackEffect;
      return true;
    case Message::Mission_TouchAniFinish:
      data.FinishedTouchHorse = true;
      return true;
    case Message::Mission_GetOffFinish:
      data.FinishedGetOffHorse = true;
      return true;
    case Message::Mission_Giveuped:
      HidePrompt(entity);
      return true;
    default:
      return false;
  }
}

}  // namespace dw::MissionStates
