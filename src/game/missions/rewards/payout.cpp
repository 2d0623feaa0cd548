/*
 * Works out and pays what a won mission earns, then closes it. MissionSuccessCalculate has to run
 * before MissionSuccessClear: it needs the running mission, which Clear ends, and it reads the
 * hasFinished flag, which Clear sets, to tell a replay from a first win. Goods reach the stock
 * through AddPlayerGoods, which loot picked up in the scene uses too.
 */
#include "game/missions/rewards/payout.h"

#include "game/core/mathf_vec.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/goods.h"
#include "game/data/save/counters.h"
#include "game/data/save/game_data_save.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "game/services/analytics.h"
#include "game/services/hud.h"

namespace dw {
namespace {

void AnnounceStock(DropGoodsType type) {
  using enum DropGoodsType;
  switch (type) {
    case BloodVial:
    case BigBloodVial:
      return services::Hud().CheckBloodHints();
    case PistolAmmo:
    case ShotgunAmmo:
    case RifleAmmo:
      // Stock can also change when there is no PlayState, and then the bullets are not refreshed.
      if (PlayState::GetInstance()) Player::UpdateBullets();
      return;
    case WHISKY:
      ++AchievementLoader::GetAchievementRealtimeData().collect_whisky_num;
      return;
    case Gold:
    case Diamond:
      PlaySound(type == Gold ? AudioName::get_golds : AudioName::get_diamonds);
      return Overlay().uiBackMoneyBlood->UpdateMoney();
    default:
      return;
  }
}

void Pay(std::vector<GoodsReward>& rewards) {
  for (GoodsReward& reward : rewards) {
    const DropGoodsType type = GoodsLoader::GetGoodsOriData(reward.ID).dropGoodsType;
    // The raised amount is written back into the reward, so the payment handed to the caller shows
    // what was really paid.
    if (type == DropGoodsType::Gold) reward.num = Payout::WithGoldBonus(reward.num);
    Payout::AddPlayerGoods(type, reward.num);
  }
}

}  // namespace

// The product is single precision before the truncation: 0.35 of 100 is 35, not 34.
int Payout::WithGoldBonus(int gold) {
  const MyCtrlPlayer* player = MyCtrlPlayer::GetInstance();
  const float bonus = player ? player->Data().m_dPropertyAdd.GetMoreGold : 0;
  // Without a player, or with a bonus of zero or less, the gold is returned unchanged.
  return bonus > 0 ? gold + static_cast<int>(bonus * static_cast<float>(gold)) : gold;
}

void Payout::AddPlayerGoods(DropGoodsType type, int number) {
  // The stock is stored before it is announced, so displays refreshed by AnnounceStock can read
  // the new amount.
  GoodsLoader::SetDropGoodNumber(type, SaturatedSum(GoodsLoader::GetDropGoodNumber(type), number));
  AnnounceStock(type);
}

bool Payout::CheckSpecialFinished(MissionSpecialType kind, int para, bool isFailed) const {
  using enum MissionSpecialType;
  const MissionSpecialData& did = ctrl_.m_dMissionSpecialData;
  switch (kind) {
    case HitRate:
      // When HitSumNum is 0 the objective counts as met, and the division is never reached. With a
      // para of 60, 7 hits of 10 pass and 5 of 10 do not.
      return did.HitSumNum < 1 ||
             static_cast<float>(did.HitNum) / static_cast<float>(did.HitSumNum) >=
                 FromHundredths(para);
    case Headshot:
      return did.HeadShotNum >= para;
    case FinishLessThanRound:
      return did.FinishRoundNum <= para;
    case GainCoin:
      return did.GainCoinNum >= para;
    case GainGoldMedal:
      return did.WinRanking == 1;
    case MaxCombineNum:
      return did.MaxComboNum >= para;
    case FinishMissionOneTime:
      return did.FinishRoundNum < 2;
    case FinishMissionInTime:
      // A failed mission never meets the time limit. With a para of 120, a win after 120 seconds
      // still counts, one after 121 does not.
      return !isFailed && MathfVec::GetNativeSeconds() - did.StartMissionTimeSeconds <= para;
    case OnlyUsePistolGun:
      // The pistol must really have been used; a mission won without any weapon does not count.
      return did.HasUsePistolGun && !did.HasUseKinife && !did.HasUseRilfe && !did.HasUseShotgun;
    case KinfeKillEnemy:
      return did.KnifeKillEnmiesNum >= para;
    case NoUseBlood:
      return !did.HasUsedBlood;
    case KillEnemyOneShoot:
      return did.KillEnemyOneShoot;
    case KillAllEnemyOnHorse:
      return did.KillEnemyNotOnHorseNum < 1;
    case OnlyUseShotgun:
      return did.HasUseShotgun && !did.HasUseKinife && !did.HasUseRilfe && !did.HasUsePistolGun;
    case NoBeHurt:
      return !did.hasBeHurt;
    case Null:
      break;
  }
  return false;
}

std::vector<GoodsReward> Payout::ClaimObjectives(const MissionBaseOriData& mission) const {
  std::vector<GoodsReward> earned;
  // The flag is a reference into the saved record, so an objective pays once, however often the
  // mission is replayed. A Null objective is marked finished without a reward, and one not met
  // stays open.
  const auto claim = [&](MissionSpecialType kind, int para, GoodsReward reward, bool& finished) {
    if (kind == MissionSpecialType::Null) finished = true;
    if (finished || !CheckSpecialFinished(kind, para, false)) return;
    finished = true;
    earned.push_back(reward);
  };
  MissionRealData& record = MissionCtrl::RecordOf(mission);
  claim(mission.specialMission01, mission.special_01_para,
        {mission.special_ID1, mission.special_num1}, record.hasFinishedSpecial1);
  claim(mission.specialMission02, mission.special_02_para,
        {mission.special_ID2, mission.special_num2}, record.hasFinishedSpecial2);
  return earned;
}

MissionPayment Payout::MissionSuccessCalculate() {
  const MissionBaseOriData* mission = MissionCtrl::GetRunningMission();
  if (!mission) return {};
  services::Analytics().FlurryTouched(
      mission->isMissionMain ? FlurryType::main_quest_win : FlurryType::side_quest_win,
      mission->ID);

  const bool isReplay = MissionCtrl::RecordOf(*mission).hasFinished;
  // Objectives are checked on a replay too, so one missed at the first win can still be earned
  // later.
  MissionPayment payment{isReplay ? mission->ReplayRewards() : mission->Rewards(),
                         ClaimObjectives(*mission)};
  Pay(payment.rewards);
  Pay(payment.specialRewards);
  return payment;
}

void Payout::MissionSuccessClear() {
  // Even when no mission runs, the index below is reset and EndMission is called.
  if (const MissionBaseOriData* mission = MissionCtrl::GetRunningMission()) {
    MissionCtrl::RecordOf(*mission).hasFinished = true;
    ctrl_.DestroyMissionEffect(MissionCtrl::KindOf(*mission), mission->ID);
    DailyMissionRealtimeData& today = DailyMissionLoader::GetDailyMissionRealtimeData();
    ++(mission->isMissionMain ? today.FinishMainMissionNum : today.FinishSideMissionNum);
    services::Hud().CheckButtonMissionScale();
  }
  GameDataSave::MissionTypeCurrentIndex = 0;
  // Comes last, because no mission runs after it and the steps above need the running one.
  ctrl_.EndMission();
}

}  // namespace dw
