#pragma once

#include "game/core/entity.h"
#include "game/core/regulators.h"
#include "game/core/state_machine.h"

namespace dw {

class GameCtrl;

namespace GameCtrlStates {
enum class ReplayMissionStates { Init, PlayingBlackEffect, Waitting2ShowMissionDis, Finished };
enum class GameFinishStates { Init, PlayingEffect, Walking, Ready2Exit, Exiting };
}  // namespace GameCtrlStates

// The timers are shared by all the states of the flow.
struct GameCtrlEntityData {
  FlexibleTimeRegulator m_tTimeRegulator;
  FlexibleTimeRegulator m_tTimeRegulator2;
  FlexibleRealTimeRegulator m_tRealTimeRegulator;
  FlexibleTimeRegulatorFirstTime m_tTimeFirstRegulator;

  GameCtrlStates::ReplayMissionStates m_sCurReplayState{};
  GameCtrlStates::GameFinishStates m_sCurFinishState{};
};

// The owner of the game flow's machine.
class GameCtrlEntity final : public BaseEntity {
 public:
  explicit GameCtrlEntity(GameCtrl& controller);

  bool HandleMessage(const Telegram& telegram) override {
    return m_pStateMachine.HandleMessage(telegram);
  }
  void MyUpdate() { m_pStateMachine.Update(); }
  StateMachine<GameCtrlEntity>& GetFSM() { return m_pStateMachine; }

  GameCtrlEntityData m_dGCEdata;
  GameCtrl& gameCtrl;  // its owner

 private:
  StateMachine<GameCtrlEntity> m_pStateMachine{*this};
};

}  // namespace dw
