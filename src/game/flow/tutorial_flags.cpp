#include "game/flow/tutorial_flags.h"

#include "game/data/achievements.h"
#include "game/data/save/game_data_save.h"

namespace dw {

void FinishedTutorial() {
  GameDataSave::PlayerHasBurn = true;
  GameDataSave::HasPlayedTutorial = true;
  GameDataSave::TutorialHasRideHorse = true;
  GameDataSave::TutorialMapFinshed = true;
  GameDataSave::TutorialStoreFinshed = true;
  AchievementLoader::GetAchievementRealtimeData().finish_guide = true;
}

}  // namespace dw
