#include "game/data/limited_offers.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/tutorial_flags.h"
#include "game/overlay/ui_manage.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

using enum UI_Manage_Message;

// The special offers over the main menu, as its Offer button opens them.
void ShowOffers(bool firstTime) {
  FinishedTutorial();
  GameDataSave::HasClickedSaleOffer = !firstTime;
  UI_Manage::Send(UMM_MainMenu_Show);
  UI_Manage::Send(UMM_SaleOffer_Show, UIWindows::MainMenu);
}

// The first offer bought: its page is gone, and the second is centred.
void ShowOffersOneBought() {
  LimitedOfferLoader::GetLimitedOfferRealtimeData(0).Buyed = true;
  ShowOffers(true);
}

const WindowSetups setups({
    {"sale-offer", {[] { ShowOffers(true); }, 1}},
    {"sale-offer-bought", {ShowOffersOneBought, 1}},
});

}  // namespace
}  // namespace dw::sandbox
