// The map's half of its window.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "game/core/item_kinds.h"
#include "game/hud/map/map_icons.h"
#include "game/overlay/minimap/minimap_ctrl.h"

namespace dw {

// What the map can say the whereabouts of.
NAMED_ENUM(AnimalSkinMapType, Null, FoxSkin, DeerSkin, WolfSkin, BearSkin, JaguarSkin, BloodVial,
           BigBloodVial, PistolAmmo, ShotgunAmmo, RifleAmmo, GunPart1, GunPart2, GunPart3, GunPart4,
           WHISKY);

// Null for money.
AnimalSkinMapType MapTypeOf(DropGoodsType goods);

// The running mission's present step, and its two special objectives.
class UI_Map_MissionDescribe final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void UpdateState();
  void Hide() { GetNode().SetActiveWithChildren(false); }
  bool IsShowing() const { return GetNode().IsActive(); }

 private:
  Ref<Label> lMissionDescribe, lMissionSpecial1, lMissionSpecial2;
};

class UI_Map_MapCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void Hide();
  // Says where that is found. For a skin, the map also jumps there and rings the place.
  void ShowAnimalSkinPos(AnimalSkinMapType type);
  void HideAnimalSkinHints() { ShowAnimalSkinPos(AnimalSkinMapType::Null); }

  Ref<UI_Map_IconCtrl> uiIconCtrl;

 private:
  Ref<MapView> mapView;
  Ref<UI_Map_MissionDescribe> uiMapMissionDescribe;
  Ref<Node> AnimalSkinMapObject, CircleObject;
  Ref<TweenScale> CircleScale;
  Ref<Label> lAnimalWords;
};

// Hands the fingers on the touch area of its node, and the wheel over it, to the map's camera.
class UI_Map_MapMove final : public Component {
 public:
  void Describe(Fields& fields) override { fields("uiMapCtrl", uiMapCtrl); }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // The rig, if it is showing the full map. A touch on that takes the item hint away.
  MiniMapCtrl* TouchMap();

  Ref<UI_Map_MapCtrl> uiMapCtrl;
};

}  // namespace dw
