// The duel's stage in a scene: the post, the duel centre with the start and draw anchors of both
// duellists, the enter camera that flies in, the duel camera that follows the player, the rig that
// carries the opponent through his sidesteps, and the test of whether a shot would hit.
//
//   QuickDrawPosCtrl& stage = *QuickDrawPosCtrl::GetInstance();
//   stage.UpdateCanShootAi(opponent, me, true);   // canShootAI now says whether a shot would hit
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "game/minigames/frame/mini_game_ctrl.h"

namespace dw {

class Player;

class QuickDrawPosCtrl final : public MiniGamePosCtrl {
 public:
  enum class MoveType { AIMoveLeft, AIMoveRight, MyMoveLeft, MyMoveRight };

  QuickDrawPosCtrl() : MiniGamePosCtrl(MiniGameType::QuickDraw) {}
  void Describe(Fields& fields) override;

  static QuickDrawPosCtrl* GetInstance() {
    return static_cast<QuickDrawPosCtrl*>(Of(MiniGameType::QuickDraw));
  }

  // Both camera rigs off.
  void Init() const;
  void SetEnterCamEnable(bool enable) const;
  void SetDrawCamEnable(bool enable) const;
  // Hangs the duel camera's rig on that node where it stands, or takes it home with none.
  void SetDrawCamFollow(Node* parent) const;
  void FinishGame() const;

  void PlayEnterAni() const;
  void PlayDrawAni() const { PlayDrawCamClip(DrawChangeField); }
  void PlayPlayerDieAni() const { PlayDrawCamClip(Fly2ShowPlayerDie); }
  void PlayAIDieAni() const { PlayDrawCamClip(Fly2ShowAIDie); }
  void PlayAImoveRightAni() const { PlayMoveClip(MoveRight); }
  void PlayAImoveLeftAni() const { PlayMoveClip(MoveLeft); }

  // The point of the duel circle that lies that many degrees round from `current`.
  Vec3 GetCircleMovePos(Vec3 current, float angle) const;
  // Whether a step that way is allowed from `position`: neither side goes beyond its limit.
  bool CanMove(Vec3 position, MoveType type) const;
  // Whether a shot from `me` would hit the opponent at `ai`; before the tutorial is done, and when
  // `canShowTutorial`, it also shows which way to step.
  void UpdateCanShootAi(const Player& ai, Vec3 me, bool canShowTutorial);

  Node* CenterPos() const { return DrawCenterPos; }
  Node* PlayerStart() const { return PlayerStartPos; }
  Node* PlayerDraw() const { return PlayerDrawPos; }
  Node* EnemyStart() const { return EnemyStartPos; }
  Node* EnemyDraw() const { return EnemyDrawPos; }
  Node* MoveRig() const { return ObjectMove; }
  Node* MoveRigParent() const { return ObjectMoveParent; }
  Camera* DrawCamera() const { return CamDraw; }

  bool canShootAI = true;
  float canShootMinAngle = -20, canShootMaxAngle = 20;

 private:
  void PlayDrawCamClip(const std::string& clip) const;
  void PlayMoveClip(const std::string& clip) const;

  Ref<Node> CamEnterParent;
  Ref<Camera> CamEnter;
  Ref<Node> CamDrawParent;
  Ref<Camera> CamDraw;
  Ref<Node> CamDrawPos;
  Ref<Node> DrawCenterPos, PlayerStartPos, PlayerDrawPos, EnemyStartPos, EnemyDrawPos;
  Ref<Node> ObjectMove, ObjectMoveParent;
  std::string DrawChangeField = "DrawChangeField", Fly2DrawPos = "Fly2DrawPos",
              Fly2ShowPlayerDie = "Fly2ShowPlayerDie", Fly2ShowAIDie = "Fly2ShowAIDie",
              MoveRight = "duelMove_R_dummy", MoveLeft = "duelMove_L_dummy";
};

}  // namespace dw
