#pragma once

#include "game/overlay/minimap/hint_pool.h"

namespace dw {

// It keeps the place in the world that it was given, and shows while that is in view.
class UI_Map_Icon final : public Component {
 public:
  void Describe(Fields& fields) override;
  void UpdatePos(Vec3 position);

  MiniMapHintsType hintsType = MiniMapHintsType::MissionMainPos;
  Vec3 targetPosition{0};

 private:
  float uiMapWidthRadius = 185;  // from the middle of the picture to its edge
};

// The player's arrow, and copies of the minimap's icons as they were when the map was opened.
class UI_Map_IconCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  void DestroyAllHints();
  const std::vector<Ref<UI_Map_Icon>>& GetIconList() const { return pool_.usedHints; }

 private:
  void OnLateUpdate() override;
  void ShowPlayer();

  HintPool<UI_Map_Icon> pool_;
  Ref<UI_Map_Icon> PlayerIcon;
};

}  // namespace dw
