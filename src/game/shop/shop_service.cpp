#include "game/shop/shop_service.h"

#include "game/services/shop.h"
#include "game/shop/billing.h"
#include "game/shop/gifts.h"
#include "game/shop/preview.h"
#include "game/shop/shop_window.h"

namespace dw {
namespace {

class ShopPurchases final : public services::ShopService {
  void SetVideoReward(std::function<void()> reward) override {
    BillingManager::SetVideoReward(std::move(reward));
  }
  // Launch waits for the preview stage to exist, not for its models.
  bool GennerateFinished() override {
    return UI_Shop_Model::GetInstance() && UI_Shop_Model::GennerateFinished();
  }
  void SetTutorialStep(UIShopTutorialStep step) override {
    WindowCreator<UI_Shop>::Forward(&UI_Shop::SetTutorialStep, step);
  }
  void ShowVipGift(int vipLevel) override { UI_Shop_VipGet::Open(vipLevel); }
  void UpdateVipDefence() override { WindowCreator<UI_Shop>::Forward(&UI_Shop::UpdateVipDefence); }
};

}  // namespace

void ProvideShopService() {
  static ShopPurchases shop;
  shop.Provide();
}

}  // namespace dw
