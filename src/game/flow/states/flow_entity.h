/*
 * Ties the state machine of the game flow to the data that its states work on. The entity hands
 * telegrams and updates on to the machine, and the states, whose methods are const, keep their
 * step, timers and flags in the entity's record. One timer serves several states in turn, so a
 * state has to set it before it waits on it.
 */
#pragma once

#include "engine/base/maths.h"
#include "engine/base/named_enum.h"
#include "game/core/entity.h"
#include "game/core/regulators.h"
#include "game/core/state_machine.h"

namespace dw {

class GameCtrl;

namespace GameCtrlStates {
enum class ReplayMissionStates { Init, PlayingBlackEffect, Waitting2ShowMissionDis, Finished };
enum class GameFinishStates { Init, PlayingEffect, Walking, Ready2Exit, Exiting };
// NextLine adds one to the step, so the five ShowWords steps must stay adjacent and in this order.
NAMED_ENUM(TutorialStates, Init, RuningToDest, ArriveDest1, GeneratingEnemy, ReadyToShootEnemy,
           ShootingEnemy, WaitingClickButton, NavRunningToDes, ArriveTownPlayingBlackEffect,
           WaitingToShowWords, ShowWordsThisIsWest, ShowWordsYouNotNew, ShowWordsButDoYou,
           ShowWordsAndWhat, ShowWordsDisappear, PlayingBlackEffect, TutorialFinished,
           Waiting2Show7Day);
}  // namespace GameCtrlStates

// The timers are shared by all the states of the flow.
struct GameCtrlEntityData {
  FlexibleTimeRegulator m_tTimeRegulator;
  FlexibleTimeRegulator m_tTimeRegulator2;
  FlexibleRealTimeRegulator m_tRealTimeRegulator;
  FlexibleTimeRegulatorFirstTime m_tTimeFirstRegulator;

  // The braces give the enumerator zero, Init. Enter sets it again, because the record outlives a
  // single visit to the state.
  GameCtrlStates::ReplayMissionStates m_sCurReplayState{};
  GameCtrlStates::GameFinishStates m_sCurFinishState{};

  // The tutorial's.
  GameCtrlStates::TutorialStates m_sCurTutorialState{};
  Vec3 Destination{0};  // of the marker on the ground
  bool SaveFlurryBulletFirstShoot = false;
  bool tutorialHasShowHorseSprint = false;
  // True once the sprint hint is dismissed; closing the map clears it again before the ride to
  // town.
  bool tutorialHasPressHorseSprint = false;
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
