/*
 * Shows the player's pistol, long gun and knife on a strip that wraps round, and reports the one
 * that comes to rest in the middle. InitItems has to run first, as it sets the HUD, the weapon IDs
 * and the starting position. Swipes and arrows just move the strip; a timed check in OnUpdate
 * compares the centred item with the last known weapon and calls ChangedWeapon on the HUD when
 * they differ. Realindex and WeaponIDIndex tie a place on the strip to a weapon, so items can be
 * refilled as they wrap.
 */
#include "game/hud/playing/weapon_carousel.h"

#include <algorithm>

#include "game/data/loadout.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/hud/playing/playing_ui.h"

namespace dw {
namespace {

// A weapon that passes through the middle between two checks is not reported, so a long swipe
// doesn't equip everything on its way.
constexpr float kCheckSeconds = 0.5f;

size_t Wrapped(int index, size_t count) {
  const int size = static_cast<int>(count);
  // The remainder of a negative number is negative in C++, hence the second step: -1 with a count
  // of 3 gives -1, then 2. The count must not be zero.
  return (index % size + size) % size;
}

std::string_view IconOf(int id, WeaponType type) {
  if (type == WeaponType::Knife) {
    if (id < 0) return "Icon_knige";
    const int model = KnifeLoader::GetKnifeOriData(id).knife_src_index;
    // Knife names follow the gun names in the same table, so the number of gun kinds is the
    // offset.
    return MyString::UIPlayingWeaponName.at(GunLoader::GetGunKindIDs().size() + model);
  }
  if (id < 0) return type == WeaponType::Gun_Short ? "Icon_Pistol" : "Icon_Shotgun";
  // Gun IDs run in blocks of kMaxLevel + 1, one block per kind, so all levels of a gun share an
  // icon. If kMaxLevel were 4, IDs 0 to 4 would use the first name and 5 the second.
  return MyString::UIPlayingWeaponName.at(id / (GunLoader::kMaxLevel + 1));
}

float PlaceOf(const Component& item) { return item.GetNode().LocalPosition().x; }

}  // namespace

void UI_PlayingUI_WeaponItem::SetSprite(int id, WeaponType type) {
  ID = id;
  weaponType = type;
  uiSprite->SetSprite(IconOf(id, type));
}

void UI_PlayingUI_WeaponList::Describe(Fields& fields) {
  fields("weaponList", weaponList)("uiWrapConent", uiWrapConent);
  fields("uiCenterOnChild", uiCenterOnChild)("uiScrollView", uiScrollView);
  fields("uiScrollPanel", uiScrollPanel)("childsInvolved", childsInvolved);
  fields("scaleCenter", scaleCenter)("scaleMin", scaleMin);
  fields("alphaCenter", alphaCenter)("alphaMin", alphaMin);
}

void UI_PlayingUI_WeaponList::InitItems(UI_PlayingUI& hud) {
  hud_ = hud;
  const MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  // The order is fixed: WeaponIDIndex below counts on pistol 0, long gun 1 and knife 2, and
  // ShowWeapon reads weaponTypes at the same index.
  weaponIDs = {player.pistol_ID, player.long_gun_ID, player.knife_ID};
  currentID = player.isUsingGun ? player.gun_kind_ID : player.knife_ID;
  weaponType = !player.isUsingGun                ? WeaponType::Knife
               : currentID == player.long_gun_ID ? WeaponType::Gun_Long
                                                 : WeaponType::Gun_Short;
  WeaponIDIndex = !player.isUsingGun ? 2 : currentID == player.pistol_ID ? 0 : 1;
  m_TimeRegulator.ResetPeriodTime(kCheckSeconds);

  UpdateParas();
  uiWrapConent->SortBasedOnScrollMovement();
  uiWrapConent->WrapContent();
  // Set after the first wrap, because InitializeItem relies on Realindex, which UpdateAllItems
  // works out further down.
  uiWrapConent->onInitializeItem = [this](Node&, int wrapIndex, int realIndex) {
    InitializeItem(wrapIndex, realIndex);
  };
  for (Item* item : weaponList)
    item->MyOnclick->SetOnClickedListener([this] { hud_->ButtonWeaponClicked(); });
  uiCenterOnChild->Recentre();
  UpdateAllItems();
}

void UI_PlayingUI_WeaponList::UpdateParas() {
  uiScrollView->StopMomentum();
  uiScrollPanel->GetNode().SetLocalPosition(Vec3(0));
  uiScrollPanel->SetClipOffset(Vec2(0));
  // Matches the clip offset just set to zero, so the next update doesn't take the reset for a
  // swipe.
  lastPos = 0;
  maxOffset = static_cast<float>(uiWrapConent->itemSize * childsInvolved);
}

void UI_PlayingUI_WeaponList::UpdateAllItems() {
  const int centre = GetCenterItemIndex();
  Realindex = RoundToInt(PlaceOf(ItemAt(centre)) / uiWrapConent->itemSize);
  const int count = static_cast<int>(weaponList.size());
  const int before = (count - 1) / 2;
  // Gives every item one weapon, counted outwards from the centre. Five items take steps -2 to 2,
  // four take -1 to 2.
  for (int step = -before; step < count - before; ++step)
    ShowWeapon(ItemAt(centre + step), WeaponIDIndex + step);
  SetPositionAndScale();
}

void UI_PlayingUI_WeaponList::InitializeItem(int wrapIndex, int realIndex) {
  // If slot 3 was centred on the knife, index 2, then slot 4 gets 4 + 2 - 3 = 3, which wraps to 0,
  // the pistol.
  ShowWeapon(ItemAt(wrapIndex), realIndex + WeaponIDIndex - Realindex);
}

UI_PlayingUI_WeaponItem& UI_PlayingUI_WeaponList::ItemAt(int index) const {
  return *weaponList[Wrapped(index, weaponList.size())];
}

void UI_PlayingUI_WeaponList::ShowWeapon(Item& item, int weaponIndex) const {
  const size_t weapon = Wrapped(weaponIndex, weaponIDs.size());
  item.SetSprite(weaponIDs[weapon], weaponTypes[weapon]);
}

void UI_PlayingUI_WeaponList::SetPositionAndScale() {
  const float middle = uiScrollPanel->ClipOffset().x / GetNode().LocalScale().x;
  for (Item* item : weaponList) {
    // Falls from 1 in the middle to 0 at maxOffset and beyond. With a maxOffset of 200, an item 50
    // away gets 0.75 and so lies three quarters of the way from the minimum to the centre values.
    const float nearness = std::max(1 - std::abs(middle - PlaceOf(*item)) / maxOffset, 0.f);
    item->GetNode().SetLocalScale({Vec2(std::lerp(scaleMin, scaleCenter, nearness)), 1});
    item->uiSprite->SetAlpha(std::lerp(alphaMin, alphaCenter, nearness));
  }
}

void UI_PlayingUI_WeaponList::OnUpdate() {
  const float offset = uiScrollPanel->ClipOffset().x;
  if (const float moved = offset - std::exchange(lastPos, offset); moved != 0) {
    scrollViewMoving = moved > 0 ? ScrolViewMoveDir::Left : ScrolViewMoveDir::Right;
    SetPositionAndScale();
  }
  if (!m_TimeRegulator.IsTimeEnd()) return;
  m_TimeRegulator.ReEnableRegulator();
  UpdateWeaponModel();
}

void UI_PlayingUI_WeaponList::UpdateWeaponModel() {
  const Item& centred = ItemAt(GetCenterItemIndex());
  if (centred.IsEmpty()) {
    // Searches on in the direction of the swipe, so an empty slot is passed over and the strip
    // isn't thrown back. The weapon found is reported by a later check, once it is centred.
    const bool fromLeft = scrollViewMoving == ScrolViewMoveDir::Right;
    return uiCenterOnChild->CentreOn(GetNextValidItem(fromLeft).GetNode());
  }
  // The type is compared too, because guns and knives are numbered separately and may share an ID.
  if (centred.ID == currentID && centred.weaponType == weaponType) return;
  currentID = centred.ID;
  weaponType = centred.weaponType;
  hud_->ChangedWeapon(currentID, weaponType != WeaponType::Knife);
}

int UI_PlayingUI_WeaponList::GetCenterItemIndex() const {
  const auto found = std::ranges::find_if(weaponList, [this](const Item* item) {
    return &item->GetNode() == uiCenterOnChild->Centred();
  });
  if (found != weaponList.end()) return static_cast<int>(found - weaponList.begin());
  LogError("CurrentCenterChild is not exist!");
  return 0;
}

UI_PlayingUI_WeaponItem& UI_PlayingUI_WeaponList::GetNextValidItem(bool fromLeft) const {
  const int centre = GetCenterItemIndex();
  for (int step = 1; step < std::ssize(weaponList); ++step) {
    Item& item = ItemAt(fromLeft ? centre - step : centre + step);
    if (!item.IsEmpty()) return item;
  }
  // With every other item empty the centred one is returned, and Turn then sees a distance of zero
  // and stays put.
  return ItemAt(centre);
}

void UI_PlayingUI_WeaponList::Turn(bool toLeft) {
  const Item& next = GetNextValidItem(toLeft);
  const float way = PlaceOf(next) - PlaceOf(ItemAt(GetCenterItemIndex()));
  // Indexes wrap but places don't: the item before index 0 is the last one, which may lie to the
  // right. Unless the item found lies on the arrow's side, the strip stays where it is.
  if (toLeft ? way < 0 : way > 0) uiCenterOnChild->CentreOn(next.GetNode());
}

void UI_PlayingUI_WeaponList::SetButtonsEnabled(bool enabled) {
  for (Item* item : weaponList) item->MyOnclick->SetEnabled(enabled);
  // The scroll view is switched along with the items; left enabled, it could still be swiped to
  // another weapon.
  uiScrollView->SetEnabled(enabled);
}

void UI_PlayingUI_WeaponCtrl::Describe(Fields& fields) {
  fields("buttonLeft", buttonLeft)("buttonRight", buttonRight)("uiWeaponList", uiWeaponList);
}

void UI_PlayingUI_WeaponCtrl::OnCreate() {
  buttonLeft->clicked.Connect(*this, [this] { ButtonOnClicked(true); });
  buttonRight->clicked.Connect(*this, [this] { ButtonOnClicked(false); });
}

void UI_PlayingUI_WeaponCtrl::ButtonOnClicked(bool left) {
  PlayUiSound(AudioName::ui_button_normal);
  uiWeaponList->Turn(left);
}

void UI_PlayingUI_WeaponCtrl::EnableButtons() {
  uiWeaponList->EnableButtons();
  for (Button* arrow : {buttonLeft, buttonRight}) arrow->SetEnabled(true);
}

void UI_PlayingUI_WeaponCtrl::DisableButtons() {
  uiWeaponList->DisableButtons();
  for (Button* arrow : {buttonLeft, buttonRight}) arrow->SetEnabled(false);
}

}  // namespace dw
