#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace dw {

// What everybody reads about the play in a fighting scene. This is the base of GameCtrl, and all
// that the folders below it see of the controller.
class PlayState : public Component {
 public:
  // Null outside fighting scenes.
  static Ref<PlayState> GetInstance() { return instance; }

  // A window that freezes play sets 0 when shown and recovers when hidden. Every set pushes the
  // scale that was in force, and the stack lives for the whole process.
  static void SetTimeScale(float scale);
  static void RecoverTimeScale();
  static bool IsPaused();

  // Looks the layers and areas up by name, at each scene start.
  static void InitLayers();

  bool GetCanHitPlayer() const { return canHitPlayer && !isPlayerDead; }
  // The horse's node while riding, otherwise the cowboy's.
  Node& ControlledNode() const { return isOnHorse ? *horseNode : *playerNode; }

  bool isOnHorse = false;
  bool isShooting = false;
  bool isPlayerDead = false;
  bool canHitPlayer = true;
  bool isHoldingGun = false;
  bool missionCanDrawPath = true;
  bool isExitingGame = false;
  bool isRoundTimeOver = false;  // of the shooting practice

  Ref<Node> playerNode;
  Ref<Node> horseNode;
  Ref<Node> cameraNode;

  // Where telegrams go; -1 until the entity exists.
  int gameFlowID = -1;
  int missionID = -1;
  int playerControllerID = -1;

  static inline int DefaultLayer = 0;
  static inline int PlayerLayer = 0;
  static inline int EnemyLayer = 0;
  static inline int MyHorseLayer = 0;
  static inline int AnimalLayer = 0;
  static inline int ShootTargetLayer = 0;
  static inline int missionPlayerLayer = 0;
  static inline int CollectBoxLayer = 0;
  static inline int CameraStopLayer = 0;  // leaves and falling water, which stop the camera only
  static inline int SightStopLayer = 0;  // bars, rails and posts, which stop its line of sight only

  static inline LayerMask PlayerLayerMask;
  static inline LayerMask NonPlayerLayerMask;
  static inline LayerMask EnemyLayerMask;
  static inline LayerMask MyHorseLayerMask;
  static inline LayerMask GunHitLayer;   // what the player's shots can hit
  static inline LayerMask EnemyGunMask;  // what enemies' shots can hit

  static inline int NavMeshDefaultMask = 0;  // where the horse goes
  static inline int NavMeshJumpMask = 0;     // where the horse cannot be called
  static inline int NavMeshAllMask = 0;

 protected:
  void OnCreate() override { instance = this; }
  void OnDestroy() override { instance = nullptr; }

 private:
  static inline Ref<PlayState> instance;
  static inline std::vector<float> listTimeScale;
};

}  // namespace dw
