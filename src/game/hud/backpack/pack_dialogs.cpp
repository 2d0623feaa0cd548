/*
 * Carries out the two deals of the backpack: selling goods, and spending materials on a larger
 * capacity. PackDialog::Show stores the kind of goods and calls the virtual UpdateState, where
 * each dialog adds its own figures to the shared name, icon and count. Those figures, the price or
 * the next expansion, are kept in fields that the click handlers then act on. A deal changes the
 * stored counts first and then calls Refill, which brings the rows and the dialog up to date.
 */
#include "game/hud/backpack/pack_dialogs.h"

#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/hud/backpack/supplies.h"
#include "game/hud/map/ui_map.h"
#include "game/overlay/ui_common.h"

namespace dw {
namespace {

constexpr Colour kEnough = HexColour(0x6BE04A), kTooFew = HexColour(0xFF6A50);

}  // namespace

void PackDialog::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiMapPack", uiMapPack)("buttonBack", buttonBack)("spriteItem", spriteItem);
  fields("labelItemName", labelItemName)("labelCurOwned", labelCurOwned);
}

void PackDialog::BindButtons() {
  OnBack(*buttonBack, [this] { Hide(false); });
}

// The kind is stored before UpdateState reads it. A dialog that is already open is not opened
// again, only filled for the new goods.
void PackDialog::Show(DropGoodsType kind) {
  goodType = kind;
  if (!IsOpen()) UI_Window::Show({});
  UpdateState();
}

// With `enforce` the node is switched off even if the dialog was not open, so the call is also
// good for putting a closed dialog out of sight.
void PackDialog::Hide(bool enforce) {
  if (IsOpen()) UI_Window::Hide({});
  if (enforce) GetNode().SetActiveWithChildren(false);
}

void PackDialog::UpdateState() {
  labelItemName->SetText(NameOfGoods(goodType));
  labelCurOwned->SetText(CountText(goodType));
  spriteItem->SetSprite(MyString::GetDropItemUIName(goodType));
}

// UpdateState is virtual, so this runs the derived dialog's version. For the sell dialog that also
// sets the chosen number back to 1.
void PackDialog::Refill() {
  uiMapPack->UpdateState(uiMapPack->GetCurPackWindow());
  UpdateState();
}

void UI_Map_PackSell::Describe(Fields& fields) {
  PackDialog::Describe(fields);
  fields("buttonSell", buttonSell)("buttonSub", buttonSub)("buttonAdd", buttonAdd);
  fields("labelSellNum", labelSellNum)("MoneyGetObject", MoneyGetObject)("payout", payout);
}

void UI_Map_PackSell::BindButtons() {
  PackDialog::BindButtons();
  OnClick(*buttonSub, [this] { SetSellNum(curSellNum - 1); });
  OnClick(*buttonAdd, [this] { SetSellNum(curSellNum + 1); });
  OnClick(
      *buttonSell, [this] { ClickedSell(); }, std::nullopt);
}

// Goods with a gold price are sold for gold, even if their row has a gem price too; the gem price
// counts only when sell_gold is not above zero. Goods without a row throw, as there is nothing to
// price them by.
void UI_Map_PackSell::UpdateState() {
  PackDialog::UpdateState();
  const GoodsOriData* row = GoodsLoader::GetGoodsOriData(goodType);
  if (!row) throw Error("no goods row prices {}", EnumName(goodType));
  priceType = row->sell_gold > 0 ? PriceType::Gold : PriceType::Gem;
  priceCost = priceType == PriceType::Gold ? row->sell_gold : row->sell_gem;
  SetSellNum(1);
}

// Add and Sub simply ask for one more or one less, and the clamp settles it: with 3 carried,
// asking for 4 gives 3. With none carried even the opening request for 1 becomes 0, which hides
// the Sell button and the payout.
void UI_Map_PackSell::SetSellNum(int number) {
  curSellNum = Clamp(number, 0, GoodsLoader::GetDropGoodNumber(goodType));
  labelSellNum->SetText(std::to_string(curSellNum));
  buttonSell->GetNode().SetActiveWithChildren(curSellNum > 0);
  MoneyGetObject->SetActiveWithChildren(curSellNum > 0);
  payout->Set(priceType, priceCost * curSellNum);
}

