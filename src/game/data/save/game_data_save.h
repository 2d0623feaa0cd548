// The save. Its values are read from the preference store once, at launch; from then on the ones in
// memory are the truth, which the game changes directly and SaveDatas writes back all together.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/maths.h"

namespace dw {

class GameDataSave {
 public:
  // One saved value. A bool is stored as 1 or 0, and a vector under its key plus "x", "y" and "z".
  struct Scalar {
    std::string_view key;
    std::variant<int*, bool*, Vec3*> value;
  };
  static std::span<const Scalar> Scalars();

  // Reads only that flag, which decides whether the launch wipes the store.
  static void InitHasPlayedTutorial();
  // Reads every scalar; one that the store lacks keeps its default.
  static void AwakeLoad();
  // The save point: writes every scalar and live record, and flushes. Inert until IsDataLoaded.
  static void SaveDatas();
  // Every scalar back to the value that a new process starts with, and nothing loaded: the next
  // launch then reads only what the store holds.
  static void ForgetRun();

  // A negative amount is a spending. It is never refused and is counted in full, though the balance
  // stops at 0. A gain is written to the store at once, a spending at the next save point.
  static void AddGold(int addnum);
  static void AddGem(int addnum);

  // These set the value and write its key at once, without a flush.
  static void SaveGold(int value);
  static void SaveGem(int value);
  static void SaveAssetBundleSceneVersion(int value);

  // The running mission's statistics as JSON text; empty when none is stored.
  static std::string ReadSpecialMissionData();
  static void SaveSpecialMissionData(std::string_view text);

  static constexpr int kNoScene = -1;

  static inline bool IsDataLoaded = false;

  // Installation and settings.
  static inline int AssetBundleSceneVersion = 1;
  static inline bool FirstInstallGame = true;  // until the first launch has made fresh records
  static inline bool ClickedMoregames = false;
  static inline bool ShowedRate = false;
  static inline bool IsMusicOn = true;
  static inline bool IsSFXOn = true;
  static inline bool IsNotificationOn = true;
  static inline bool ShouldRevival = false;  // wake up in the bar at the next start
  static inline bool HasShowBoxHelp = false;
  static inline bool HasShow21Help = false;

  // The mission on offer or under way.
  static inline int MissionMainID = 0;
  static inline int MissionBranchID = 0;
  static inline int MissionTypeCurrentIndex = 0;  // the running step
  static inline bool ReceivedCurMissionMain = false;
  static inline bool ReceivedCurMissionBranch = false;
  static inline bool HasSavedSpecialMissionData = false;

  // Balances and goods. Ammunition counts include the loaded magazines.
  static inline int Gold = 300;
  static inline int Gem = 0;
  static inline int AniSkinBeer = 0;  // bear skins
  static inline int AniSkinCheetah = 0;
  static inline int AniSkinDeer = 0;
  static inline int AniSkinFox = 0;
  static inline int AniSkinWolf = 0;
  static inline int GunPart1 = 10;
  static inline int GunPart2 = 0;
  static inline int GunPart3 = 0;
  static inline int GunPart4 = 0;
  static inline int CollectableBottle = 0;  // whisky
  static inline int MinBloodCurNum = 0;     // small vials
  static inline int MinBloodMaxNum = 5;
  static inline int MaxBloodCurNum = 0;  // big vials
  static inline int MaxBloodMaxNum = 5;
  static inline int PistolBullet = 0;
  static inline int PistolBulletMax = 0;
  static inline int RilfeBullet = 0;
  static inline int RilfeBulletMax = 0;
  static inline int ShotgunBullet = 0;
  static inline int ShotgunBulletMax = 0;

  // Where the player was at the last save of the pose.
  static inline bool PlayerHasBurn = false;     // a pose has been saved
  static inline int CurrentSceneID = kNoScene;  // or a GameScenes value
  static inline Vec3 CurrentPlayerPosition{0};
  static inline Vec3 CurrentPlayerRotation{0};  // Euler angles in degrees
  static inline bool PlayerIsOnHorse = false;

