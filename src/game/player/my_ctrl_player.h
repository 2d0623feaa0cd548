// The one entity that stands for the person playing. It pairs two bodies, the cowboy and his horse,
// and runs the player's states (states/), which poll InputPool. Each of its bases does one job for
// those states and documents it. Others ask it where he is, hurt him through SubPlayerBlood, and
// otherwise command it by telegram.
//
//   auto ctrl = MakeEntity<MyCtrlPlayer>(cowboy, horse);
//   MessageDispatcher::DispatchMsg(sender, ctrl->ID(), FSMMessageType::MyCtrl_RunWithoutHorse);
//   ctrl->MyUpdate();  // every frame step, before the two bodies' own
#pragma once

#include "game/characters/body/player.h"
#include "game/player/combat/aim_assist.h"
#include "game/player/combat/gunfire.h"
#include "game/player/combat/knife_work.h"
#include "game/player/combat/vitals.h"
#include "game/player/my_ctrl_player_data.h"
#include "game/player/riding/mounting.h"
#include "game/player/riding/riding_clips.h"

namespace dw {

class MyCtrlPlayer final : public BaseEntity,
                           public Mounting,
                           public RidingClips,
                           public AimAssist,
                           public Gunfire,
                           public KnifeWork,
                           public Vitals {
 public:
  using StatePtr = const State<MyCtrlPlayer>*;

  // Binds both bodies (Player::InitPlayer) and enters its id in the PlayState. Without `initState`
  // it waits in InitialState for the first command.
  MyCtrlPlayer(Player& player, Player& horse, StatePtr initState = nullptr);

  // Null outside fighting scenes.
  static Ref<MyCtrlPlayer> GetInstance() { return instance; }

  // How a higher folder adds a state, once at start-up: every controller changes to it on that
  // command. Such a state keeps its sub-steps elsewhere, and may use the step timer.
  //   MyCtrlPlayer::RegisterState(FSMMessageType::MyCtrl_AcceptDartGame, Dart::Instance());
  static void RegisterState(FSMMessageType command, StatePtr state);

  void MyUpdate();
  bool HandleMessage(const Telegram& telegram) override;
  // Both take effect before they return.
  void Command(FSMMessageType message);
  void TellMission(FSMMessageType message);

  StateMachine<MyCtrlPlayer>& GetFSM() { return m_dMyCtrlPlayerData.m_pStateMachine; }
  MyCtrlPlayerData& Data() { return m_dMyCtrlPlayerData; }
  const MyCtrlPlayerData& Data() const { return m_dMyCtrlPlayerData; }

  // --- Of the horse while he rides, otherwise of the cowboy

  Player& ControlledBody() const;
  Vec3 GetPosition() const { return ControlledBody().GetPosition(); }
  Quat GetRotation() const { return ControlledBody().GetRotation(); }
  Vec3 GetHeading() const { return ControlledBody().Heading(); }
  void SetPosition(Vec3 pos);
  // Takes only the yaw.
  void SetRotation(Quat rotation) { ControlledBody().SetRotation(ToEuler(rotation).y); }

  // --- Hiding and showing the bodies, with their shadows

  void DisablePlayer();
  void EnablePlayer();
  void DisableMyHorse();
  void EnableMyHorse();

  void RecoverHorseSprint() { Data().m_tHorseTimeCtrl.RecoverMaxRuntime(); }

  const Ref<Player> ctrlPlayer;
  const Ref<Player> myHorse;  // kept for the whole scene, and hidden while it is not used
  MyCtrlPlayerData m_dMyCtrlPlayerData;

 private:
  static inline Ref<MyCtrlPlayer> instance;
};

}  // namespace dw
