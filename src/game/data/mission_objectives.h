#pragma once

#include <cstdint>

#include "engine/base/fields.h"
#include "game/core/item_kinds.h"

namespace dw {

// The statistics of the running mission, which decide its two optional objectives. They are saved,
// so that they outlast a change of scene or a restart.
struct MissionSpecialData {
  // What was last saved; all zero when nothing was, or it is unreadable.
  static MissionSpecialData Load();
  void Save();
  void ClearData() { *this = {}; }

  void AddHitNum(bool isHead);
  void AddHitSumNum() { ++HitSumNum; }
  void SetCurHitGunType(BulletType type);
  void SetKillEnemyOneShoot(bool done) { KillEnemyOneShoot = done; }
  void SetHasUsedKnife() { HasUseKinife = true; }
  void AddKnifeKillNum() { ++KnifeKillEnmiesNum; }
  // A kill on foot counts only in the Canyon.
  void AddKillEnemyNum(bool isOnHorse);
  void SetPlayerBeHit(bool hurt) { hasBeHurt = hurt; }
  void SetUsedBlood(bool used) { HasUsedBlood = used; }
  void SetMissionStartTimeSecond(int64_t seconds) { StartMissionTimeSeconds = seconds; }

  void AddFinishRound(int round, bool clearBefore);
  void SetWinRanking(int ranking) { WinRanking = ranking; }
  void AddWinGoldNumber(int gold) { GainCoinNum += gold; }
  void SetMaxComboNum(int combo) { MaxComboNum = combo; }

  void Describe(Fields& fields);
  bool operator==(const MissionSpecialData&) const = default;

  // Hits and kills count only the enemies of the running step.
  int HitNum = 0;
  int HitSumNum = 0;  // every shot fired
  int HeadShotNum = 0;
  int FinishRoundNum = 0;  // of mini-games
  int GainCoinNum = 0;
  int WinRanking = 0;  // of the last race: 1 gold, 2 silver, 3 bronze, 4 none
  int MaxComboNum = 0;
  bool IsFinishedMissionOneTime = false;  // saved, but unused
  int64_t StartMissionTimeSeconds = 0;    // on the device's clock
  bool HasUsePistolGun = false;
  bool HasUseKinife = false;
  bool HasUseShotgun = false;
  bool HasUseRilfe = false;
  int KnifeKillEnmiesNum = 0;
  bool HasUsedBlood = false;
  bool KillEnemyOneShoot = false;  // from full health
  int KillEnemyOnHorseNum = 0;
  int KillEnemyNotOnHorseNum = 0;
  bool hasBeHurt = false;
};

}  // namespace dw