  // What a retry of the running step starts with.
  static inline int MissionSaveBlood = 0;
  static inline int MissionSavePistolBullet = 0;
  static inline int MissionSaveRilfeBullet = 0;
  static inline int MissionSaveShotgunBullet = 0;

  // A finished mission chosen to be played again.
  static inline int ReplayMissionID = 0;
  static inline bool IsReplayMissionMain = true;
  static inline bool ShouldReplayMission = false;

  // The tutorial, and hints that are shown once.
  static inline bool HasPlayedTutorial = false;  // while false, every launch wipes the store
  static inline bool HasPlayedUpgradWeapon = false;
  static inline bool HasClickedSaleOffer = false;
  static inline bool HasPlayedBuyWeapon = false;
  static inline bool HasPlayedCloseGiveUp = false;
  static inline bool TutorialHasRideHorse = false;
  static inline bool TutorialStoreFinshed = false;
  static inline bool TutorialMapFinshed = false;
  static inline bool HasPlayedQuickDrawTutorial = false;
  static inline bool HasPlayedDartTutorial = false;
  static inline bool HasPlayedSevenDailyTutorial = false;
  static inline bool HasShownBuyBulletTutorial = false;
  static inline bool Has21Cheat = false;  // the one favourable first deal has been dealt
  static inline bool Has21InsuranceHints = false;
  static inline bool HasShowWarningBadPhone = false;

  // Things that happen once a day, by day number.
  static inline int DailuBonusRewardDay = -1;  // server day
  static inline int LTO_ShowDay = -1;          // device day
  static inline int LTO_ShowDay_InStore = -1;  // device day
  static inline int LastDieDay = -1;
  static inline int LastFreeRewardDay = -1;       // server day
  static inline int VipRewardDay = -1;            // server day
  static inline int FreeRewardTimes = 0;          // on LastFreeRewardDay
  static inline int FreeRevivalDayTime = 0;       // device day
  static inline int LastShowVipDayTime = 0;       // device day
  static inline int FreeRevivalTimesToday = 0;    // on FreeRevivalDayTime
  static inline int DailuBonusHasRewardDays = 0;  // days of the seven-day bonus claimed

  // One-time hints of the quest log.
  static inline bool HasPlayedMissionScale = false;
  static inline bool HasShowReplayTutorial = false;
  static inline bool HasShowSideQuestDes = false;

  // The keys of single records.
  static constexpr std::string_view SpecialMissionData_Name = "SpecialMissionData_Name";
  static constexpr std::string_view DailyMissionData_Name = "DailyMissionData_Name";
  static constexpr std::string_view BoxRealtimeData_Name = "BoxRealtimeData_Name";
  static constexpr std::string_view MyPlayerRealTimeData_Name = "MyPlayerRealTimeData_Name";
  static constexpr std::string_view AchievementData_Name = "AchievementData_Name";

  // The keys of records that each item has; its id follows directly.
  static constexpr std::string_view GunRealTimeData_Name = "GunRealTimeData_Name";
  static constexpr std::string_view KnifeRealTimeData_Name = "KnifeRealTimeData_Name";
  static constexpr std::string_view ClothesRealTimeData_Name = "ClothesRealTimeData_Name";
  static constexpr std::string_view HorseRealTimeData_Name = "HorseRealTimeData_Name";
  static constexpr std::string_view MissionMainRealTimeData_Name = "MissionMainRealTimeData_Name";
  static constexpr std::string_view MissionBranchRealTimeData_Name =
      "MissionBranchRealTimeData_Name";
  static constexpr std::string_view LimitedOfferRealTimeData_Name = "LimitedOfferRealTimeData_Name";
  static constexpr std::string_view CollectableRealTimeData_Name = "CollectableRealTimeData_Name";
};

}  // namespace dw
