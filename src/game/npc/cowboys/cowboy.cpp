#include "game/npc/cowboys/cowboy.h"

#include "game/data/achievements.h"
#include "game/npc/common/death.h"
#include "game/npc/common/enemy_pool.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/ui_manage.h"

namespace dw::CowboyStates {

RoutingState<Cowboy>& GlobalPlayerState() {
  static RoutingState<Cowboy> commands{
      {FSMMessageType::InitState, Init::Instance()},
      {FSMMessageType::BeControlled, BeControlled::Instance()},
      {FSMMessageType::WalkRondom, WalkRandom::Instance()},
      {FSMMessageType::Die, Die::Instance()},
      {FSMMessageType::ToBeHitState, BeHit::Instance()},
      {FSMMessageType::FollowPlayerToDest, FollowPlayerToDest::Instance()},
  };
  return commands;
}

void Die::Enter(Cowboy& cowboy) const {
  cowboy.m_sCurrentDieStates = DieStates::Init;
  ReleaseHorse(cowboy);
}

void Die::Execute(Cowboy& cowboy) const {
  constexpr AnimationType kFall = AnimationType::die03;
  constexpr float kShareOfFall = 0.9f;
  DieStates& step = cowboy.m_sCurrentDieStates;
  FlexibleTimeRegulator& timer = cowboy.m_dPlayerBaseData.m_tTimeRegulator;
  Player& body = cowboy.m_dPlayer;

  switch (step) {
    case DieStates::Init:
      MiniMapIcons().DestroyHint(MiniMapHintsType::EnemyPos, body.Root, false);
      body.SetCurrentMoveStates(Player::MoveType::Idle);
      body.animationCtrl->PlayAnimation(1, kFall, true);
      body.DisableAllCollider();
      timer.ResetPeriodTime(kShareOfFall * body.animationCtrl->GetAnimationTime(kFall));
      Destroy(body.Shadow);
      cowboy.AudioDie();
      step = DieStates::PlayingDieAnimation;
      break;
    case DieStates::PlayingDieAnimation:
      if (!timer.IsTimeEnd()) break;
      step = DieStates::HasDisappeared;
      DropLoot(cowboy);
      UI_Manage::GetInstance()->uiPlayingUIBloods->DestroyBloodPrefab(body.Neck);
      AchievementLoader::GetAchievementRealtimeData().CalculateKillEnemy(body.Rig());
      EnermyGC::GetInstance()->EnemyGC(body);
      break;
    case DieStates::HasDisappeared:
      break;
  }
}

}  // namespace dw::CowboyStates
