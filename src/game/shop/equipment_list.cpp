/*
 * Drives the shop's tabs and card row, from choosing a tab to paying for or putting on what a card
 * sells. A tab change runs through SetEquipmentType: backdrop and preview first, then the tab
 * strip, then the cards, then the default choice, which looks among those cards. Cards are pooled
 * between equipmentList and destroyedList, and curCenterItem holds the chosen one. Taps on a card
 * come in through the ButtonItem methods, which select it, refresh the preview and panels, and
 * then change the loadout or the purse. Show has to hand over the owning shop before a tab is set,
 * because the list and the panels are reached through it.
 */
#include "game/shop/equipment_list.h"

#include "engine/scene/routine.h"
#include "game/core/device_tier.h"
#include "game/data/achievements.h"
#include "game/data/chests.h"
#include "game/data/clothes.h"
#include "game/data/daily_quests.h"
#include "game/data/horses.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/supplies.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"
#include "game/hud/playing/errands.h"
#include "game/hud/playing/playing_ui.h"
#include "game/overlay/ui_common.h"
#include "game/services/analytics.h"
#include "game/shop/chests.h"
#include "game/shop/info_panels.h"
#include "game/shop/pentagon.h"
#include "game/shop/preview.h"
#include "game/shop/shop_window.h"

