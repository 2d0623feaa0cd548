/*
 * Shows the currency packs and passes the chosen one to billing. Show ties each row to the window
 * and its position, SetPriceType fills the rows for one currency, and a click comes back through
 * BuyClicked. isShowing pairs the work of Show and Hide, so the advertisement block and the raised
 * counters are set once and released once.
 */
#include "game/shop/store_window.h"

#include "engine/ui/panel.h"
#include "game/data/texts/my_string.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/shop/billing.h"

namespace dw {

using enum UI_Manage_Message;

void UI_Store_Item::Describe(Fields& fields) {
  fields("buttonBuy", buttonBuy)("spriteMoney", spriteMoney)("labelMoney", labelMoney);
  fields("labelCoin", labelCoin).Optional("spriteAdFree", spriteAdFree);
}

void UI_Store_Item::OnCreate() {
  buttonBuy->clicked.Connect(*this, [this] {
    // The row learns its store in UI_Store::Show; a click before that sells nothing.
    if (uiStore) uiStore->BuyClicked(index);
  });
}

void UI_Store_Item::UpdateSprite(PriceType window, int index) {
  // One index reads all three lists, so they must run in step: entry 2 of the pictures, prices and
  // amounts is one pack.
  const auto fill = [&](const auto& sprites, const auto& prices, const auto& amounts) {
    spriteMoney->SetSprite(sprites[index]);
    labelMoney->SetText(fmt::format("${}", prices[index]));
    labelCoin->SetText(std::to_string(amounts[index]));
  };
  if (window == PriceType::Gold) {
    fill(MyString::StoreGoldListName, MyString::StoreGoldCost, MyString::StoreGoldGet);
  } else if (window == PriceType::Gem) {
    fill(MyString::StoreGemListName, MyString::StoreGemCost, MyString::StoreGemGet);
  }
}

void UI_Store::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("storeItems", storeItems)("buttonBack", buttonBack)("labelName", labelName);
}

void UI_Store::BindButtons() {
  OnBack(*buttonBack, [] { UI_Manage::Send(UMM_Store_Hide); });
}

void UI_Store::Show(const std::any& parameter) {
  const auto& param = RequireParameter<StoreParam>(parameter);
  whichCallStore = param.whichCall;
  // A "+" of the top bar while it shows only turns the list: a second freeze and back-key
  // listener would outlive the one Hide.
  if (std::exchange(isShowing, true)) return SetPriceType(param.window);
  // Someone who leaves the game to pay comes back to the store, not to an advertisement.
  services::Ads().SetUIInterstitialBlocked("UI_Store", true);
  UI_Window::Show(parameter);
  // Comes before SetPriceType, which fills each row by its index.
  for (int i = 0; i < std::ssize(storeItems); ++i) {
    storeItems[i]->uiStore = *this;
    storeItems[i]->index = i;
  }
  SetPriceType(param.window);
  LiftCounters(true);
}

void UI_Store::Hide(const std::any& parameter) {
  // A Hide without a Show stops here and leaves the block and the counters alone.
  if (!std::exchange(isShowing, false)) return;
  services::Ads().SetUIInterstitialBlocked("UI_Store", false);
  LiftCounters(false);
  UI_Window::Hide(parameter);
}

void UI_Store::SetPriceType(PriceType window) {
  // The type starts as Null, so the first gold or gem list is always filled. It outlives Hide, so
  // reopening on the same currency keeps the rows as they are.
  if (window == currentPriceType) return;
  SetStoreList(window);
  labelName->SetText(window == PriceType::Gold ? "GOLDS" : "DIAMONDS");
  currentPriceType = window;
}

void UI_Store::SetStoreList(PriceType window) {
  for (const Ref<UI_Store_Item>& item : storeItems) item->UpdateSprite(window, item->index);
}

void UI_Store::BuyClicked(int index) {
  // Billing numbers the gem packs after the gold ones: row 2 is pack 2 for gold and 2 +
  // kPacksPerCurrency for gems.
  BillingManager::callBilling(
      currentPriceType == PriceType::Gem ? index + BillingManager::kPacksPerCurrency : index);
  PlayUiSound(AudioName::ui_button_normal);
}

void UI_Store::LiftCounters(bool lifted) {
  // Lets Hide finish when the manager has already gone.
  if (!UI_Manage::GetInstance()) return;
  // One above the store's own panel: a store at depth 30 puts the counters at 31.
  const int depth = GetNode().Require<Panel>().Depth() + 1;
  UI_Common_BackMoneyBlood& topBar = *Overlay().uiBackMoneyBlood;
  for (Node* counter : {topBar.GoldObject.Get(), topBar.GemObject.Get()}) {
    Destroy(counter->Get<Panel>());
    if (lifted) counter->Add<Panel>().SetDepth(depth);
  }
}

}  // namespace dw
