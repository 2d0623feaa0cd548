/*
 * Runs one row of the backpack: which buttons it offers for its goods, and what they do. The
 * controller's Show ties the row to itself and to a kind of goods. The click handlers are
 * connected once, in OnCreate, and read both at the time of the click, so a row can be refilled
 * with other goods without new connections. Changes to the goods end in a refill of the whole tab
 * through the controller.
 */
#include "game/core/play_state.h"
#include "game/data/goods.h"
#include "game/data/loadout.h"
#include "game/data/mission_objectives.h"
#include "game/data/save/game_data_save.h"
#include "game/hud/backpack/supplies.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/playing/errands.h"
#include "game/overlay/ui_common.h"
#include "game/services/hud.h"
#include "game/services/missions.h"

namespace dw {
namespace {

bool IsPlayerHurt() {
  const MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  return player.current_blood < player.max_blood;
}

}  // namespace

void UI_Map_BackPackItem::Describe(Fields& fields) {
  fields("buttonSell", buttonSell)("buttonExpand", buttonExpand)("buttonUse", buttonUse);
  fields("buttonAnimalSkin", buttonAnimalSkin)("objectButtonUse", objectButtonUse);
  fields("spritItem", spritItem)("labelName", labelName);
  fields("labelCurNum", labelCurNum)("labelMaxNum", labelMaxNum);
}

void UI_Map_BackPackItem::OnCreate() {
  const auto onClick = [this](Button& button, std::function<void()> action) {
    button.clicked.Connect(*this, [action] {
      PlayUiSound(AudioName::ui_button_normal);
      action();
    });
  };
  onClick(*buttonSell, [this] { uiBackPack->uiPackSell->Show(dropGoodType); });
  onClick(*buttonExpand, [this] { uiBackPack->uiPackExpand->Show(dropGoodType); });
  onClick(*buttonUse, [this] { UseClicked(); });
  // The icon is connected on its own, without the click sound that the other three buttons share.
  buttonAnimalSkin->clicked.Connect(
      *this, [this] { uiBackPack->uiMap->uiMapCtrl->ShowAnimalSkinPos(MapTypeOf(dropGoodType)); });
}

void UI_Map_BackPackItem::Show(UI_Map_BackPackCtrl& ctrl, DropGoodsType kind) {
  uiBackPack = &ctrl;
  UpdateState(kind);
}

// Vials can be used only while the player is hurt, and ammunition not at all from here. Skins and
// gun parts can be used whenever some are carried, and whisky can only be sold. Vials and
// ammunition have no Sell button, but they alone can show Expand and a maximum.
void UI_Map_BackPackItem::UpdateState(DropGoodsType kind) {
  dropGoodType = kind;
  const Supply* supply = Supply::Of(kind);
  const bool isCarried = GoodsLoader::GetDropGoodNumber(kind) > 0;
  const bool isOfUse = supply ? supply->IsVial() && IsPlayerHurt() : kind != DropGoodsType::WHISKY;
  objectButtonUse->SetActiveWithChildren(isCarried && isOfUse);
  buttonSell->GetNode().SetActiveWithChildren(isCarried && !supply);
  buttonExpand->GetNode().SetActiveWithChildren(supply && supply->CanExpand());

  spritItem->SetSprite(MyString::GetDropItemUIName(kind));
  labelName->SetText(NameOfGoods(kind));
  labelCurNum->SetText(CountText(kind));
  labelMaxNum->GetNode().SetActiveWithChildren(supply != nullptr);
  if (supply) labelMaxNum->SetText(fmt::format("MAX:{}", supply->capacity));
}

// Use means something else for each group: a vial is drunk, a skin turns to the supply whose
// expansion it points at, and a gun part leaves for the weapon shop. WolfSkin, for one, leads to
// PistolAmmo on the Bullet tab.
void UI_Map_BackPackItem::UseClicked() {
  using enum DropGoodsType;
  switch (dropGoodType) {
    case BloodVial:
    case BigBloodVial:
      return UseBloodClicked();
    case FoxSkin:
      return uiBackPack->PointAtExpansion(BloodVial);
    case DeerSkin:
      return uiBackPack->PointAtExpansion(BigBloodVial);
    case WolfSkin:
      return uiBackPack->PointAtExpansion(PistolAmmo);
    case BearSkin:
      return uiBackPack->PointAtExpansion(ShotgunAmmo);
    case CheetahSkin:
      return uiBackPack->PointAtExpansion(RifleAmmo);
    case GunPart1:
    case GunPart2:
    case GunPart3:
    case GunPart4:
      return uiBackPack->uiMap->LeaveForShop(ShopWindow::Weapon);
    default:
      return;
  }
}

void UI_Map_BackPackItem::UseBloodClicked() {
  // The tutorial hears of the click before the count is looked at, so the message goes out even
  // when there is no vial left.
  if (!GameDataSave::TutorialMapFinshed) TellTutorial(FSMMessageType::ClickedMapUseBlood);
  if (const int vials = GoodsLoader::GetDropGoodNumber(dropGoodType); vials > 0) {
    const BloodOriData& vial =
        BloodLoader::GetBloodOriData(dropGoodType == DropGoodsType::BigBloodVial);
    MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
    // Blood stops at the maximum: with 80 of 100 and a vial that restores 50, the player ends at
    // 100 and the rest is lost.
    player.current_blood = std::min(player.max_blood, player.current_blood + vial.recover_blood);
    GoodsLoader::SetDropGoodNumber(dropGoodType, vials - 1);
    if (PlayState::GetInstance()) services::Missions().SpecialData().SetUsedBlood(true);
  }
  Overlay().uiBackMoneyBlood->UpdateBlood();
  services::Hud().CheckBloodHints();
  // The whole tab is refilled, not just this row, because a player back at full blood must lose
  // the Use button on the other vial's row as well.
  uiBackPack->UpdateState(uiBackPack->GetCurPackWindow());
}

}  // namespace dw
