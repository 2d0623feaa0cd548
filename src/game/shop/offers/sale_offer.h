// The special offers: a pager with a page for each bundle still on sale, its price, the time left
// and Buy. The main menu, the shop, the mission-failed window and the death dialog open it; play
// goes on behind it.
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/centre_on_child.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/core/regulators.h"
#include "game/overlay/ui_window.h"

namespace dw {

// One page: the picture of its bundle.
class UI_SaleOffer_Item final : public Component {
 public:
  void Describe(Fields& fields) override;
  // Offers 0, 1 and 2 have the pictures "1", "2" and "3".
  void Show(int offerID);
  int GetID() const { return ID; }

 private:
  Ref<Sprite> spritFront;
  int ID = -1;
};

class UI_SaleOffer final : public WindowOf<UI_SaleOffer> {
 public:
  UI_SaleOffer() : WindowOf(UIAnimationType::Alpha_Scale, Play::Runs) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void AnimationOutFinished() override;

  // The page of one offer: its price, its time left, and whether it can still be bought.
  void UpdateState(int offerID);
  // The offer that Buy would purchase, after a sale; only while the window is open.
  void UpdateState();

  const std::vector<Ref<UI_SaleOffer_Item>>& Pages() const { return saleOfferList; }
  int CurrentOffer() const { return curID; }

 private:
  void BindButtons() override;
  void OnUpdate() override;
  void CreatItem();
  Routine CentreFirstPage();
  void CheckTutorial();
  void BuyClicked();
  // -1 for the one before the centred page, 1 for the one after.
  void TurnPage(int direction);
  int CentredIndex() const;

  Ref<Button> buttonBack, buttonBuy, buttonLeft, buttonRight;
  Ref<Label> labelCost, labelTimeLeft;
  Template saleOfferItemTemplate;
  Ref<CentreOnChild> uiCenterOnChild;
  Ref<Grid> uiGrid;
  Ref<ScrollView> uiScrollView;
  Ref<Panel> scrollViewPanel;
  std::vector<Ref<UI_SaleOffer_Item>> saleOfferList;
  Ref<Node> objectForTutorial;
  FlexibleRealTimeRegulator m_tTimeRegulator;
  int curID = -1;  // kept from one show to the next
};

using UI_SaleOffer_Creator = WindowCreator<UI_SaleOffer>;

// The receipt of a paid offer: delivers the bundle, tells the player about what was refunded, and
// refreshes the window. False for a product that is not an offer.
bool DeliverSaleOffer(std::string_view productId);

// "02:01:05"; the hours may take more than two digits.
std::string FormatTimeLeft(int64_t seconds);

}  // namespace dw
