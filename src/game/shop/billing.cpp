/*
 * Sells currency packs and special offers through the host, and hands out what was bought or
 * earned. callBilling only starts a purchase; the goods come later, when the host's message
 * reaches OnPlatformMessage and onPurcaseSuccess looks up the sku in kProducts. Packs are credited
 * and saved here, while offers go to DeliverSaleOffer. Watched videos come in by the same messages
 * and run playerVideoAdsSuccess.
 */
#include "game/shop/billing.h"

#include "adlib/pellarkit_ads.h"
#include "engine/base/clock.h"
#include "engine/io/preferences.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/device/android_interact.h"
#include "game/device/audio_controller.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/shop/offers/sale_offer.h"
#include "platform/host/host.h"
#include "platform/host/products.h"

namespace dw {

// The code counts on this layout: the packs come first in kProducts, then the offers, so that
// offer 0 is kProducts[GOODS_COUNT].
static_assert(std::ssize(kProducts) == BillingManager::GOODS_COUNT + BillingManager::kOffers);

void BillingManager::OnKept() {
  GetNode().SetName(host_message::kReceiver);  // the host's messages find it by this name
  // Billing starts after the naming, so that a message sent in reply can find its receiver.
  createBilling();
}

void BillingManager::createBilling() {
  if (Host* host = Host::Current()) host->internalStartBilling();
}

// Gold packs take the first kPacksPerCurrency indices and gem packs the rest, so index
// kPacksPerCurrency reads StoreGemGet[0].
int BillingManager::COINS_ADD(int index) {
  if (index < 0 || index >= GOODS_COUNT) throw Error("there is no currency pack {}", index);
  return index < kPacksPerCurrency ? MyString::StoreGoldGet[index]
                                   : MyString::StoreGemGet[index - kPacksPerCurrency];
}

void BillingManager::callBilling(int id) {
  // Unlike COINS_ADD, this takes offers as well as packs, and a wrong id is logged, not thrown.
  if (id < 0 || id >= std::ssize(kProducts)) return LogError("callBilling error: wrong id");
  if (Host* host = Host::Current()) host->purchase(id);
}

void BillingManager::_doAddCoins(int index) {
  // Throws on a bad index before any balance has changed.
  const int amount = COINS_ADD(index);
  if (COINS_Type(index) == PriceType::Gold) {
    GameDataSave::AddGold(amount);
    GameDataSave::SaveGold(GameDataSave::Gold);
  } else {
    GameDataSave::AddGem(amount);
    GameDataSave::SaveGem(GameDataSave::Gem);
  }
  // Paid money must outlive a crash a moment later.
  preferences::Flush();
  // A purchase may be reported while there is no window manager; the money is already saved by
  // then.
  if (UI_Manage::GetInstance()) Overlay().uiBackMoneyBlood->UpdateMoney();
}

// Returns false for a method it does not know, so the caller can tell that nothing was done.
bool BillingManager::OnPlatformMessage(std::string_view method, const std::string& argument) {
  if (method == host_message::kPurchased) {
    onPurcaseSuccess(argument);
  } else if (method == host_message::kVideoWatched) {
    VideoAdsCallBack();
  } else if (method == host_message::kVideoEnded) {
    // Back from the video: no interstitial over the reward, nor for a moment after it.
    services::Ads().OnRewardedVideoFlowEnded();
  } else if (method == host_message::kServerTime) {
    LogInfo("HasUpdateSeverTime");
    // Notes only the local moment of arrival; the argument is not read here.
    ServerClock::RealTimeWhenGetServeTime = Time::Real();
  } else if (method == host_message::kHostChanged) {
    AndroidInteract::FetchActivity();
  } else {
    return false;
  }
  return true;
}

void BillingManager::onPurcaseSuccess(const std::string& sku) {
  LogInfo("onPurcaseSuccess, purchaseSku:{}", sku);
  for (int i = 0; i < GOODS_COUNT; ++i) {
    if (kProducts[i].id != sku) continue;
    _doAddCoins(i);
    const bool gold = COINS_Type(i) == PriceType::Gold;
    // Reports the amount of currency granted, not the price paid.
    AndroidInteract::FlurryTouched(gold ? FlurryType::gold_buy : FlurryType::diamond_buy,
                                   COINS_ADD(i));
    AudioController::GetInstance()->PlaySound(gold ? AudioName::get_golds : AudioName::get_diamonds,
                                              1);
    return;
  }
  for (int j = 0; j < kOffers; ++j) {
    if (kProducts[GOODS_COUNT + j].id != sku) continue;
    if (!DeliverSaleOffer(sku)) LogWarning("onPurcaseSuccess: no special offer {} to deliver", j);
    return;
  }
  // The sku is neither a pack nor an offer, so AndroidInteract is asked about ad-free play instead
  // of the name being compared.
  const bool adFree = AndroidInteract::GetAdFree();
  LogInfo("onPurcaseSuccess, ad free: {}", adFree);
  if (adFree) {
    PellarkitAds::SetAdsEnabled(false);
    services::Ads().HideAllUIAds(true);
  }
  LogError("onPurcaseSuccess, but goods id return error");
}

void BillingManager::VideoAdsCallBack() {
  // Reset before the reward runs, and also when no reward has been set.
  AndroidInteract::ResetFullScreenTime();
  if (playerVideoAdsSuccess) playerVideoAdsSuccess();
}

}  // namespace dw
