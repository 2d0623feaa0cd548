/*
 * Drives the map's half of the window: the running mission's texts, the view through the minimap
 * rig's camera, and the hints on where goods are found. The hints rest on one table, which leads
 * from goods to a hint type, and from that to words and, for skins, a camera position. Show puts
 * the rig into its full-screen state, lends its camera to the view and clears any hint. Fingers
 * and wheel reach the rig through TouchMap, which clears the hint as well.
 */
#include "game/hud/map/map_ctrl.h"

#include <algorithm>

#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/services/missions.h"

namespace dw {
namespace {

// The four places share this y, so a jump from one to another shifts the camera only in x and z.
constexpr float kCameraHeight = -449.5558f;
constexpr float kSkinCamFieldView = 100;
// The ring has this one spot for every skin. What differs is the camera position, which brings the
// right place into view.
constexpr Vec3 kSkinCircleLocalPos{167.1f, -42.5f, 0};

constexpr Vec3 kOutskirts{392.2872f, kCameraHeight, 264.9563f};
constexpr Vec3 kForest{44.28215f, kCameraHeight, 188.0149f};
constexpr Vec3 kCemetery{175.0528f, kCameraHeight, -76.31035f};
constexpr Vec3 kJail{182.149f, kCameraHeight, 189.3362f};

struct Whereabouts {
  AnimalSkinMapType type;
  DropGoodsType goods;
  std::string_view words;
  // Empty for goods without one fixed place; they get words but no ring and no camera jump.
  std::optional<Vec3> camLocalPos;
};

using Type = AnimalSkinMapType;
using Goods = DropGoodsType;

// Each type and each kind of goods stands here once, so a search by either finds its only row.
// Type::Null must stay out of the table, because hiding the hint depends on not finding it.
constexpr Whereabouts kWhereabouts[] = {
    {Type::FoxSkin, Goods::FoxSkin,
     "Fox skin can be found outside the TOWN, or the chest in the store!", kOutskirts},
    {Type::DeerSkin, Goods::DeerSkin,
     "Deer skin can be found in the FOREST, or the chest in the store!", kForest},
    {Type::WolfSkin, Goods::WolfSkin,
     "Wolf skin can be found in the CEMETERY, or the chest in the store!", kCemetery},
    {Type::BearSkin, Goods::BearSkin,
     "Bear skin can be found sometimes in the FOREST, or the chest in the store!", kForest},
    {Type::JaguarSkin, Goods::CheetahSkin,
     "Jaguar skin can be found sometimes in the JAIL, or the chest in the store!", kJail},
    {Type::BloodVial, Goods::BloodVial,
     "Blood Vial can be dropped from any people, and also sold in the store."},
    {Type::BigBloodVial, Goods::BigBloodVial,
     "Big Blood Vial can be dropped from any people, and also sold in the store."},
    {Type::PistolAmmo, Goods::PistolAmmo,
     "Pistol Ammo can be dropped from pistol enemies, and also sold in the store."},
    {Type::ShotgunAmmo, Goods::ShotgunAmmo,
     "Shotgun Ammo can be dropped from shotgun enemies, and also sold in the store."},
    {Type::RifleAmmo, Goods::RifleAmmo,
     "Rifle Ammo can be dropped from rifle enemies, and also sold in the store."},
    {Type::GunPart1, Goods::GunPart1,
     "Broken Material can be dropped from easy enemies, and also the chest in the store."},
    {Type::GunPart2, Goods::GunPart2,
     "Small Material can be dropped from tough enemies, and also the chest in the store."},
    {Type::GunPart3, Goods::GunPart3,
     "Large Material can be dropped from really tough enemies, and also the chest in the store."},
    {Type::GunPart4, Goods::GunPart4,
     "Rare Material can be dropped from boss enemies, and also the chest in the store."},
    {Type::WHISKY, Goods::WHISKY,
     "Whisky bottle can be found somewhere in the west, shot to collect and sell for a good "
     "price."},
};

}  // namespace

// The two enums cannot simply be cast into each other: CheetahSkin goes with JaguarSkin. Goods
// without a row give Null, which ShowAnimalSkinPos takes as a request to hide the hint.
AnimalSkinMapType MapTypeOf(DropGoodsType goods) {
  const auto found = std::ranges::find(kWhereabouts, goods, &Whereabouts::goods);
  return found == std::end(kWhereabouts) ? Type::Null : found->type;
}

void UI_Map_MissionDescribe::Describe(Fields& fields) {
  fields("lMissionDescribe", lMissionDescribe);
  fields("lMissionSpecial1", lMissionSpecial1)("lMissionSpecial2", lMissionSpecial2);
}

void UI_Map_MissionDescribe::Show() {
  GetNode().SetActiveWithChildren(true);
  UpdateState();
}

void UI_Map_MissionDescribe::UpdateState() {
  using namespace MissionString;
  // Show has just switched the node on, so outside a mission this switches it off again and leaves
  // the old texts untouched.
  if (!services::Missions().IsInMission()) return Hide();
  // One flag picks the main or the branch mission for all three labels, so the id and the tables
  // it indexes must come from the same side.
  const bool isMain = GameDataSave::ReceivedCurMissionMain;
  const int id = isMain ? GameDataSave::MissionMainID : GameDataSave::MissionBranchID;
  const int step = GameDataSave::MissionTypeCurrentIndex;
  lMissionDescribe->SetText(isMain ? GetLittleMissionMainDescribe(id, step)
                                   : GetLittleMissionBranchDescribe(id, step));
  lMissionSpecial1->SetText(
      (isMain ? SpecialMissionMainDescibe1 : SpecialMissionBranchDescibe1)[id]);
  lMissionSpecial2->SetText(
      (isMain ? SpecialMissionMainDescibe2 : SpecialMissionBranchDescibe2)[id]);
}

void UI_Map_MapCtrl::Describe(Fields& fields) {
  fields("uiIconCtrl", uiIconCtrl)("mapView", mapView)("lAnimalWords", lAnimalWords);
  fields("uiMapMissionDescribe", uiMapMissionDescribe)("AnimalSkinMapObject", AnimalSkinMapObject);
  fields("CircleObject", CircleObject)("CircleScale", CircleScale);
}

void UI_Map_MapCtrl::Show() {
  GetNode().SetActiveWithChildren(true);
  // Without a minimap rig the window still opens, with its texts and icons, but the view keeps the
  // camera it had.
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) {
    map->Show(MiniMapState::FullScreenMap);
    mapView->camera = map->GetMapCamera();
  }
  uiMapMissionDescribe->Show();
  uiIconCtrl->Show();
  HideAnimalSkinHints();
}

