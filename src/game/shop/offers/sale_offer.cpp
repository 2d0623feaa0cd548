/*
 * Shows the limited offers as pages, sells the centred one and delivers it when its receipt
 * arrives. Opening the window rebuilds the pages from the offer table, and a timed update then
 * follows whichever page is centred, setting the price, the countdown and the buttons. The current
 * offer ID links that update to Buy, which just asks the host for a purchase. The goods come later
 * through the delivery function, which finds the offer from the product ID and refreshes the
 * window. The time left is worked out afresh from the clock at each refresh.
 */
#include "game/shop/offers/sale_offer.h"

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "engine/shell/messages.h"
#include "game/core/mathf_vec.h"
#include "game/data/limited_offers.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/menus/main_menu.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/analytics.h"
#include "platform/host/host.h"
#include "platform/host/products.h"

namespace dw {
namespace {

// Ten refreshes a second keep the countdown and the arrows close to what is on screen without
// redoing the work every frame.
constexpr float kRefreshSeconds = 0.1f;
constexpr float kRefundNoticeSeconds = 4;
// The store lists the offers after its twelve packs of gold and gems.
constexpr int kFirstOfferProduct = 12;
constexpr std::string_view kNoTimeLeft = "00:00:00";

// The time left is start plus duration minus now, in seconds: a start of 1000 with 3600 to run
// leaves 600 at 4000.
bool IsOnSale(int offerID) {
  const LimitedOfferRealtimeData& offer = LimitedOfferLoader::GetLimitedOfferRealtimeData(offerID);
  const int64_t left = offer.StartTime +
                       LimitedOfferLoader::GetLimitedOfferOriDataID(offerID).time -
                       MathfVec::GetNativeSeconds();
  return !offer.Buyed && left >= 0;
}

// The offers on sale, in table order; when none is, the first that has not been bought.
std::vector<int> OffersToShow() {
  const std::vector<int>& ids = LimitedOfferLoader::GetLimitedOfferKindIDs();
  std::vector<int> shown;
  std::ranges::copy_if(ids, std::back_inserter(shown), IsOnSale);
  if (!shown.empty()) return shown;
  // Reached when nothing is on sale. The offer found here has run out of time, so its page comes
  // up without Buy. The list is empty only when every offer has been bought.
  const auto unbought = std::ranges::find_if(
      ids, [](int ID) { return !LimitedOfferLoader::GetLimitedOfferRealtimeData(ID).Buyed; });
  if (unbought != ids.end()) shown.push_back(*unbought);
  return shown;
}

}  // namespace

std::string FormatTimeLeft(int64_t seconds) {
  // Hours are not wrapped into days: 360000 seconds gives "100:00:00".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// --- A page

void UI_SaleOffer_Item::Describe(Fields& fields) { fields("spritFront", spritFront); }

void UI_SaleOffer_Item::Show(int offerID) {
  ID = offerID;
  // Other IDs are still stored, but the page keeps the picture it had.
  if (offerID >= 0 && offerID <= 2) spritFront->SetSprite(std::to_string(offerID + 1));
}

// --- The window

void UI_SaleOffer::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonBack", buttonBack)("buttonBuy", buttonBuy)("buttonLeft", buttonLeft);
  fields("buttonRight", buttonRight)("labelCost", labelCost)("labelTimeLeft", labelTimeLeft);
  fields("saleOfferItemTemplate", saleOfferItemTemplate);
  fields("uiCenterOnChild", uiCenterOnChild)("uiGrid", uiGrid)("uiScrollView", uiScrollView);
  fields("scrollViewPanel", scrollViewPanel)("objectForTutorial", objectForTutorial);
}

void UI_SaleOffer::BindButtons() {
  // Closing goes through the window manager as a message and does not call Hide directly.
  OnBack(*buttonBack, [] { UI_Manage::Send(UI_Manage_Message::UMM_SaleOffer_Hide); });
  OnClick(
      *buttonBuy, [this] { BuyClicked(); }, std::nullopt);
  OnClick(*buttonLeft, [this] { TurnPage(-1); });
  OnClick(*buttonRight, [this] { TurnPage(1); });
}

void UI_SaleOffer::Show(const std::any& parameter) {
  // Hide lifts this block under the same name, so the two strings must stay equal.
  services::Ads().SetUIInterstitialBlocked("UI_SaleOffer", true);
  UI_Window::Show(parameter);
  CreatItem();
  // Must follow CreatItem, because it counts the pages.
  CheckTutorial();
  m_tTimeRegulator.ResetPeriodTime(kRefreshSeconds);
}

void UI_SaleOffer::Hide(const std::any& parameter) {
  services::Ads().SetUIInterstitialBlocked("UI_SaleOffer", false);
  UI_Window::Hide(parameter);
  // Set on leaving, not on opening, so that the whole first visit counts as the first for the
  // tutorial and for the choice of page.
  GameDataSave::HasClickedSaleOffer = true;
  WindowCreator<UI_MainMenu>::Forward(&UI_MainMenu::CheckSaleOffer);
}

void UI_SaleOffer::AnimationOutFinished() {
  // The timer is stopped here and not in Hide, so the page is not frozen while the window animates
  // out.
  m_tTimeRegulator.DisableRegulator();
  UI_Window::AnimationOutFinished();
}

void UI_SaleOffer::CreatItem() {
  // Pages are rebuilt at every Show, because offers may have been bought or have expired since the
  // last one.
  for (const Ref<UI_SaleOffer_Item>& page : saleOfferList)
    if (page) Destroy(&page->GetNode());
  saleOfferList.clear();
  const std::vector<int> offers = OffersToShow();
  if (offers.empty()) {
    buttonBuy->GetNode().SetActiveWithChildren(false);
    buttonLeft->GetNode().SetActiveWithChildren(false);
    buttonRight->GetNode().SetActiveWithChildren(false);
    labelCost->SetText("");
    labelTimeLeft->SetText(kNoTimeLeft);
  } else {
    for (int ID : offers) {
      Node& page = saleOfferItemTemplate.Instantiate(&uiGrid->GetNode());
      // Clears whatever placement the template carries; the grid lays the pages out below.
      page.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
      page.SetActiveWithChildren(true);
      UI_SaleOffer_Item& item = page.Require<UI_SaleOffer_Item>();
      item.Show(ID);
      saleOfferList.push_back(Ref(item));
    }
    // Puts up the first offer at once, before any page is centred and the timed update can take
    // over.
    UpdateState(offers.front());
  }
  // The grid goes first, so that the scroll view is reset with the new pages in place.
  uiGrid->Reposition();
  uiScrollView->ResetPosition();
  // With no page there is nothing to centre.
  if (!saleOfferList.empty()) StartRoutine(CentreFirstPage());
}

Routine UI_SaleOffer::CentreFirstPage() {
  co_await NextFrame();
  // Checked again because the list may have changed during the frame that was waited.
  if (saleOfferList.empty()) co_return;
  // A returning player lands on a random page. The first visit begins at the start, where the
  // tutorial can lead on to the next pages.
  if (GameDataSave::HasClickedSaleOffer) {
    uiCenterOnChild->CentreOn(Random::Shared().OneOf(saleOfferList)->GetNode());
  } else {
    uiScrollView->ResetPosition();
    uiCenterOnChild->Recentre();
  }
}

void UI_SaleOffer::CheckTutorial() {
  objectForTutorial->SetActiveWithChildren(false);
  if (!GameDataSave::HasClickedSaleOffer && saleOfferList.size() >= 2)
    objectForTutorial->SetActiveWithChildren(true);
}

void UI_SaleOffer::UpdateState(int offerID) {
  // Covers the ID of -1 that stands before any offer has been current.
  if (!LimitedOfferLoader::GetLimitedOfferRealtimeData().Has(offerID)) return;
  const LimitedOfferRealtimeData& offer = LimitedOfferLoader::GetLimitedOfferRealtimeData(offerID);
  const LimitedOfferOriData& row = LimitedOfferLoader::GetLimitedOfferOriDataID(offerID);
  // Every page shown puts its own price up, so that turning back never leaves another's.
  labelCost->SetText(fmt::format("${:.2f}", row.price));
  if (offer.Buyed) {
    buttonBuy->GetNode().SetActiveWithChildren(false);
    labelTimeLeft->SetText(kNoTimeLeft);
    curID = offerID;
    return;
  }
  const int64_t left = offer.StartTime + row.time - MathfVec::GetNativeSeconds();
  if (left <= 0) {
    // Its time is up: it can no longer be bought, and Buy must not reach another offer.
    buttonBuy->GetNode().SetActiveWithChildren(false);
    labelTimeLeft->SetText(kNoTimeLeft);
    return;
  }
  buttonBuy->GetNode().SetActiveWithChildren(true);
  labelTimeLeft->SetText(FormatTimeLeft(left));
  curID = offerID;
}

void UI_SaleOffer::UpdateState() {
  // A closed window needs no refresh, since Show builds it anew.
  if (GetNode().IsActive()) UpdateState(curID);
}

// Finds the centred page by comparing node addresses. The result is an index into saleOfferList,
// or -1 when nothing is centred or the centred node is not one of the pages.
int UI_SaleOffer::CentredIndex() const {
  const Node* centred = uiCenterOnChild->Centred();
  if (!centred) return -1;
  for (size_t i = 0; i < saleOfferList.size(); ++i)
    if (saleOfferList[i] && &saleOfferList[i]->GetNode() == centred) return static_cast<int>(i);
  return -1;
}

void UI_SaleOffer::OnUpdate() {
  if (!m_tTimeRegulator.IsTimeEnd()) return;
  // Restarted before the page is looked up, so that a tick with nothing centred also waits a full
  // period.
  m_tTimeRegulator.ReEnableRegulator();
  const int index = CentredIndex();
  if (index < 0) return;
  UpdateState(saleOfferList[index]->GetID());
  // A single page is both first and last, which hides both arrows.
  const bool first = index == 0;
  const bool last = index == std::ssize(saleOfferList) - 1;
  buttonLeft->GetNode().SetActiveWithChildren(!first);
  buttonRight->GetNode().SetActiveWithChildren(!last);
  // Reaching the last page ends the paging hint, as there is nowhere further to turn.
  if (last) objectForTutorial->SetActiveWithChildren(false);
}

void UI_SaleOffer::BuyClicked() {
  if (curID < 0) return;
  services::Analytics().FlurryTouched(FlurryType::LTO_buy, curID);
  PlayUiSound(AudioName::ui_button_normal);
  // Only starts the purchase; DeliverSaleOffer hands over the goods. Offer 1 is product 13.
  // Without a host nothing is bought.
  if (Host* host = Host::Current()) host->purchase(curID + kFirstOfferProduct);
  UpdateState(curID);
}

void UI_SaleOffer::TurnPage(int direction) {
  const int index = CentredIndex();
  if (index < 0) return;
  const int next = index + direction;
  // Paging does not wrap round. The test is needed although the arrows hide at the ends, because
  // they are updated by the timer and can lag behind a quick tap.
  if (next < 0 || next >= std::ssize(saleOfferList)) return;
  uiCenterOnChild->CentreOn(saleOfferList[next]->GetNode());
}

// --- Delivery

bool DeliverSaleOffer(std::string_view productId) {
  // Reverses the sum made in BuyClicked: each offer's place in the product list is worked out and
  // its ID compared with the receipt's.
  for (int ID : LimitedOfferLoader::GetLimitedOfferKindIDs()) {
    const size_t product = static_cast<size_t>(ID + kFirstOfferProduct);
    // The range is tested before the list is indexed, so an offer without a product is passed
    // over.
    if (product >= kProducts.size() || kProducts[product].id != productId) continue;
    if (LimitedOfferLoader::BuyedItem(ID))
      Overlay().uiWordHints->PlayDisappearAni(MyString::LTOtrade, kRefundNoticeSeconds);
    // The cast picks the overload without arguments, which refreshes the current offer and not
    // necessarily the one just delivered.
    UI_SaleOffer_Creator::Forward(
        static_cast<void (UI_SaleOffer::*)()>(&UI_SaleOffer::UpdateState));
    return true;
  }
  return false;
}

}  // namespace dw
