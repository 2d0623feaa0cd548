// The panels beside the preview: what an outfit guards and gives, how a horse or a knife rates,
// and how much of a supply the player carries.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/item_kinds.h"
#include "game/shop/equipment_item.h"

namespace dw {

class UI_Shop_ClothesInfo final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(int headID, int bodyID, int pantID);
  void Hide() { GetNode().SetActiveWithChildren(false); }
  void UpdateState(int headID, int bodyID, int pantID);
  // Also has a running game count the bonuses again.
  void UpdateVipDefenceNum();

  Ref<Sprite> sDefence;
  Ref<Label> lDefence;
  Ref<Node> objectProperty;
  Ref<Sprite> sProperty;
  Ref<Label> lProperty, lPropertyDescribe, lPropertyNoSpeical, lVipDefence;
};

// A row's figure as the fill of a bar between two bounds.
float BarFill(float value, float low, float high);

class UI_Shop_HorseInfo final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(int id);
  void Hide() { GetNode().SetActiveWithChildren(false); }

  Ref<Sprite> sSpeed, sAcc, sSta;
  int ID = 0;
  float minSpeed = 10, maxSpeed = 22, minAcc = 6, maxAcc = 14, minSta = 1, maxSta = 9;
};

class UI_Shop_KnifeInfo final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(int id);
  void Hide() { GetNode().SetActiveWithChildren(false); }

  Ref<Sprite> sDamage, sRange;
  int ID = 0;
  float minDamage = 5, maxDamage = 38, minRange = 1.5f, maxRange = 2.3f;
};

class UI_Shop_Supply final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Show(SupplyType type, int id);
  void Hide() { GetNode().SetActiveWithChildren(false); }
  void UpdateState();

  Ref<Label> lCurNum, lMaxNum;
  SupplyType supplyType = SupplyType::Blood;
  int ID = 0;
};

}  // namespace dw
