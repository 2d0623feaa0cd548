/*
 * Marks bodies as targets and takes the marks off again. MakeTarget and Spare are a pair for
 * people at posts and change layer and hit boxes besides the marks; ShowEnemyIcon and
 * RemoveEnemyMarks deal only with what the overlay shows.
 */
#include "game/missions/progress/targets.h"

#include "game/characters/body/game_region.h"
#include "game/characters/body/player.h"
#include "game/core/play_state.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/ui_manage.h"

namespace dw {
namespace {

UI_PlayingUI_BloodFactory& BloodBars() { return *UI_Manage::GetInstance()->uiPlayingUIBloods; }

}  // namespace

void ShowEnemyIcon(Player& body) {
  MiniMapIcons().GenerateMiniMapHints({MiniMapHintsType::EnemyPos, body.Root});
}

void MakeTarget(Player& jobHolder) {
  GameRegion::SetColliderRegion(jobHolder.Rig(), jobHolder);
  jobHolder.GetNode().SetLayerWithChildren(PlayState::EnemyLayer);
  ShowEnemyIcon(jobHolder);
  const PlayerBaseProperty& health = jobHolder.m_player->Property();
  BloodBars().GenerateEnemyBlood(jobHolder.Neck);
  // A new bar is set at once, so someone already hurt does not appear with full health.
  BloodBars().SetCurrentBlood(jobHolder.Neck, health.m_dCurrentBlood, health.m_dMaxBlood);
}

void Spare(Player& jobHolder) {
  RemoveEnemyMarks(jobHolder);
  for (BoxCollider* box : jobHolder.HitBoxes()) Destroy(box);
  jobHolder.GetNode().SetLayerWithChildren(PlayState::DefaultLayer);
}

void RemoveEnemyMarks(Player& body) {
  // Also called for townspeople, who were given an icon but no bar here.
  BloodBars().DestroyBloodPrefab(body.Neck);
  if (body.Root) MiniMapIcons().DestroyHint(MiniMapHintsType::EnemyPos, body.Root, true);
}

}  // namespace dw
