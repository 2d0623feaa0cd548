// The first enemy that the user meets.
#include "engine/base/random.h"
#include "game/npc/common/gun_work.h"
#include "game/npc/common/pursuit.h"
#include "game/npc/outlaws/outlaw.h"

namespace dw::NPCenemyStates {
namespace {

// The blood that each shot of a pull must leave the user, or else it does no harm.
constexpr int kFirstShotLeaves = 61;
constexpr int kSecondShotLeaves = 60;

// Drawn anew for each attack message, so the pause before he goes for his gun varies from 1 to 2
// s.
float HesitationSeconds() { return Random::Shared().Range(1, 2); }

}  // namespace

void Tutorial::Enter(enemy_npc& gunman) const {
  gunman.m_sCurTutorial = TutorilaStates::WaitingAwakeIdle;
}

// He turns to the user before the step is looked at, so he keeps facing him even while he waits or
// reloads. No case here sets the step itself: GunWork is given m_sCurTutorial, and its calls carry
// the gunman from one step to the next.
void Tutorial::Execute(enemy_npc& gunman) const {
  using enum TutorilaStates;
  Player& body = gunman.m_dPlayer;
  body.SetRotation(Player::User()->GetPosition() - body.GetPosition());

  GunWork gun(gunman, gunman.m_sCurTutorial);
  switch (gunman.m_sCurTutorial) {
    case WaitingAwakeIdle:
      // Time does not end this step. Only the EnemyAttack message, taken in OnMessage, gets him
      // going.
      break;
    case WaitingToTakeGun:
      if (gun.IsDue()) gun.Draw();
      break;
    case IsTakingGuns_BeforeMount:
      if (gun.IsDue()) gun.TakeInHand();
      break;
    case IsTakingGuns_AfterMount:
      if (gun.IsDue()) gun.Aim(0);
      break;
    case GunOnHandsAimed:
      // Without a clear hit he stays aimed and tries again at the next call. The shoot count goes
      // up only together with a pull of the trigger.
      if (!gun.IsDue() || !CanHitUser()) break;
      ++gunman.m_dPlayerBaseData.curShootCount;
      gun.PullTrigger();
      break;
    case GunOnReadToShoot_BeforeShoot1:
      if (gun.IsDue()) gun.FireFirst(kFirstShotLeaves);
      break;
    case GunOnReadToShoot_BeforeShoot2:
      if (gun.IsDue()) gun.FireSecond(kSecondShotLeaves);
      break;
    case GunOnReadToShoot_AfterShoot:
      if (gun.IsDue()) gun.AimOrReload();
      break;
    case ReadyToReloadBullet:
      gun.BeginReload();
      break;
    case ReloadBullets:
      if (gun.IsDue()) gun.FinishReload(QuickAimSeconds());
      break;
  }
}

bool Tutorial::OnMessage(enemy_npc& gunman, const Telegram& telegram) const {
  if (telegram.msg != FSMMessageType::EnemyAttack) return false;
  GunWork(gunman, gunman.m_sCurTutorial)
      .Wait(HesitationSeconds(), TutorilaStates::WaitingToTakeGun);
  return true;
}

}  // namespace dw::NPCenemyStates
