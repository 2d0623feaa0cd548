/*
 * Lists the saved scalars with their keys, and keeps a copy of the value that each one starts
 * with. The loading and saving code gets the list through Scalars(), and its entries point at the
 * static members, so a load fills the game's own values directly. The copy is made in list order,
 * and ForgetRun pairs the two by index to undo a run. A static member left out of the list is not
 * covered by any of this. A key need not match its member: HasClickedSaleOffer is kept under
 * HasClickedSpecialOffer_Name.
 */
#include "game/data/save/game_data_save.h"

#include <vector>

namespace dw {
namespace {

using Save = GameDataSave;

// Players' saves depend on these keys: they stay as they are when a value is renamed.
constexpr Save::Scalar kScalars[] = {
    {"AssetBundleSceneVersion_Name", &Save::AssetBundleSceneVersion},
    {"FirstInstallGame_Name", &Save::FirstInstallGame},
    {"ClickedMoregames_Name", &Save::ClickedMoregames},
    {"ShowedRate_Name", &Save::ShowedRate},
    {"IsMusicOn_Name", &Save::IsMusicOn},
    {"IsSFXOn_Name", &Save::IsSFXOn},
    {"IsNotificationOn_Name", &Save::IsNotificationOn},
    {"ShouldRevival_Name", &Save::ShouldRevival},
    {"HasShowBoxHelp_Name", &Save::HasShowBoxHelp},
    {"HasShow21Help_Name", &Save::HasShow21Help},
    {"MissionMainID_Name", &Save::MissionMainID},
    {"MissionBranchID_Name", &Save::MissionBranchID},
    {"MissionTypeCurrentIndex_Name", &Save::MissionTypeCurrentIndex},
    {"ReceiveCurrentMissionMain_Name", &Save::ReceivedCurMissionMain},
    {"ReceiveCurMissionBranch_Name", &Save::ReceivedCurMissionBranch},
    {"HasSavedSpecialMissionData_Name", &Save::HasSavedSpecialMissionData},
    {"Gold_Name", &Save::Gold},
    {"Gem_Name", &Save::Gem},
    {"AniSkinBeer_Name", &Save::AniSkinBeer},
    {"AniSkinCheetah_Name", &Save::AniSkinCheetah},
    {"AniSkinDeer_Name", &Save::AniSkinDeer},
    {"AniSkinFox_Name", &Save::AniSkinFox},
    {"AniSkinWolf_Name", &Save::AniSkinWolf},
    {"GunPart1_Name", &Save::GunPart1},
    {"GunPart2_Name", &Save::GunPart2},
    {"GunPart3_Name", &Save::GunPart3},
    {"GunPart4_Name", &Save::GunPart4},
    {"CollectableBottle_Name", &Save::CollectableBottle},
    {"MinBloodCurNum_Name", &Save::MinBloodCurNum},
    {"MinBloodMaxNum_Name", &Save::MinBloodMaxNum},
    {"MaxBloodCurNum_Name", &Save::MaxBloodCurNum},
    {"MaxBloodMaxNum_Name", &Save::MaxBloodMaxNum},
    {"PistolBullet_Name", &Save::PistolBullet},
    {"PistolBulletMax_Name", &Save::PistolBulletMax},
    {"RilfeBullet_Name", &Save::RilfeBullet},
    {"RilfeBulletMax_Name", &Save::RilfeBulletMax},
    {"ShotgunBullet_Name", &Save::ShotgunBullet},
    {"ShotgunBulletMax_Name", &Save::ShotgunBulletMax},
    {"PlayerHasBurn_Name", &Save::PlayerHasBurn},
    {"CurrentSceneID_Name", &Save::CurrentSceneID},
    {"CurrentPlayerPosition_Name", &Save::CurrentPlayerPosition},
    {"CurrentPlayerRotation_Name", &Save::CurrentPlayerRotation},
    {"PlayerIsOnHorse_Name", &Save::PlayerIsOnHorse},
    {"MissionSaveBlood_Name", &Save::MissionSaveBlood},
    {"MissionSavePistolBullet_Name", &Save::MissionSavePistolBullet},
    {"MissionSaveRilfeBullet_Name", &Save::MissionSaveRilfeBullet},
    {"MissionSaveShotgunBullet_Name", &Save::MissionSaveShotgunBullet},
    {"ReplayMissionID_Name", &Save::ReplayMissionID},
    {"IsReplayMissionMain_Name", &Save::IsReplayMissionMain},
    {"ShouldReplayMission_Name", &Save::ShouldReplayMission},
    {"HasPlayedTutorial_Name", &Save::HasPlayedTutorial},
    {"HasPlayedUpgradWeapon_Name", &Save::HasPlayedUpgradWeapon},
    {"HasClickedSpecialOffer_Name", &Save::HasClickedSaleOffer},
    {"HasPlayedBuyWeapon_Name", &Save::HasPlayedBuyWeapon},
    {"HasPlayedCloseGiveUp_Name", &Save::HasPlayedCloseGiveUp},
    {"TutorialHasRideHorse_Name", &Save::TutorialHasRideHorse},
    {"TutorialStoreFinshed_Name", &Save::TutorialStoreFinshed},
    {"TutorialMapFinshed_Name", &Save::TutorialMapFinshed},
    {"HasPlayedQuickDrawTutorial_Name", &Save::HasPlayedQuickDrawTutorial},
    {"HasPlayedDartTutorial_Name", &Save::HasPlayedDartTutorial},
    {"HasPlayedSevenDailyTutorial_Name", &Save::HasPlayedSevenDailyTutorial},
    {"HasShownBuyBulletTutorial_Name", &Save::HasShownBuyBulletTutorial},
    {"Has21Cheat_Name", &Save::Has21Cheat},
    {"Has21InsuranceHints_Name", &Save::Has21InsuranceHints},
    {"HasShowWarningBadPhone_Name", &Save::HasShowWarningBadPhone},
    {"DailuBonusRewardDay_Name", &Save::DailuBonusRewardDay},
    {"LTO_ShowDay_Name", &Save::LTO_ShowDay},
    {"LTO_ShowDay_InStore_Name", &Save::LTO_ShowDay_InStore},
    {"LastDieDay_Name", &Save::LastDieDay},
    {"LastFreeRewardDay_Name", &Save::LastFreeRewardDay},
    {"VipRewardDay_Name", &Save::VipRewardDay},
    {"FreeRewardTimes_Name", &Save::FreeRewardTimes},
    {"FreeRevivalDayTime_Name", &Save::FreeRevivalDayTime},
    {"LastShowVipDayTime_Name", &Save::LastShowVipDayTime},
    {"FreeRevivalTimesToday_Name", &Save::FreeRevivalTimesToday},
    {"DailuBonusHasRewardDays_Name", &Save::DailuBonusHasRewardDays},
    {"HasPlayedMissionScale_Name", &Save::HasPlayedMissionScale},
    {"HasShowReplayTutorial_Name", &Save::HasShowReplayTutorial},
    {"HasShowSideQuestDes_Name", &Save::HasShowSideQuestDes},
};

// Taken before anything runs: the scalars are constants until the first launch.
const auto kDefaults = [] {
  // Entry i holds the start value of kScalars[i]; entry 16, for instance, is Gold with 300. These
  // are plain values, not pointers, so later changes to the members do not reach them.
  std::vector<std::variant<int, bool, Vec3>> values;
  for (const Save::Scalar& scalar : kScalars) {
    // The type pointed to picks the alternative: a bool is kept as a bool, not as an int, and
    // ForgetRun relies on that.
    std::visit([&](auto* value) { values.emplace_back(*value); }, scalar.value);
  }
  return values;
}();

}  // namespace

// The span refers to a constant array that lasts as long as the program.
std::span<const GameDataSave::Scalar> GameDataSave::Scalars() { return kScalars; }

// Changes memory alone: the store and the live records are left as they are. Restoring the
// defaults matters because AwakeLoad falls back on the value in memory, so a key that the store
// lacks would otherwise keep what the last run left there.
void GameDataSave::ForgetRun() {
  for (size_t i = 0; i < std::size(kScalars); ++i) {
    // Stripping the reference yields int, bool or Vec3, the type stored at this index; std::get
    // would throw on a different one. A Gold of 1200 goes back to 300.
    std::visit(
        [&](auto* value) { *value = std::get<std::decay_t<decltype(*value)>>(kDefaults[i]); },
        kScalars[i].value);
  }
  // This flag is not in the list, so it is cleared separately. SaveDatas now returns at once,
  // which keeps the restored defaults out of the store until AwakeLoad has run again.
  IsDataLoaded = false;
}

}  // namespace dw