void UI_Map_MapCtrl::Hide() {
  uiIconCtrl->DestroyAllHints();
  GetNode().SetActiveWithChildren(false);
}

// Null finds no row, so the panel is switched off and nothing else is touched; HideAnimalSkinHints
// is just that call. BloodVial shows its words and hides the ring, and the camera stays where it
// is. DeerSkin shows the words, restarts the ring's tween and moves the camera to kForest.
void UI_Map_MapCtrl::ShowAnimalSkinPos(AnimalSkinMapType type) {
  const auto hint = std::ranges::find(kWhereabouts, type, &Whereabouts::type);
  AnimalSkinMapObject->SetActiveWithChildren(hint != std::end(kWhereabouts));
  if (hint == std::end(kWhereabouts)) return;
  lAnimalWords->SetText(hint->words);
  CircleObject->SetActiveWithChildren(hint->camLocalPos.has_value());
  if (!hint->camLocalPos) return;

  CircleObject->SetLocalPosition(kSkinCircleLocalPos);
  CircleScale->Restart();
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance())
    map->SetCameraPosAndField(MiniMapState::FullScreenMap, *hint->camLocalPos, kSkinCamFieldView);
}

void UI_Map_MapMove::OnCreate() {
  TouchArea& surface = GetNode().Require<TouchArea>();
  surface.pressed.Connect(*this, [this](bool isDown) {
    if (MiniMapCtrl* map = TouchMap()) map->OnPress(isDown);
  });
  surface.dragged.Connect(*this, [this](Vec2 delta) {
    if (MiniMapCtrl* map = TouchMap()) map->OnDrag(delta);
  });
}

void UI_Map_MapMove::OnUpdate() {
  const float notches = Input::Now().Wheel();
  // This has to return before TouchMap on idle frames, because that call takes the hint away;
  // without the test a hint would vanish on the next frame.
  if (notches == 0 || !GetNode().Require<TouchArea>().IsHovered()) return;
  if (MiniMapCtrl* map = TouchMap()) map->fullScreenCtrl->TurnWheel(notches);
}

// Not a plain getter: a caller that gets the rig has also cleared the hint, so call it only for
// real input. Null means that the input is to be ignored.
MiniMapCtrl* UI_Map_MapMove::TouchMap() {
  MiniMapCtrl* map = MiniMapCtrl::GetInstance();
  if (!map || map->GetState() != MiniMapState::FullScreenMap) return nullptr;
  uiMapCtrl->HideAnimalSkinHints();
  return map;
}

}  // namespace dw
