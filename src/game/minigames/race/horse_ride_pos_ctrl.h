// The race course of a scene: the post, the start, the camera's start behind it, and the row of
// gates that the rider must pass in order. Only the next two gates stand at a time, and the
// minimap draws a route through them.
//
//   HorseRidePosCtrl::GetInstance()->Init();          // behind the flash that opens a race
//   HorseRidePosCtrl::GetInstance()->SetPathPoint();  // the first two gates on show
#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "game/minigames/frame/mini_game_ctrl.h"

namespace dw {

class BoxCollider;
class HorseRidePath;

// One gate: a zone across the course with a sign over it. It counts a rider only while it stands.
class HorseRidePathPos final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show() { GetNode().SetActiveWithChildren(true); }
  void Hide() { GetNode().SetActiveWithChildren(false); }
  bool IsShown() const { return GetNode().IsActive(); }
  Vec3 GetPosition() const { return GetNode().Position(); }

  Ref<HorseRidePath> pathCtrl;
  int index = 0;

 private:
  void OnCreate() override;
  void OnEntered(BoxCollider& other);
};

// The gates in course order. Each marker below its node is given a gate, built from `gate`, the
// first time the course is used.
class HorseRidePath final : public Component {
 public:
  void Describe(Fields& fields) override { fields("gate", gate); }

  const std::vector<Ref<HorseRidePathPos>>& Gates();
  // The first gate on show; the last index when none is.
  int GetMinShowingIndex();

 private:
  Template gate;
  std::vector<Ref<HorseRidePathPos>> listPath;
  bool built_ = false;
};

class HorseRidePosCtrl final : public MiniGamePosCtrl {
 public:
  HorseRidePosCtrl() : MiniGamePosCtrl(MiniGameType::HorseRide) {}
  void Describe(Fields& fields) override;

  static HorseRidePosCtrl* GetInstance() {
    return static_cast<HorseRidePosCtrl*>(Of(MiniGameType::HorseRide));
  }

  Node* GetCamPos() const override { return CamPos; }
  Node* GetPlayerPos() const { return PlayerPos; }
  HorseRidePath& Path() const { return *paths; }
  int CurReachIndex() const { return curReachIndex; }

  // The course reset, and in the village the fence raised.
  void Init();
  void ResetPath();
  // Shows the next gates, and takes down the one just passed.
  void SetPathPoint();
  void TriggerEnter(int index);
  void UpdateMinMipPath(Vec3 playerPos);
  void FinishHorseRide();

 private:
  static void ShowFence(bool show);

  Ref<Node> PlayerPos, CamPos;
  Ref<HorseRidePath> paths;
  int ShowPathPointsNum = 2;
  int curReachIndex = -1;
};

}  // namespace dw
