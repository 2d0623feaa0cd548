/*
 * Joins the cowboy and his horse into one entity and drives its state machine. Each update
 * refreshes the cover positions when due, runs the states and then the sprint clock. Position and
 * heading come from whichever body is in control, chosen afresh by whether the player is riding.
 */
#include "game/player/my_ctrl_player.h"

#include "game/characters/logic/shoot_positions.h"
#include "game/player/staging.h"
#include "game/player/states/states.h"

namespace dw {
namespace {

constexpr float kCoverUpdateSeconds = 2;

}  // namespace

MyCtrlPlayer::MyCtrlPlayer(Player& player, Player& horse, StatePtr initState)
    : Mounting(*this),
      RidingClips(*this),
      AimAssist(*this),
      Gunfire(*this),
      KnifeWork(*this),
      Vitals(*this),
      ctrlPlayer(player),
      myHorse(horse),
      m_dMyCtrlPlayerData(*this) {
  // The instance and the ID are set before the state's Enter, so code called from there can
  // already find this controller. InitPlayer comes last, so Enter runs before either body is
  // bound.
  instance = this;
  Play().playerControllerID = ID();
  Data().m_tBeHurtAudioRegulator.ResetPeriodTime(kHurtSoundGapSeconds);
  Data().m_tTimeUpdateShootPos.ResetPeriodTime(kCoverUpdateSeconds);

  if (!initState) initState = MyCtrlPlayerStates::InitialState::Instance();
  GetFSM().SetCurrentState(initState);
  GetFSM().SetPreviousState(initState);
  initState->Enter(*this);
  GetFSM().SetGlobalState(MyCtrlPlayerStates::GlobalPlayerState::Instance());

  player.InitPlayer(PlayerBaseType::Cowboy);
  horse.InitPlayer(PlayerBaseType::Horse);
}

void MyCtrlPlayer::RegisterState(FSMMessageType command, StatePtr state) {
  // The table is shared by all controllers, and registering a command again replaces its earlier
  // state.
  MyCtrlPlayerStates::GlobalPlayerState::Commands()[command] = state;
}

void MyCtrlPlayer::MyUpdate() {
  FlexibleTimeRegulatorFirstTime& coverTimer = Data().m_tTimeUpdateShootPos;
  // The timer is restarted only after an update, so without a ShootPosCtrl it is left alone.
  if (ShootPosCtrl* cover = ShootPosCtrl::GetInstance(); cover && coverTimer.IsTimeEnd()) {
    cover->UpdateCanShootPos(GetPosition());
    coverTimer.ReEnableRegulator();
  }
  GetFSM().Update();
  Data().m_tHorseTimeCtrl.MyUpdate(GameCtrlData::updateTime);
}

bool MyCtrlPlayer::HandleMessage(const Telegram& telegram) {
  return GetFSM().HandleMessage(telegram);
}

void MyCtrlPlayer::Command(FSMMessageType message) {
  MessageDispatcher::DispatchMsg(ID(), ID(), message);
}

void MyCtrlPlayer::TellMission(FSMMessageType message) {
  MessageDispatcher::DispatchMsg(ID(), Play().missionID, message);
}

Player& MyCtrlPlayer::ControlledBody() const { return Play().isOnHorse ? *myHorse : *ctrlPlayer; }

void MyCtrlPlayer::SetPosition(Vec3 pos) {
  Player& body = ControlledBody();
  const bool hadAgent = body.GetNavMeshEnable();
  // The navigation agent is off during the move so that it cannot interfere with the jump. Its
  // former setting is restored, so a body that had it off does not gain it.
  body.SetNavMesEnable(false);
  body.SetPosition(pos);
  body.SetNavMesEnable(hadAgent);
}

void MyCtrlPlayer::DisablePlayer() {
  ctrlPlayer->SetShadowEnable(false);
  ctrlPlayer->SetActive(false);
}

void MyCtrlPlayer::EnablePlayer() {
  ctrlPlayer->SetShadowEnable(true);
  ctrlPlayer->SetActive(true);
}

void MyCtrlPlayer::DisableMyHorse() {
  myHorse->SetShadowEnable(false);
  myHorse->SetActive(false);
}

void MyCtrlPlayer::EnableMyHorse() {
  myHorse->SetActive(true);
  // Clears whatever the horse was doing when hidden, so that it reappears in its idle pose.
  StopAction(*myHorse);
  CutTo(*myHorse, AnimationType::horseRideIdle01_horse);
  myHorse->SetShadowEnable(true);
}

}  // namespace dw
