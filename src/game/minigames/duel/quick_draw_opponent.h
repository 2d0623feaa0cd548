// The duel's opponent: a cowboy dressed for the round, who walks in, sidesteps in bursts, and draws
// a moment after the fire signal. At most one exists; the stage's component owns the routine that
// builds him, so that leaving the duel also cancels a build still waiting for its model.
#pragma once

#include "game/npc/cowboys/cowboy.h"

namespace dw {

struct QdClothes {
  int head = 0, body = 0, pants = 0;
};

// The clothes of each round's opponent; outside rounds 1 to 5 a body other than `own`'s.
QdClothes GetAIQdClothes(int currentRound, QdClothes own);

// Builds the opponent for that round, or shows the one kept from an earlier round.
void GenerateDrawEnemy(int currentRound);
// Whether he exists and is active.
bool GetGenerateEnemySuccess();
Player* GetQdEnemyPlayer();
// Takes him away after a round, or for good; a build that is still waiting is cancelled.
void DestroyQdEnemyPlayer();

// Hangs a body on the stage's movement rig, whose clip then carries it, and takes it off again.
void SetQdMoveLeftRightParent(Player& body);
void RecoverQdMoveLeftRightParent(Player& body);

namespace CowboyStates {

enum class QuickDrawStates {
  Null,
  PlayEnterAni,
  IdleWaiting,
  ResetState,
  MoveStart,
  WaitingToMove,
  Moving_R,
  Moving_L,
  CanShoot,
  Shoot_BeforePullOutGun,
  Shoot_BeforeReachShoot,
  Shoot_BeforePullInGun,
  AfterShoot,
  PlayWinAni,
  PlayFailedAni,
  Finished_Start,
  Finished_Black
};

struct QuickDraw final : SharedState<QuickDraw, Cowboy> {
  // One opponent at a time, so his sub-step is kept here.
  static inline QuickDrawStates m_sCurQdStates = QuickDrawStates::Null;

  void Enter(Cowboy& cowboy) const override;
  void Execute(Cowboy& cowboy) const override;
  bool OnMessage(Cowboy& cowboy, const Telegram& telegram) const override;
};

}  // namespace CowboyStates

void RegisterQuickDrawOpponent();

}  // namespace dw