namespace dw {
namespace {

using Playing = WindowCreator<UI_PlayingUI>;

constexpr float kFullPackageSeconds = 1.5f;
// Rows of one to this many cards spring back to their start after a drag. Longer rows are left to
// the scroll view's own restriction.
constexpr int kSpringBackCards = 6;
constexpr float kTutorialReach = 150;  // units of scrolling from the free gun's card

// Both conditions must hold, so once TutorialStoreFinshed is set the shop's restrictions lift even
// if the rest of the tutorial is still running.
bool InShopTutorial() { return IsInTutorial() && !GameDataSave::TutorialStoreFinshed; }

// Relies on the order of GunType: each value up to and including DoubleGun goes in the short slot,
// and each value after it in the long one. A new gun type must be placed on the right side of
// DoubleGun.
WeaponType GunSlot(int gunID) {
  const int type = GunLoader::GetGunOriData(gunID).gun_type;
  return type <= static_cast<int>(GunType::DoubleGun) ? WeaponType::Gun_Short
                                                      : WeaponType::Gun_Long;
}

void ToastPackageIsFull() {
  Overlay().uiWordHints->PlayDisappearAni(MyString::PackageIsFull, kFullPackageSeconds);
}

// May be null when there is no preview stage, so callers test it before use and still fill the
// text panels without it.
UI_Shop_Model* Stage() { return UI_Shop_Model::GetInstance().Get(); }

}  // namespace

void UI_Shop_EquipmentList::Describe(Fields& fields) {
  fields("objectButtonWeapon", objectButtonWeapon)("buttonClothes", buttonClothes);
  fields("buttonGun", buttonGun)("buttonHorse", buttonHorse)("buttonSupplies", buttonSupplies);
  fields("buttonBox", buttonBox)("lTypeName", lTypeName)("clothesFront", clothesFront);
  fields("gunFront", gunFront)("horseFront", horseFront)("suppliesFront", suppliesFront);
  fields("boxFront", boxFront)("NormalYpos", NormalYpos)("FocusYpos", FocusYpos);
  fields("NormalColor", NormalColor)("FocusColor", FocusColor);
  fields("ShopItemTemplate", ShopItemTemplate)("uiCenterOnChild", uiCenterOnChild);
  fields("uiGrid", uiGrid)("uiScrollView", uiScrollView)("scrollViewPanel", scrollViewPanel);
  fields("DestroyedParent", DestroyedParent)("CommonModelBack", CommonModelBack);
  fields("ComonPictureBack", ComonPictureBack)("WeaponModelBack", WeaponModelBack);
  fields("SupplyBack", SupplyBack)("WeaponKnife", WeaponKnife)("WeaponGunShort", WeaponGunShort);
  fields("WeaponGunLong", WeaponGunLong);
}

// The one table that ties a tab to its button and its front sprite. Click handlers, highlighting
// and enabling all loop over it, so a new tab is added here.
std::vector<UI_Shop_EquipmentList::TabButton> UI_Shop_EquipmentList::TabButtons() const {
  return {{ShopWindow::Weapon, buttonGun.Get(), gunFront.Get()},
          {ShopWindow::Clothes, buttonClothes.Get(), clothesFront.Get()},
          {ShopWindow::Supplies, buttonSupplies.Get(), suppliesFront.Get()},
          {ShopWindow::Horse, buttonHorse.Get(), horseFront.Get()},
          {ShopWindow::Box, buttonBox.Get(), boxFront.Get()}};
}

// The table is a temporary, so each handler captures its tab by value rather than a reference to
// the entry.
void UI_Shop_EquipmentList::OnCreate() {
  for (const TabButton& tab : TabButtons())
    tab.button->clicked.Connect(*this, [this, which = tab.tab] { TabClicked(which); });
  uiScrollView->dragFinished.Connect(*this, [this] { OnDragFinished(); });
}

void UI_Shop_EquipmentList::TabClicked(ShopWindow tab) {
  // The lesson leads to the weapon tab and on to the free gun: no tab may take the list from it
  // again, for the lesson could not find the gun after that, nor let the player out.
  if (InShopTutorial() && (tab != ShopWindow::Weapon || currentEquipType == ShopWindow::Weapon)) {
    return;
  }
  PlayUiSound(AudioName::ui_button_normal);
  SetEquipmentType(tab, false);
  if (tab == ShopWindow::Weapon && InShopTutorial())
    TellTutorial(FSMMessageType::ClickedButtonWeapon);
}

// The owner is stored first because SetEquipmentType reaches the info panels through uiShop. The
// update is forced, so reopening on the same tab still rebuilds the cards and picks the default
// again.
void UI_Shop_EquipmentList::Show(ShopWindow tab, UI_Shop& owner) {
  uiShop = Ref(owner);
  GetNode().SetActive(true);
  // Pooled cards hang under this node, and keeping it inactive keeps them out of sight.
  DestroyedParent->SetActive(false);
  SetEquipmentType(tab, true);
}

void UI_Shop_EquipmentList::Hide() {
  // With no current tab, a later SetEquipmentType does a full rebuild even without being forced.
  currentEquipType = ShopWindow::Null;
  GetNode().SetActiveWithChildren(false);
}

void UI_Shop_EquipmentList::SetButtonsEnabled(bool enabled) {
  // Also read by CheckTutorialGunReached, which stays idle while the buttons are off.
  buttonEnable = enabled;
  uiScrollView->SetEnabled(enabled);
  for (const TabButton& tab : TabButtons()) tab.button->SetEnabled(enabled);
}

void UI_Shop_EquipmentList::SetEquipmentType(ShopWindow type, bool mustUpdate) {
  // Runs even when the tab is unchanged, so the backdrop and preview are put right while the cards
  // and the selection stay as they were.
  SetModelType(type);
  if (type == currentEquipType && !mustUpdate) return;
  SetEquipButton(type);
  // The cards must be in place before SetDefaultState, which searches them for the equipped item.
  SetEquipList(type);
  SetDefaultState(type);
  currentEquipType = type;
}

void UI_Shop_EquipmentList::SetEquipButton(ShopWindow type) {
  // Indexed by the numeric value of ShopWindow, so the titles must keep the order of that enum.
  // Null has no title and is kept away from the lookup below.
  constexpr std::array<std::string_view, 5> kTitles{"WEAPONS", "CLOTHES", "SUPPLIES", "HORSES",
                                                    "CHESTS"};
  for (const TabButton& tab : TabButtons()) {
    const bool focused = tab.tab == type;
    tab.front->SetColour(focused ? FocusColor : NormalColor);
    Node& node = tab.button->GetNode();
    if (Sprite* plate = node.Get<Sprite>()) plate->SetSprite(focused ? "tab-selected" : "tab");
    const Vec3 at = node.LocalPosition();
    node.SetLocalPosition({at.x, focused ? FocusYpos : NormalYpos, at.z});
  }
  if (type != ShopWindow::Null) lTypeName->SetText(kTitles.at(static_cast<int>(type)));
  // The loadout belongs to the weapons.
  if (Node* loadout = WeaponKnife->GetNode().Parent())
    loadout->SetActiveWithChildren(type == ShopWindow::Weapon);
}

void UI_Shop_EquipmentList::SetModelType(ShopWindow type) {
  // All four backdrops go off first and the chosen tab turns its own back on, since tabs share
  // some of them.
  for (Node* back :
       {CommonModelBack.Get(), ComonPictureBack.Get(), WeaponModelBack.Get(), SupplyBack.Get()})
    back->SetActiveWithChildren(false);
  const auto backs = [](std::initializer_list<Node*> shown) {
    for (Node* back : shown) back->SetActiveWithChildren(true);
  };
  ShopModelType model = ShopModelType::Null;
  // Stays true for supplies and chests, which have no device check. For the other tabs a device
  // can rule out the live model, and then the picture is hidden while the tab works as usual.
  bool allowed = true;
  switch (type) {
    case ShopWindow::Weapon:
      backs({WeaponModelBack.Get()});
      model = ShopModelType::Weapon;
      allowed = DeviceTier::ShouldShowShopWeaponModel();
      break;
    case ShopWindow::Clothes:
      backs({CommonModelBack.Get(), ComonPictureBack.Get()});
      model = ShopModelType::Player;
      allowed = DeviceTier::ShouldShowShopPlayerModel();
      break;
    case ShopWindow::Supplies:
      backs({CommonModelBack.Get(), SupplyBack.Get()});
      model = ShopModelType::Supply;
      break;
    case ShopWindow::Horse:
      backs({CommonModelBack.Get(), ComonPictureBack.Get()});
      model = ShopModelType::Horse;
      allowed = DeviceTier::ShouldShowShopHorseModel();
      break;
    case ShopWindow::Box:
      backs({CommonModelBack.Get(), SupplyBack.Get()});
      model = ShopModelType::Box;
      break;
    case ShopWindow::Null:
      if (UI_Shop_Model* stage = Stage()) stage->SetModelType(ShopModelType::Null);
      return;
  }
  UI_Shop_Model* stage = Stage();
  if (stage) stage->SetModelType(model);
  // A tab can be set before Show has supplied the owner. The backdrops and the stage are then
  // ready, and only the picture is left alone.
  if (!uiShop) return;
  if (allowed && stage) {
    uiShop->uiModelUI->Show(stage->GetModelTexture());
  } else {
    uiShop->uiModelUI->Hide();
  }
}

// --- The cards

void UI_Shop_EquipmentList::SetEquipList(ShopWindow type) {
  uiShop->uiKnifeInfo->Hide();
  uiShop->uiPentagon->Hide();
  // The same entries set both the number of cards and their contents, so the row and its data
  // cannot differ in length.
  const std::vector<CardEntry> entries = EntriesOf(type);
  GenerateItems(static_cast<int>(entries.size()));
  TellCards(type, entries);
  // The old choice must go, because a pooled card may now sell something else. The scroll routine
  // waits a frame before it reads curCenterItem, by which time SetDefaultState has made the new
  // choice.
  curCenterItem = {};
  backFrameIndex = -1;
  // The tutorial's card is forgotten as well, so HideBuyForTutorial has to be called after the
  // cards are built.
  WeaponItem = {};
  UpdateItems(type);
}

// Touches neither uiShop nor currentEquipType, so it can run before Show and does not make the tab
// count as open. When Show follows for the same tab, MakeCards finds the right number of cards and
// creates none.
void UI_Shop_EquipmentList::PrepareTab(ShopWindow type) {
  SetEquipButton(type);
  const std::vector<CardEntry> entries = EntriesOf(type);
  MakeCards(static_cast<int>(entries.size()));
  TellCards(type, entries);
  for (const Ref<UI_Shop_EquipmentItem>& card : equipmentList) card->UpdateSprite();
}

std::vector<UI_Shop_EquipmentList::CardEntry> UI_Shop_EquipmentList::EntriesOf(ShopWindow type) {
  std::vector<CardEntry> entries;
  switch (type) {
    case ShopWindow::Weapon:
      // Guns come first and knives after them. UpdateLoadoutIcons uses a card's place in this
      // order to look up its icon name, so the two must change together.
      for (const int id : GunLoader::GetGunKindIDs())
        entries.push_back({id, static_cast<int>(GunSlot(id))});
      for (const int id : KnifeLoader::GetKnifeKindIDs())
        entries.push_back({id, static_cast<int>(WeaponType::Knife)});
      break;
    case ShopWindow::Clothes:
      // The slot comes from the position in the list: the remainder by three gives 0 head, 1 body,
      // 2 pants. The fifth entry has index 4, and 4 % 3 = 1 makes it a body. Inserting a single
      // row would shift the slot of those after it; rows go in by threes.
      for (const int id : ClothesLoader::GetClothesKindIDs())
        entries.push_back({id, static_cast<int>(std::ssize(entries) % 3)});
      break;
    case ShopWindow::Supplies: {
      // Ammunition and vials take turns.
      const std::vector<int>& bullets = BulletLoader::GetBulletKindIDs();
      const std::vector<int>& bloods = BloodLoader::GetBloodKindIDs();
      // Runs to the end of the longer list. Three kinds of ammunition and two vials come out as
      // bullet, vial, bullet, vial, bullet.
      for (size_t i = 0; i < bullets.size() || i < bloods.size(); ++i) {
        if (i < bullets.size())
          entries.push_back({bullets[i], static_cast<int>(SupplyType::Bullet)});
        if (i < bloods.size()) entries.push_back({bloods[i], static_cast<int>(SupplyType::Blood)});
      }
      break;
    }
    case ShopWindow::Horse:
      for (const int id : HorseLoader::GetHorseKindIDs()) entries.push_back({id, 0});
      break;
    case ShopWindow::Box:
      for (const int id : BoxLoader::GetBoxKindIDs()) entries.push_back({id, 0});
      break;
    case ShopWindow::Null:
      break;
  }
  return entries;
}

// Indexes equipmentList directly, so MakeCards must already have been called with at least this
// many entries. The index passed on is the card's place in the row.
void UI_Shop_EquipmentList::TellCards(ShopWindow type, std::span<const CardEntry> entries) {
  for (int i = 0; i < std::ssize(entries); ++i)
    equipmentList[i]->Show(*this, i, entries[i].id, type, entries[i].subtype);
}

void UI_Shop_EquipmentList::GenerateItems(int count) {
  MakeCards(count);
  uiGrid->Reposition();
  uiScrollView->ResetPosition();
  // The positions are reset now and once more on the next frame, where the chosen card is also
  // known and can be centred.
  StartRoutine(SettleScrollView());
}

void UI_Shop_EquipmentList::MakeCards(int count) {
  // Cards are taken back in the reverse of the order they were parked. Shrinking from 8 to 5 parks
  // indices 7, 6 and 5; growing again returns 5, 6 and 7 to their old places.
  while (std::ssize(equipmentList) < count) {
    Node* card = nullptr;
    if (!destroyedList.empty()) {
      card = &destroyedList.back()->GetNode();
      destroyedList.pop_back();
      card->SetParent(&uiGrid->GetNode(), Keep::LocalPose);
      // Reparenting keeps the local pose, so a reused card would otherwise bring along the place
      // it had in its former row.
      card->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
      card->SetActiveWithChildren(true);
    } else {
      card = &ShopItemTemplate.Instantiate(&uiGrid->GetNode());
    }
    equipmentList.push_back(Ref(card->Require<UI_Shop_EquipmentItem>()));
  }
  while (std::ssize(equipmentList) > count) {
    Node& card = equipmentList.back()->GetNode();
    card.SetActiveWithChildren(false);
    card.SetParent(DestroyedParent.Get(), Keep::LocalPose);
    destroyedList.push_back(equipmentList.back());
    equipmentList.pop_back();
  }
}

Routine UI_Shop_EquipmentList::SettleScrollView() {
  // The selection is made after this routine is started but within the same call, so waiting a
  // frame lets it be read below.
  co_await NextFrame();
  uiScrollView->ResetPosition();
  // Short lists spring back to their start, which OnDragFinished sees to.
  uiScrollView->restrictWithinPanel =
      std::ssize(equipmentList) > kSpringBackCards || equipmentList.empty();
  // Taken straight after the reset, this is the resting place that OnDragFinished springs a short
  // row back to.
  if (!equipmentList.empty()) localPosition = scrollViewPanel->GetNode().LocalPosition();
  // The chosen card comes to the middle, or as near as the ends of the list let it.
  if (curCenterItem && uiCenterOnChild->IsEnabled())
    uiCenterOnChild->CentreOn(curCenterItem->GetNode());
}

void UI_Shop_EquipmentList::OnDragFinished() {
  const auto cards = std::ssize(equipmentList);
  // Must mirror the condition in SettleScrollView: only rows of one to six cards have the built-in
  // restriction off and need this spring.
  if (cards < 1 || cards > kSpringBackCards) return;
  if (uiScrollView->dragEffect != DragEffect::MomentumAndSpring) return;
  scrollViewPanel->SpringTo(Vec2(localPosition), Panel::kUsualSpringStrength);
}

void UI_Shop_EquipmentList::UpdateItems(ShopWindow type) {
  for (const Ref<UI_Shop_EquipmentItem>& card : equipmentList) card->UpdateSprite();
  if (type == ShopWindow::Weapon) UpdateLoadoutIcons();
}

// Repaints the cards without the loadout icons, for when ownership or money changed but the
// equipped weapons did not.
void UI_Shop_EquipmentList::UpdateItemState() {
  for (const Ref<UI_Shop_EquipmentItem>& card : equipmentList) card->UpdateSprite();
}

void UI_Shop_EquipmentList::UpdateLoadoutIcons() {
  const MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  struct Icon {
    Sprite* sprite;
    WeaponType kind;
    int id;
    std::string_view fallback;
  };
  const std::array icons{
      Icon{WeaponGunShort.Get(), WeaponType::Gun_Short, loadout.pistol_ID, "Icon_Pistol"},
      Icon{WeaponGunLong.Get(), WeaponType::Gun_Long, loadout.long_gun_ID, "Icon_Shotgun"},
      Icon{WeaponKnife.Get(), WeaponType::Knife, loadout.knife_ID, "Icon_knige"}};
  // The icons are found through the cards, so this is meaningful only while the weapon tab's cards
  // are in the list. An id with no card gets the fallback picture.
  for (const Icon& icon : icons) {
    const UI_Shop_EquipmentItem* card =
        FindCard(ShopWindow::Weapon, static_cast<int>(icon.kind), icon.id);
    icon.sprite->SetSprite(card ? MyString::UIPlayingWeaponName.at(card->uiIndex)
                                : std::string(icon.fallback));
  }
}

// The id alone is not enough, so the tab and the sort are compared too. Gives null when no card
// matches, which callers treat as nothing equipped.
UI_Shop_EquipmentItem* UI_Shop_EquipmentList::FindCard(ShopWindow tab, int kind, int id) const {
  for (const Ref<UI_Shop_EquipmentItem>& card : equipmentList)
    if (card->Is(tab, kind, id)) return card.Get();
  return nullptr;
}

int UI_Shop_EquipmentList::GetCurItemID() const { return curCenterItem ? curCenterItem->ID : 0; }

// 0 is also the index TellCards gives the first card, so a caller that must tell no selection from
// the first card needs another test.
int UI_Shop_EquipmentList::GetCurItemUIindex() const {
  return curCenterItem ? curCenterItem->uiIndex : 0;
}

// --- Selection

void UI_Shop_EquipmentList::SetDefaultState(ShopWindow type) {
  uiShop->uiClothesInfo->Hide();
  uiShop->uiBoxInfo->Hide();
  uiShop->uiSupply->Hide();
  uiShop->uiHorseInfo->Hide();
  const MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  UI_Shop_EquipmentItem* chosen = nullptr;
  switch (type) {
    case ShopWindow::Weapon:
      chosen = FindCard(type, static_cast<int>(WeaponType::Gun_Short), loadout.pistol_ID);
      break;
    case ShopWindow::Clothes:
      // The order matters: each worn piece gets its frame, and the last one found becomes the
      // choice, so the head wins over the body and the body over the pants.
      for (const auto& [slot, id] : {std::pair{ClothesType::Pants, loadout.pant_ID},
                                     {ClothesType::Body, loadout.body_ID},
                                     {ClothesType::Head, loadout.head_ID}}) {
        if (UI_Shop_EquipmentItem* worn = FindCard(type, static_cast<int>(slot), id)) {
          SetCenteredItem(*worn);
          chosen = worn;
        }
      }
      break;
    case ShopWindow::Supplies: {
      // With a gun in use, the ammunition it fires is chosen. -1 stands for no gun, and the first
      // card is then taken below.
      const int bulletID = loadout.isUsingGun && loadout.gun_kind_ID >= 0
                               ? GunLoader::GetGunOriData(loadout.gun_kind_ID).bullet_ID
                               : -1;
      chosen = FindCard(type, static_cast<int>(SupplyType::Bullet), bulletID);
      break;
    }
    case ShopWindow::Horse:
      chosen = FindCard(type, 0, loadout.horse_ID);
      break;
    default:
      break;
  }
  // Weapons have no such fallback: if the equipped short gun has no card, nothing is selected.
  if (!chosen && !equipmentList.empty() && type != ShopWindow::Weapon)
    chosen = equipmentList[0].Get();
  if (!chosen) return;
  SetCenteredItem(*chosen);
  ShowInPanels(*chosen);
}

void UI_Shop_EquipmentList::SetCenteredItem(UI_Shop_EquipmentItem& item) {
  for (const Ref<UI_Shop_EquipmentItem>& card : equipmentList) {
    // Clothes keep one frame per slot, so choosing a body clears only the other bodies and leaves
    // the head and pants framed. On the other tabs every frame is cleared.
    const bool sameSlot =
        item.shopType != ShopWindow::Clothes || card->clothesType == item.clothesType;
    if (sameSlot) card->EnableBackFrame(false);
  }
  item.EnableBackFrame(true);
  curCenterItem = Ref(item);
  backFrameIndex = item.uiIndex;
}

// The preview and the panel beside it.
void UI_Shop_EquipmentList::ShowInPanels(UI_Shop_EquipmentItem& item) {
  UI_Shop_Model* stage = Stage();
  switch (item.shopType) {
    case ShopWindow::Weapon:
      if (stage) stage->WeaponChangeClicked(item.weaponType, item.ID);
      if (item.weaponType == WeaponType::Knife) {
        uiShop->uiPentagon->Hide();
        uiShop->uiKnifeInfo->Show(item.ID);
      } else {
        uiShop->uiKnifeInfo->Hide();
        uiShop->uiPentagon->Show(item.ID);
      }
      break;
    case ShopWindow::Clothes:
      if (stage) {
        stage->ClothesChangeClicked(item.clothesType, item.ID);
        // Read after the piece was put on the stage, so the panel describes the outfit being tried
        // on, which may include pieces not worn in the loadout.
        uiShop->uiClothesInfo->Show(stage->GetHeadID(), stage->GetBodyID(), stage->GetPantID());
      } else {
        const MyPlayerRealtimeData& worn = MyPlayerLoader::GetMyPlayerRealtimeData();
        uiShop->uiClothesInfo->Show(worn.head_ID, worn.body_ID, worn.pant_ID);
      }
      break;
    case ShopWindow::Supplies:
      if (stage) stage->SupplayChangeClicked(item.supplyType, item.ID);
      uiShop->uiSupply->Show(item.supplyType, item.ID);
      break;
    case ShopWindow::Horse:
      if (stage) stage->HorseChangeClicked(item.ID, false);
      uiShop->uiHorseInfo->Show(item.ID);
      break;
    case ShopWindow::Box:
      if (stage) stage->BoxChangeClicked(item.ID);
      // SetDefaultState hides this panel on a tab change, so the first chest opens it and later
      // ones only update it.
      if (uiShop->uiBoxInfo->GetNode().IsActive()) {
        uiShop->uiBoxInfo->UpdateState(item.ID);
      } else {
        uiShop->uiBoxInfo->Show(item.ID);
      }
      break;
    case ShopWindow::Null:
      break;
  }
}

void UI_Shop_EquipmentList::ButtonItemBackClicked(UI_Shop_EquipmentItem& item) {
  SetCenteredItem(item);
  ShowInPanels(item);
}

void UI_Shop_EquipmentList::ButtonItemEquipClicked(UI_Shop_EquipmentItem& item) {
  SetCenteredItem(item);
  MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  GameCtrl* game = GameCtrl::GetInstance().Get();
  switch (item.shopType) {
    case ShopWindow::Weapon:
      if (item.weaponType == WeaponType::Knife) {
        loadout.knife_ID = item.ID;
        // gun_kind_ID is left as it was, so the last gun is still recorded, and isUsingGun alone
        // says that the knife is in use.
        loadout.isUsingGun = false;
      } else {
        (item.weaponType == WeaponType::Gun_Short ? loadout.pistol_ID : loadout.long_gun_ID) =
            item.ID;
        loadout.isUsingGun = true;
        loadout.gun_kind_ID = item.ID;
      }
      ShowInPanels(item);
      Playing::Forward(&UI_PlayingUI::ShopWeaponChange, item.ID,
                       item.weaponType != WeaponType::Knife);
      break;
    case ShopWindow::Clothes: {
      // The array holds pointers, and the final [0] dereferences the chosen one. The reference
      // therefore binds to the loadout's own field and outlives the temporary array. The order has
      // to match ClothesType.
      int& worn = std::array{&loadout.head_ID, &loadout.body_ID,
                             &loadout.pant_ID}[static_cast<int>(item.clothesType)][0];
      ShowInPanels(item);
      if (worn != item.ID) {
        worn = item.ID;
        if (game) game->ChangeClothes(item.clothesType, item.ID);
      }
      // ShowInPanels has just described the tried-on outfit, so the panel is filled again with
      // what is really worn after the change.
      uiShop->uiClothesInfo->Show(loadout.head_ID, loadout.body_ID, loadout.pant_ID);
      break;
    }
    case ShopWindow::Horse:
      ShowInPanels(item);
      // Compared before the loadout is written; the other way round the ids would always match and
      // the horse in the game would never change.
      if (item.ID != loadout.horse_ID && game) game->ChangeHorse(item.ID);
      loadout.horse_ID = item.ID;
      break;
    default:
      ShowInPanels(item);
      break;
  }
  // All the cards are repainted, since the one equipped before has to lose its mark as well.
  UpdateItems(currentEquipType);
  if (item.shopType == ShopWindow::Weapon && InShopTutorial())
    TellTutorial(FSMMessageType::ClickedButtonEquiped);
}

// --- Buying

bool UI_Shop_EquipmentList::BuyOwnable(UI_Shop_EquipmentItem& item, bool& own, FlurryType event) {
  if (own) return false;
  if (!MoneyEnough(item.priceType, item.priceCost)) {
    SendToStore(item.priceType);
    return false;
  }
  if (item.priceCost > 0) MoneyDeduct(item.priceType, item.priceCost);
  own = true;
  services::Analytics().FlurryTouched(event, 1);
  item.UpdateSprite();
  return true;
}

void UI_Shop_EquipmentList::ButtonItemBuyClicked(UI_Shop_EquipmentItem& item) {
  // Selects the card and fills its panel before the purchase, so a refused sale still leaves the
  // item on show.
  ButtonItemBackClicked(item);
  switch (item.shopType) {
    case ShopWindow::Weapon:
      if (item.weaponType == WeaponType::Knife) {
        BuyOwnable(item, KnifeLoader::GetKnifeRealtimeData(item.ID).own, FlurryType::knife_buy);
      } else {
        BuyOwnable(item, GunLoader::GetGunRealtimeData(item.ID).own, FlurryType::gun_buy);
        // The panel was filled before the sale, so it is filled again with the gun's new state.
        uiShop->uiPentagon->Show(item.ID);
      }
      if (InShopTutorial()) services::Analytics().FlurryTouched(FlurryType::guide_8_buy_shotgun, 1);
      break;
    case ShopWindow::Clothes:
      BuyOwnable(item, ClothesLoader::GetClothesRealtimeData(item.ID).own, FlurryType::clothes_buy);
      break;
    case ShopWindow::Horse:
      BuyOwnable(item, HorseLoader::GetHorseRealtimeData(item.ID).own, FlurryType::horse_buy);
      break;
    case ShopWindow::Supplies:
      if (item.supplyType == SupplyType::Bullet) {
        BuyAmmunition(item);
      } else {
        BuyVial(item);
      }
      break;
    case ShopWindow::Box:
      BuyBox(item);
      break;
    case ShopWindow::Null:
      break;
  }
}

void UI_Shop_EquipmentList::BuyBox(UI_Shop_EquipmentItem& item) {
  // One chest at a time: a second tap while one opens, or while its reward is up, buys nothing.
  if (uiShop->uiBoxOpen->IsOpening() || uiShop->uiBoxGet->IsShowing()) return;
  const BoxOriData& box = BoxLoader::GetBoxOriData(item.ID);
  // What waits in it has to come out before it can be bought again.
  if (BoxLoader::GetBoxRealtimeData().Of(box.boxType).HasLaterReward) return;
  if (!MoneyEnough(item.priceType, item.priceCost)) {
    SendToStore(item.priceType);
  } else {
    if (item.priceCost > 0) MoneyDeduct(item.priceType, item.priceCost);
    DailyMissionLoader::GetDailyMissionRealtimeData().SetOpenBox(box.boxType);
    Playing::Forward(&UI_PlayingUI::CheckButtonMissionScale);
    ++AchievementLoader::GetAchievementRealtimeData().open_chest_num;
    // The reward is taken as the argument is evaluated, before the opening begins, so what the
    // player gets is settled by then.
    uiShop->uiBoxOpen->Show(item.ID, UI_Shop_BoxInfo_Get::TakeReward(item.ID));
    PlayUiSound(AudioName::ui_chestopen);
    services::Analytics().FlurryTouched(FlurryType::chest_buy, 1);
  }
  // Runs after a refusal too, so the panel agrees with the chest's state on either path.
  uiShop->uiBoxInfo->UpdateState(item.ID);
}

void UI_Shop_EquipmentList::BuyVial(UI_Shop_EquipmentItem& item) {
  const bool big = BloodLoader::GetIsBigBlood(item.ID);
  // A reference into the save, so the increment below changes the stored count directly. Each tap
  // sells one vial.
  int& current = big ? GameDataSave::MaxBloodCurNum : GameDataSave::MinBloodCurNum;
  const int maximum = big ? GameDataSave::MaxBloodMaxNum : GameDataSave::MinBloodMaxNum;
  if (current >= maximum) {
    ToastPackageIsFull();
  } else if (!MoneyEnough(item.priceType, item.priceCost)) {
    SendToStore(item.priceType);
  } else {
    MoneyDeduct(item.priceType, item.priceCost);
    ++current;
    services::Analytics().FlurryTouched(FlurryType::blood_buy, 1);
  }
  Playing::Forward(&UI_PlayingUI::CheckBloodHints);
  uiShop->uiSupply->UpdateState();
}

void UI_Shop_EquipmentList::BuyAmmunition(UI_Shop_EquipmentItem& item) {
  // Set on the first attempt, whether or not anything is sold.
  GameDataSave::HasShownBuyBulletTutorial = true;
  const BulletOriData& row = BulletLoader::GetBulletOriData(item.ID);
  int* current = nullptr;
  int maximum = 0;
  switch (static_cast<BulletType>(row.bullet_type)) {
    case BulletType::Pistol:
      current = &GameDataSave::PistolBullet, maximum = GameDataSave::PistolBulletMax;
      break;
    case BulletType::Shotgun:
      current = &GameDataSave::ShotgunBullet, maximum = GameDataSave::ShotgunBulletMax;
      break;
    case BulletType::Rilfe:
      current = &GameDataSave::RilfeBullet, maximum = GameDataSave::RilfeBulletMax;
      break;
    default:
      break;
  }
  // Stays null for a bullet type without a counter here; nothing is sold then, but the displays
  // below are still refreshed.
  if (current) {
    const AmmunitionSale sale = SellAmmunition(*current, maximum, row.sell_num, row.price_gold);
    if (maximum - *current < 1) {
      ToastPackageIsFull();
    } else if (GameDataSave::Gold < sale.cost) {
      SendToStore(item.priceType);
    } else if (sale.rounds > 0) {
      // Always gold, whatever the card shows.
      MoneyDeduct(PriceType::Gold, sale.cost);
      *current = std::min(*current + sale.rounds, maximum);
      services::Analytics().FlurryTouched(FlurryType::ammo_buy, 1);
    }
  }
  if (GameCtrl::GetInstance()) Armoury::BuyedBullets();
  Overlay().uiBackMoneyBlood->UpdateMoney();
  Playing::Forward(&UI_PlayingUI::CheckShootAndReloadButton);
  uiShop->uiSupply->UpdateState();
}

void UI_Shop_EquipmentList::ButtonItemOpenClicked(UI_Shop_EquipmentItem& item) {
  ButtonItemBackClicked(item);
  // The same guard as in BuyBox: the card is still selected, but no second reward window comes up
  // over the first.
  if (uiShop->uiBoxOpen->IsOpening() || uiShop->uiBoxGet->IsShowing()) return;
  uiShop->uiBoxGet->Show(item.ID);
}

// --- The first-launch lesson

void UI_Shop_EquipmentList::HideBuyForTutorial() {
  for (const Ref<UI_Shop_EquipmentItem>& card : equipmentList) {
    const bool isGift =
        card->Is(ShopWindow::Weapon, static_cast<int>(WeaponType::Gun_Long), kTutorialGunID);
    card->buttonBuy->GetNode().SetActiveWithChildren(isGift);
    if (!isGift) continue;
    // Turns on the whole price block, so the coin, the gem and the number have to be switched off
    // after it, leaving only the free label.
    card->objectMoney->SetActiveWithChildren(true);
    card->spriteGem->GetNode().SetActive(false);
    card->spriteGold->GetNode().SetActive(false);
    card->labelMoney->GetNode().SetActive(false);
    card->labelFree->GetNode().SetActive(true);
    // Gives CheckTutorialGunReached the card to watch for; without it that check does nothing.
    WeaponItem = card;
  }
}

void UI_Shop_EquipmentList::SetCentring(bool on) { uiCenterOnChild->SetEnabled(on); }

void UI_Shop_EquipmentList::OnUpdate() { CheckTutorialGunReached(); }

void UI_Shop_EquipmentList::CheckTutorialGunReached() {
  if (!buttonEnable || !InShopTutorial() || !WeaponItem || !uiScrollView->IsEnabled()) return;
  // Dividing by the grid's scale puts the offset in the same units as the card's local position.
  // An offset of 900 at scale 0.75 is 1200; a card at 1300 is 100 away, within the reach of 150,
  // so it is caught.
  const float scrolled = scrollViewPanel->ClipOffset().x / uiGrid->GetNode().LocalScale().x;
  if (std::abs(scrolled - WeaponItem->GetNode().LocalPosition().x) > kTutorialReach) return;
  uiCenterOnChild->CentreOn(WeaponItem->GetNode());
  // Holds the row on the gun, and also stops this per-frame check from firing again, since it
  // returns early while the scroll view is disabled.
  uiScrollView->SetEnabled(false);
  if (GameCtrl::GetInstance()) TellTutorial(FSMMessageType::WeaponlistKnifeReached);
}

}  // namespace dw
