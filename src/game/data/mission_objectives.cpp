/*
 * Counts what happens in the running mission and carries the counts through the save as one JSON
 * text. Describe serves both reading and writing, so a field missing from it would not outlast a
 * restart.
 */
#include "game/data/mission_objectives.h"

#include "engine/base/log.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"

namespace dw {

MissionSpecialData MissionSpecialData::Load() {
  const std::string text = GameDataSave::ReadSpecialMissionData();
  if (!GameDataSave::HasSavedSpecialMissionData || text.empty()) return {};
  try {
    // Filled as a local, so that an error midway discards the half-read values and the caller gets
    // all zeros.
    MissionSpecialData saved;
    ReadJson(saved, Json::Parse(text));
    return saved;
  } catch (const Error& error) {
    LogWarning("The saved mission statistics are unreadable and start afresh: {}", error.what());
    return {};
  }
}

void MissionSpecialData::Save() {
  GameDataSave::SaveSpecialMissionData(Fields::Of(*this).Write().Dump());
  // Load returns zeros while this is false, whatever the text holds.
  GameDataSave::HasSavedSpecialMissionData = true;
}

// A head shot counts twice: three hits with one to the head give HitNum 3 and HeadShotNum 1.
void MissionSpecialData::AddHitNum(bool isHead) {
  ++HitNum;
  if (isHead) ++HeadShotNum;
}

// Flags are added and not taken back here, so a pistol hit followed by a shotgun hit leaves both
// set.
void MissionSpecialData::SetCurHitGunType(BulletType type) {
  if (type == BulletType::Pistol) HasUsePistolGun = true;
  if (type == BulletType::Shotgun) HasUseShotgun = true;
  if (type == BulletType::Rilfe) HasUseRilfe = true;
}

void MissionSpecialData::AddKillEnemyNum(bool isOnHorse) {
  if (isOnHorse) {
    ++KillEnemyOnHorseNum;
  } else if (SceneStatus::currentScene == GameScenes::Canyon) {
    ++KillEnemyNotOnHorseNum;
  }
}

void MissionSpecialData::AddFinishRound(int round, bool clearBefore) {
  // From 2 finished rounds, adding 1 gives 3, or 1 with clearBefore.
  FinishRoundNum = clearBefore ? round : FinishRoundNum + round;
}

void MissionSpecialData::Describe(Fields& fields) {
  fields("HitNum", HitNum)("HitSumNum", HitSumNum)("HeadShotNum", HeadShotNum);
  fields("FinishRoundNum", FinishRoundNum)("GainCoinNum", GainCoinNum);
  fields("WinRanking", WinRanking)("MaxComboNum", MaxComboNum);
  fields("IsFinishedMissionOneTime", IsFinishedMissionOneTime);
  fields("StartMissionTimeSeconds", StartMissionTimeSeconds);
  fields("HasUsePistolGun", HasUsePistolGun)("HasUseKinife", HasUseKinife);
  fields("HasUseShotgun", HasUseShotgun)("HasUseRilfe", HasUseRilfe);
  fields("KnifeKillEnmiesNum", KnifeKillEnmiesNum)("HasUsedBlood", HasUsedBlood);
  fields("KillEnemyOneShoot", KillEnemyOneShoot)("KillEnemyOnHorseNum", KillEnemyOnHorseNum);
  fields("KillEnemyNotOnHorseNum", KillEnemyNotOnHorseNum)("hasBeHurt", hasBeHurt);
}

}  // namespace dw
