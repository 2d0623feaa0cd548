#include "game/data/game_data.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "game/core/scene_status.h"
#include "game/data/achievements.h"
#include "game/data/chests.h"
#include "game/data/clothes.h"
#include "game/data/creatures.h"
#include "game/data/daily_bonus.h"
#include "game/data/daily_quests.h"
#include "game/data/goods.h"
#include "game/data/horses.h"
#include "game/data/limited_offers.h"
#include "game/data/loadout.h"
#include "game/data/loot.h"
#include "game/data/mini_games.h"
#include "game/data/mission_steps.h"
#include "game/data/missions.h"
#include "game/data/population.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/data/vip.h"
#include "game/data/weapons.h"

namespace dw {
namespace {

struct Step {
  std::string_view logLine;
  void (*run)();
};

// The loadout comes last: it marks its starting items owned in the others' records.
constexpr Step kLoads[] = {
    {"GunLoader!", GunLoader::LoadData},
    {"KnifeLoader!", KnifeLoader::LoadData},
    {"HorseLoader!", HorseLoader::LoadData},
    {"BulletLoader!", BulletLoader::LoadData},
    {"BloodLoader!", BloodLoader::LoadData},
    {"ClothesLoader!", ClothesLoader::LoadData},
    {"LimitedOfferLoader!", LimitedOfferLoader::LoadData},
    {"PoliceLoader!", PoliceLoader::LoadData},
    {"EnemyNpcLoader!", EnemyNpcLoader::LoadData},
    {"EnemyOgreLoader!", EnemyOgreLoader::LoadData},
    {"EnemyOgreBossLoader!", EnemyOgreBossLoader::LoadData},
    {"EnemyZombiesLoader!", EnemyZombiesLoader::LoadData},
    {"Daily mission Loader!", DailyMissionLoader::LoadData},
    {"MissionMainLoader!", MissionMainLoader::LoadData},
    {"MissionBranchLoader!", MissionBranchLoader::LoadData},
    {"MissionKillEnemyLoader!", MissionKillEnemyLoader::LoadData},
    {"MissionSmallGameLoader!", MissionSmallGameLoader::LoadData},
    {"MissionArriveDesLoader!", MissionArriveDesLoader::LoadData},
    {"MissionArriveSceneLoader!", MissionArriveSceneLoader::LoadData},
    {"MissionFindGoodsLoader!", MissionFindGoodsLoader::LoadData},
    {"MissionBringBackLoader!", MissionBringBackLoader::LoadData},
    {"BoxLoader!", BoxLoader::LoadData},
    {"CollectableLoader!", CollectableLoader::LoadData},
    {"ShootGameLoader!", ShootGameLoader::LoadData},
    {"DrawGameLoader!", DrawGameLoader::LoadData},
    {"BoxDropLoader!", BoxDropLoader::LoadData},
    {"DailyBonusLoader!", DailyBonusLoader::LoadData},
    {"RideGameLoader!", RideGameLoader::LoadData},
    {"AnimalLoader!", AnimalLoader::LoadData},
    {"GoodsLoader!", GoodsLoader::LoadData},
    {"ItemDropLoader!", DropItemLoader::LoadData},
    {"VipDailyBonusLoader!", VipDailyBonusLoader::LoadData},
    {"NonTaskAnimalLoader!", NonTaskAnimalLoader::LoadData},
    {"NonTaskPermanentNpcLoader!", NonTaskPermanentNpcLoader::LoadData},
    {"NonTaskNpcLoader!", NonTaskNpcLoader::LoadData},
    {"NonTaskNonPermanentNpcLoader!", NonTaskNonPermanentNpcLoader::LoadData},
    {"AchevementLoader!", AchievementLoader::LoadData},
    {"MyPlayerLoader!", MyPlayerLoader::LoadData},
};

constexpr Step kSaves[] = {
    {"GunLoader", GunLoader::SaveGunRealTimeData},
    {"KnifeLoader", KnifeLoader::SaveKnifeRealTimeData},
    {"CollectableLoader", CollectableLoader::SaveCollectableRealTimeData},
    {"ClothesLoader", ClothesLoader::SaveClothesRealTimeData},
    {"LimitedOfferLoader", LimitedOfferLoader::SaveLimitedOfferRealTimeData},
    {"HorseLoader", HorseLoader::SaveHorseRealTimeData},
    {"MyPlayerLoader", MyPlayerLoader::SaveMyPlayerRealtimeData},
    {"MissionBranchLoader", MissionBranchLoader::SaveMissionBranchRealTimeData},
    {"MissionMainLoader", MissionMainLoader::SaveMissionMainRealTimeData},
    {"DailyMissionLoader", DailyMissionLoader::SaveDailyMissionRealTimeData},
    {"BoxLoader", BoxLoader::SaveBoxRealtimeData},
    {"AchievementLoader", AchievementLoader::SaveAchievementRealTimeData},
};

// A save may come from a version of the game whose tables had other rows or other steps, or have
// been changed by hand into one that contradicts itself. Each is mended into a state that play can
// go on from, and the log says what was changed.
template <class Mission>
void ForgetUnknownMission(const Table<Mission>& missions, MissionUnlockType kind, int& ID,
                          bool& running) {
  if (missions.Has(ID)) return;
  LogWarning("The save's {} mission {} is none of ours: it starts again from the first{}", kind, ID,
             running ? ", and runs no more" : "");
  if (running) GameDataSave::MissionTypeCurrentIndex = 0;
  running = false;
  ID = 0;
}

template <class Mission>
void ForgetUnknownStep(const Table<Mission>& missions, int ID) {
  int& step = GameDataSave::MissionTypeCurrentIndex;
  // One past the last step is a mission that has just been won.
  if (step >= 0 && step <= std::ssize(missions.At(ID).missionTypes)) return;
  LogWarning("The save's step {} is none of its mission's: it begins again at the first", step);
  step = 0;
}

void ForgetUnknownMissions() {
  using Save = GameDataSave;
  using enum MissionUnlockType;
  const auto& main = MissionMainLoader::Rows();
  const auto& side = MissionBranchLoader::Rows();
  ForgetUnknownMission(main, Main, Save::MissionMainID, Save::ReceivedCurMissionMain);
  ForgetUnknownMission(side, Branch, Save::MissionBranchID, Save::ReceivedCurMissionBranch);
  // One mission runs at a time. The main one is what the game plays of the two, and the HUD shows.
  if (Save::ReceivedCurMissionMain && Save::ReceivedCurMissionBranch) {
    LogWarning("The save runs main mission {} and side mission {} at once: the side one is dropped",
               Save::MissionMainID, Save::MissionBranchID);
    Save::ReceivedCurMissionBranch = false;
  }
  if (Save::ReceivedCurMissionMain) ForgetUnknownStep(main, Save::MissionMainID);
  if (Save::ReceivedCurMissionBranch) ForgetUnknownStep(side, Save::MissionBranchID);

  const int replay = Save::ReplayMissionID;
  if (Save::IsReplayMissionMain ? !main.Has(replay) : !side.Has(replay)) {
    if (Save::ShouldReplayMission) {
      LogWarning("The save would replay a mission {} that is none of ours: it is not", replay);
    }
    Save::ReplayMissionID = 0;
    Save::ShouldReplayMission = false;
  }
  // A replay is asked for only when nothing runs. Its giver would stand in his post with nothing
  // to offer, since the running mission keeps every other post from the player.
  if (Save::ShouldReplayMission &&
      (Save::ReceivedCurMissionMain || Save::ReceivedCurMissionBranch)) {
    LogWarning("The save would replay {} mission {} while another runs: the replay is dropped",
               Save::IsReplayMissionMain ? Main : Branch, replay);
    Save::ShouldReplayMission = false;
  }
}

void ForgetUnknownScene() {
  if (SceneStatus::IsPlayable(static_cast<GameScenes>(GameDataSave::CurrentSceneID))) return;
  if (GameDataSave::CurrentSceneID == GameDataSave::kNoScene) return;
  GameDataSave::CurrentSceneID = GameDataSave::kNoScene;
  GameDataSave::PlayerHasBurn = false;
}

}  // namespace

void LoadSave() {
  GameDataSave::InitHasPlayedTutorial();
  if (!GameDataSave::HasPlayedTutorial) preferences::RemoveAll();
  GameDataSave::AwakeLoad();
}

void LoadTables() {
  // Saving records that are only half loaded would put fresh ones in place of the player's.
  const bool wasLoaded = std::exchange(GameDataSave::IsDataLoaded, false);
  LogInfo("***Start Load Config!***");
  try {
    for (const Step& load : kLoads) {
      WriteLog(LogLevel::Info, load.logLine);
      load.run();
    }
  } catch (const Error& error) {
    throw FatalError("{}", error.what());
  }
  ForgetUnknownMissions();
  ForgetUnknownScene();
  BoxLoader::ForgetUnknownRewards();
  GameDataSave::FirstInstallGame = false;
  GameDataSave::IsDataLoaded = wasLoaded;
}

void StoreLiveRecords() {
  LogInfo("SaveDatas RealtTime data");
  for (const Step& save : kSaves) {
    WriteLog(LogLevel::Info, save.logLine);
    save.run();
  }
}

}  // namespace dw
