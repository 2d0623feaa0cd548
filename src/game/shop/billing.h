// The one go-between for sales and rewarded videos. The game asks the host to sell a product by its
// index; the host answers later with messages to this node, by its name "BillingManager".
//
//   BillingManager::callBilling(1);  // 13000 gold, once the host confirms the sale
#pragma once

#include <functional>

#include "engine/shell/messages.h"
#include "game/core/item_kinds.h"
#include "game/core/singleton.h"

namespace dw {

class BillingManager final : public PersistentSingleton<BillingManager>, public MessageReceiver {
 public:
  using PlayVideoAdsSuccess = std::function<void()>;

  // Gold packs 1..6 are products 0..5, gem packs 1..6 are 6..11; the special offers follow.
  static constexpr int GOODS_COUNT = 12;
  static constexpr int kOffers = 3;
  static constexpr int kPacksPerCurrency = GOODS_COUNT / 2;
  // What pack 0..11 grants, as its row in the store shows.
  static int COINS_ADD(int index);
  static PriceType COINS_Type(int index) {
    return index < kPacksPerCurrency ? PriceType::Gold : PriceType::Gem;
  }

  // Logs a wrong index and sends nothing; nothing is kept on this side until the host answers.
  static void callBilling(int id);
  // Tells the host that sales may begin.
  static void createBilling();
  // Grants currency pack 0..11, writes it and flushes the store at once.
  static void _doAddCoins(int index);
  // Runs on every watched video until the next request replaces it.
  static void SetVideoReward(PlayVideoAdsSuccess reward) {
    playerVideoAdsSuccess = std::move(reward);
  }

  bool OnPlatformMessage(std::string_view method, const std::string& argument) override;

 private:
  void OnKept() override;
  static void onPurcaseSuccess(const std::string& sku);
  static void VideoAdsCallBack();

  static inline PlayVideoAdsSuccess playerVideoAdsSuccess;
};

}  // namespace dw
