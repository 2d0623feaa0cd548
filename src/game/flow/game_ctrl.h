// The root of a fighting scene, built by "Prefabs/GameCommonCtrl". It stands the player at the
// scene's entrance, runs the game's one ordered step, saves the pose, and leaves for other scenes.
// The rest of its public face comes from its bases, which have one job each:
//
//   PlayState          the flags, layers and time scale that everybody reads
//   Wardrobe           the cowboy's model, clothes and bonuses
//   Armoury            his guns and knife
//   Stable             his horse
//   MiniGameCommands   entering and leaving the mini-games
//
// What the scene is doing at the top level is the business of GameCtrlEntity
// (states/flow_states.h).
#pragma once

#include "game/core/play_state.h"
#include "game/flow/mini_game_commands.h"
#include "game/flow/mission_link.h"
#include "game/flow/outfit/armoury.h"
#include "game/flow/outfit/stable.h"
#include "game/flow/outfit/wardrobe.h"
#include "game/flow/states/flow_entity.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/player_status.h"
#include "game/world/camera/camera_ctrl.h"

namespace dw {

class GameCtrl final : public PlayState,
                       public Wardrobe,
                       public Armoury,
                       public Stable,
                       public MiniGameCommands {
 public:
  GameCtrl() : Wardrobe(*this), Armoury(*this), Stable(*this) {}
  void Describe(Fields& fields) override;

  // Null outside fighting scenes.
  static Ref<GameCtrl> GetInstance();

  // Leaves a moment later. It only opens a window when the scene has to be downloaded first, or
  // when leaving would abandon a mission's step. During the tutorial only a menu may be left for.
  void Quit(GameScenes scene, SceneState state);
  // Writes the whole save; the pose too, while there is one that belongs to this scene.
  void SavePlayerPos();

  // Each does more than write its flag; see player_status.h.
  static void SetIsOnHorse(bool riding) { PlayerStatus::SetIsOnHorse(riding); }
  static void SetIsHoldingGun(bool aiming) { PlayerStatus::SetIsHoldingGun(aiming); }
  static void SetIsPlayerDead(bool dead) { PlayerStatus::SetIsPlayerDead(dead); }

  void ReloadBullets() const { TellPlayer(FSMMessageType::MyCtrl_ReloadBullets); }
  void TellFlow(FSMMessageType message) const;
  void TellPlayer(FSMMessageType message) const;

  Ref<Player> myPlayer;
  Ref<Player> myHorse;
  Ref<CameraCtrl> cameraCtrl;
  EntityPtr<GameCtrlEntity> gameCtrlEntity;
  EntityPtr<MyCtrlPlayer> m_pCtrlPlayer;  // from the scene's first frame
  MissionLink missions;
  // Where the latest Quit led, or would have.
  GameScenes gameScene = GameScenes::Null;
  SceneState sceneState = SceneState::ForUI;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnBackground(bool inBackground) override;
  void OnDestroy() override;

  // The start of the scene, in its order; see scene_start.cpp.
  void InitGameCtrl();
  void BindCameraDrag() const;
  void PlacePlayerAndCamera();
  Routine GeneratePlayerAndHorse();
  void OpenGame();

  Routine WaitingToQuit();

  bool hasLeftScene_ = false;  // the scene status already names the next one
};

}  // namespace dw
