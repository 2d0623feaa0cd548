// The chest tab's panels: what the shown chest may hold and when it rolls again, the chest opening
// on its own little stage, the popup that hands out what came out of it, and the help.
//
//   uiBoxInfo->Show(chestID);    the panel beside the preview
//   uiBoxOpen->Show(chestID, UI_Shop_BoxInfo_Get::TakeReward(chestID));
//                                once it is paid for: the lid flies, then the reward popup
//   uiBoxGet->Show(chestID);     straight away for a chest whose reward is still waiting
#pragma once

#include <array>

#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/core/regulators.h"
#include "game/data/chests.h"
#include "game/shop/gifts.h"
#include "game/shop/purse.h"

namespace dw {

class UI_Shop;
class AnimationIgnoreTimescale;
class ParticleIgnoreTimeScale;

// --- The rules, apart from any window

// "HH:MM:SS", with as many digits for the hours as they need.
std::string ChestCountdownText(int64_t remainingSeconds);
// Gems for rolling again at once: 2 for every hour begun.
int ChestRefreshPrice(int64_t remainingSeconds);
// Which of the four candidates comes out for a roll in [0, 1]. An owned very rare or rare one is
// left out, and its chance goes mostly to the common one.
BoxDropLevel DrawBoxDropLevel(bool veryRareOwned, bool rareOwned, float roll);
// Seconds until the chest rolls again by itself; nothing while the server's time is unknown.
std::optional<int64_t> ChestSecondsLeft(int boxID);

// The panel beside the preview: the chest's four candidates, one of each rarity, and the paid roll.
class UI_Shop_BoxInfo final : public Component, public UIBase {
 public:
  static constexpr float kPollSeconds = 0.2f;

  void Describe(Fields& fields) override;

  void Show(int id);
  // Rolls the chest again when its time is up, and draws the candidates and the countdown.
  void UpdateState(int id);
  void Hide() { GetNode().SetActiveWithChildren(false); }
  void EnableButtons() override;
  void DisableButtons() override;

  Ref<UI_Shop> uiShop;
  Ref<class UI_Shop_BoxHelp> uiHelp;
  Ref<Node> objectRefresh;
  Ref<Button> buttonRefresh, buttonHelp;
  Ref<Label> lRefreshTime;
  Ref<Sprite> sRefreshCost;
  Ref<Label> lRefreshCost;
  std::array<Ref<Node>, kBoxDropLevels> objectItems;
  std::array<Ref<Sprite>, kBoxDropLevels> sItem;
  std::array<Ref<Label>, kBoxDropLevels> lItem;
  std::array<Ref<Sprite>, kBoxDropLevels> sOwned;
  PriceType priceType = PriceType::Gem;
  int priceInt = 0;
  int boxID = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // Shows the time left and the price of rolling now. True once the time is over, when the panel
  // is to be filled again; never at exactly 0, which shows "00:00:00" for its second.
  bool UpdateCountdown();
  void ShowCandidate(int slot, const RewardItem& item);
  void RefreshClicked();
  void HelpClicked();

  FlexibleRealTimeRegulator m_tTimeRegulator;
};

// What came out of a chest, already handed out, or kept in the chest when it did not fit.
struct ChestReward {
  std::optional<RewardItem> item;
  bool kept = false;
};

// What came out of the chest. Goods that do not fit in the package wait in the chest, to be taken
// later or thrown away.
class UI_Shop_BoxInfo_Get final : public ShopGiftPopup {
 public:
  UI_Shop_BoxInfo_Get() : ShopGiftPopup("buttonOk") {}
  void Describe(Fields& fields) override;

  // Draws the reward, or takes the one that waits, hands it out if it fits and saves at once, so
  // that a chest once paid for is never lost, whenever the game may stop.
  static ChestReward TakeReward(int id);
  // Takes the reward and shows it.
  void Show(int id);
  // Shows one taken before, at the purchase.
  void ShowTaken(int id, const ChestReward& reward);
  void EnableButtons() override;
  void DisableButtons() override;
  bool IsShowing() const { return GetNode().IsActive(); }

  Ref<UI_Shop> uiShop;
  Ref<UI_Shop_BoxInfo> uiBoxInfo;
  Ref<Button> buttonDrop, buttonLater;
  Ref<Label> lTitle, lDescribe, lItemName;
  Ref<Sprite> sItem1;
  Ref<Label> lItem1;
  Ref<Node> objectRewardLater, objectRewardNow;
  int boxID = 0;

 private:
  void OnCreate() override;
  void OkClicked() override;
  void ShowReward(int id, const ChestReward& reward);
  void Close();
};

NAMED_ENUM(OpenBoxState, OpenningBox, ShowBoxEffect, ShowParticle, WaitingFinish);

// The paid-for chest opening before the reward shows. It covers the whole screen, the top bar too,
// and keeps the back key, so that nothing else can be tapped until the reward is out.
class UI_Shop_BoxOpen final : public Component {
 public:
  static constexpr float kOpeningSeconds = 1.3f, kEffectDelaySeconds = 0.1f,
                         kParticleSeconds = 1.5f, kParticleWaitSeconds = 0.5f;
  static constexpr std::string_view kBoxClip = "BoxAnimation", kEffectClip = "FX_LightTurning";

  void Describe(Fields& fields) override;

  // The chest is paid for and its reward taken already.
  void Show(int id, const ChestReward& reward);
  void Hide();
  bool IsOpening() const { return GetNode().IsActive(); }

  Ref<UI_Shop_BoxInfo_Get> uiBoxGet;
  MaterialPtr WoodenMat, BrozenMat, SivlerMat, GoldenMat;
  // The chest, its light and its sparks stand on the preview stage; see Bind.
  Ref<Renderer> BoxRender1, BoxRender2;
  Vec3 BoxRender1InitPos{0}, BoxRender1InitEaglur{0};
  Vec3 BoxRender2InitPos{0, 0.618f, -0.476f}, BoxRender2InitEaglur{0};
  Ref<AnimationIgnoreTimescale> BoxAnimation, effectAnimation;
  Ref<Node> boxEffect;
  Ref<ParticleIgnoreTimeScale> particle1, particle2;
  Ref<Picture> uiTexture;
  int boxID = 0;
  OpenBoxState openBoxState = OpenBoxState::OpenningBox;

 private:
  void OnUpdate() override;
  // Finds the opening's set on the stage; false when there is no stage.
  bool Bind();
  void SwallowBackKey() {}

  Ref<Node> set_;
  ChestReward reward_;
  FlexibleRealTimeRegulator m_tTimeRegulator;
};

// How chests work, in a few lines. It opens by itself the first time the chest tab is shown.
class UI_Shop_BoxHelp final : public ShopGiftPopup {
 public:
  UI_Shop_BoxHelp() : ShopGiftPopup("buttonBack") {}
  void Show() { Open(); }

 private:
  void OkClicked() override;
  void BackKeyPressed() override;
};

// The chest on the preview stage, in the metal of the chest shown.
class UI_Shop_Model_BoxCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetCurrentBox(int ID);

  MaterialPtr WoodenMat, BrozenMat, SivlerMat, GoldenMat;
  Ref<Renderer> BoxRender1, BoxRender2;
};

// The material of a chest by its id, 0 to 3; null for any other.
MaterialPtr ChestMaterial(int ID, const std::array<MaterialPtr, kBoxTypes>& materials);

}  // namespace dw
