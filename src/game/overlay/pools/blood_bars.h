#pragma once

#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/regulators.h"
#include "game/overlay/pools/widget_pool.h"

namespace dw {

// The camera of the fighting scene's rig, or else the main one; may be null.
Camera* GameCamera();

// A health bar in the world, over a character's neck. It shows for a while after each hit.
class UI_PlayingUI_BloodFollow final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTarget(Node* neck, Node* camera);
  void SetCurrentBlood(int blood, int maxBlood);
  bool Follows(const Node* neck) const { return neck && target == neck; }

 private:
  void OnLateUpdate() override;
  void Place();

  Ref<Node> target, MainCamera, objectBlood;
  Ref<Label> bloodLabel;
  Ref<Sprite> bloodSprite;
  FlexibleTimeRegulator m_tTimeRegulator;
};

// The characters' health bars, which go by the neck node. A node without one is ignored.
class UI_PlayingUI_BloodFactory final : public Component {
 public:
  void Describe(Fields& fields) override { fields("BloodPrefab", bars_.prefab); }

  // The bar stays hidden until the character is hurt.
  void GenerateEnemyBlood(Node* neck);
  // Of several bars on one node, these three reach all, the first and the last.
  void SetCurrentBlood(Node* neck, int blood, int maxBlood);
  void SetCurrentBloodEnable(Node* neck, bool enable);
  void DestroyBloodPrefab(Node* neck);
  void DestroyAllBlood() { bars_.GiveAllBack(); }

 private:
  std::vector<UI_PlayingUI_BloodFollow*> BarsOf(const Node* neck) const;

  WidgetPool<UI_PlayingUI_BloodFollow> bars_;
};

}  // namespace dw
