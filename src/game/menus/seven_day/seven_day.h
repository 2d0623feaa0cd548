// The seven-day bonus: a calendar of seven cells, one claimed a server day, in order. The first
// pass pays each day's first reward, and every later pass its second. A weapon already owned is
// traded for its price instead.
#pragma once

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "game/core/item_kinds.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_SevenDaily;

class UI_SevenDaily_Item final : public Component, public UIBase {
 public:
  enum class DailyBonusState {
    NotClaim_First,
    CanClaim_First,
    Claimed_First,
    NotClaim_Second,
    CanClaim_Second,
    Claimed_Second
  };

  void Describe(Fields& fields) override;

  void Show(UI_SevenDaily& window, int index);
  void UpdateState();
  void EnableButtons() override { buttonClaim->SetEnabled(true); }
  void DisableButtons() override { buttonClaim->SetEnabled(false); }

  // The state of cell `index`, by the claims so far and the server day (0 when there is none).
  static DailyBonusState StateOf(int index, int serverDay, bool hasServerTime);
  DailyBonusState State() const { return daliyState; }

  Ref<Button> buttonClaim;

 private:
  void OnCreate() override;

  Ref<Label> labelDay, labelNum;
  Ref<Sprite> spriteItem;
  Ref<Node> Rewarded;
  Ref<UI_SevenDaily> uiSevenDaily;
  int index = 0;
  DailyBonusState daliyState = DailyBonusState::NotClaim_First;
};

// Offers the gold or gems that a weapon already owned is worth.
class UI_SevenDaily_Trade final : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

  void Show(UI_SevenDaily& window, int index, BoxDropType rewardType, int rewardId);
  void Hide();
  void UpdateState();
  void KeyEscapeClicked();
  void EnableButtons() override;
  void DisableButtons() override;

 private:
  void OnCreate() override;

  Ref<Button> buttonBack, buttonTrade;
  Ref<Sprite> sTradeItem, sPriceType;
  Ref<Label> lPrice;
  Ref<UI_SevenDaily> uiSevenDaily;
  int index = 0;
  BoxDropType rewardType = BoxDropType::Null;
  int rewardId = 0;
  PriceType priceType = PriceType::Gold;
  int price = 0;
};

class UI_SevenDaily final : public WindowOf<UI_SevenDaily> {
 public:
  UI_SevenDaily() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void AnimationOutFinished() override;
  void KeyEscapeClicked() override;

  void ClickedClaimed(int index, bool isFirst);
  // Records the claim of that day.
  void SetReward(int index);
  void ClickedTrade(int index, BoxDropType rewardType, int rewardId);

 private:
  void BindButtons() override;
  void AnimationInFinished() override;
  void EndTutorial();

  Ref<UI_SevenDaily_Trade> uiTrade;
  std::vector<Ref<UI_SevenDaily_Item>> itemsList;
  Ref<Button> buttonBack;
  Ref<Panel> lift_;  // holds the first Claim above the tutorial's backdrop
};

// A gift of gold, on the weakest phones, for a player whom a game of darts or twenty-one has left
// with next to nothing.
class UI_FreeReward final : public WindowOf<UI_FreeReward> {
 public:
  static constexpr int kGift = 1000;
  // Offered when the purse is down to this after the game.
  static constexpr int kPurseAtMost = 100;
  static constexpr float kDelaySeconds = 1;

  UI_FreeReward() : WindowOf(UIAnimationType::Alpha_Scale, Play::Frozen) {}
  void Describe(Fields& fields) override;

  // Whether a game-over window may offer it, kDelaySeconds after it shows.
  static bool ShouldOffer();
  // The back key is swallowed: the gift is the only way out.
  void KeyEscapeClicked() override {}

 private:
  void BindButtons() override;
  void TakeGift();

  Ref<Button> buttonFreeReward;
};

using UI_SevenDaily_Creator = WindowCreator<UI_SevenDaily>;
using UI_FreeReward_Creator = WindowCreator<UI_FreeReward>;

}  // namespace dw