// The payment has to come before Refill, which resets curSellNum. Selling 2 of 5 at 30 gold each
// leaves 3, pays 60, and then shows 1 as the next choice.
void UI_Map_PackSell::ClickedSell() {
  GoodsLoader::SetDropGoodNumber(goodType, GoodsLoader::GetDropGoodNumber(goodType) - curSellNum);
  if (priceType == PriceType::Gold) {
    PlayUiSound(AudioName::get_golds);
    GameDataSave::AddGold(priceCost * curSellNum);
  } else {
    PlayUiSound(AudioName::get_diamonds);
    GameDataSave::AddGem(priceCost * curSellNum);
  }
  Overlay().uiBackMoneyBlood->UpdateMoney();
  Refill();
  // Once all are sold there is nothing left to choose, and the row behind has lost its Sell.
  if (GoodsLoader::GetDropGoodNumber(goodType) == 0) Hide(false);
}

void UI_Map_PackExpand::Describe(Fields& fields) {
  PackDialog::Describe(fields);
  fields("buttonExpand", buttonExpand)("buttonNeedGood", buttonNeedGood);
  fields("spriteNeedPart", spriteNeedPart)("lNeedGoodName", lNeedGoodName);
  fields("labelNeedNum", labelNeedNum)("labelHaveNum", labelHaveNum);
  fields("labelCapacityBefore", labelCapacityBefore)("labelCapacityAfter", labelCapacityAfter);
  fields("labelUpgradeDescribe", labelUpgradeDescribe);
}

void UI_Map_PackExpand::BindButtons() {
  PackDialog::BindButtons();
  OnClick(*buttonExpand, [this] { ClickedExpand(); });
  OnClick(
      *buttonNeedGood, [this] { ShowWhereMaterialIs(); }, std::nullopt);
}

void UI_Map_PackExpand::UpdateState() {
  const Supply* supply = Supply::Of(goodType);
  if (!supply) return;
  PackDialog::UpdateState();
  // Kept in a field so that ClickedExpand charges and grants just what the labels show.
  nextExpand = supply->NextExpansion();
  labelUpgradeDescribe->SetText(
      fmt::format("Expand the capactiy to bring more {}.", supply->title));
  labelCapacityBefore->SetText(std::to_string(supply->capacity));
  labelCapacityAfter->SetText(std::to_string(nextExpand.expandNum));

  const int carried = GoodsLoader::GetDropGoodNumber(nextExpand.needDropGoodType);
  spriteNeedPart->SetSprite(MyString::GetDropItemUIName(nextExpand.needDropGoodType));
  lNeedGoodName->SetText(NameOfGoods(nextExpand.needDropGoodType));
  labelNeedNum->SetText(std::to_string(nextExpand.needDropGoodNum));
  labelHaveNum->SetText(std::to_string(carried));
  labelHaveNum->SetColour(carried >= nextExpand.needDropGoodNum ? kEnough : kTooFew);
}

// Nothing changes unless the materials suffice. With 5 carried and 3 needed, 2 are left and the
// deal goes through; with 2 carried the result is -1 and only the hint appears. Having exactly
// enough is accepted, in line with the colour of labelHaveNum.
void UI_Map_PackExpand::ClickedExpand() {
  const Supply* supply = Supply::Of(goodType);
  if (!supply) return;
  const int left =
      GoodsLoader::GetDropGoodNumber(nextExpand.needDropGoodType) - nextExpand.needDropGoodNum;
  if (left < 0) return Overlay().uiWordHints->PlayDisappearAni("You do not have enough materials!");
  GoodsLoader::SetDropGoodNumber(nextExpand.needDropGoodType, left);
  AndroidInteract::FlurryTouched(supply->expansionEvent, 1);
  // The entry is const, but capacity is a reference, so this writes straight into the save data.
  supply->capacity = nextExpand.expandNum;
  Refill();
}

// The range test leans on the order of DropGoodsType. A material outside it leaves the dialog
// open; otherwise the dialog closes first, so that it does not cover the map's hint.
void UI_Map_PackExpand::ShowWhereMaterialIs() {
  const DropGoodsType material = nextExpand.needDropGoodType;
  const bool isSkinOrPart =
      material >= DropGoodsType::DeerSkin && material <= DropGoodsType::GunPart4;
  if (!isSkinOrPart) return;
  Hide(false);
  uiMapPack->uiMap->uiMapCtrl->ShowAnimalSkinPos(MapTypeOf(material));
}

}  // namespace dw
