/*
 * Passes requests from the rest of the game on to the shop window, the preview stage, the VIP gift
 * and billing, adding no state of its own. Calls for the character go through Stage(), which
 * throws while there is no preview stage, so they have to wait until one exists.
 */
#include "game/shop/shop_service.h"

#include "game/core/device_tier.h"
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

  void ShowCharacterStage(Node& modelUI) override {
    UI_Shop_Model& stage = Stage();
    stage.SetModelType(ShopModelType::NPCman);
    UI_Shop_ModelUI& widget = modelUI.Require<UI_Shop_ModelUI>();
    // The stage has already been switched to the character by now; a device that should not show
    // the model only has its widget hidden.
    if (DeviceTier::ShouldShowCharacterModel()) {
      widget.Show(stage.GetModelTexture());
    } else {
      widget.Hide();
    }
  }
  void NpcChanged(AnimalType animalType) override { Stage().NpcChanged(animalType); }
  void HideCharacterStage() override {
    Stage().SetModelType(ShopModelType::Null);
    Stage().DestroyTexture();
  }

  static UI_Shop_Model& Stage() {
    if (UI_Shop_Model* stage = UI_Shop_Model::GetInstance()) return *stage;
    throw Error("there is no preview stage");
  }
};

}  // namespace

void ProvideShopService() {
  // Built on the first call and kept until the program ends, so a repeated call provides the same
  // object.
  static ShopPurchases shop;
  shop.Provide();
}

}  // namespace dw
