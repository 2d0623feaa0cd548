/*
 * Runs the daily bonus calendar, the trade offered for a weapon already owned, and a free gift for
 * very weak phones. Each cell works out its own state from the saved day of the last claim, the
 * number of claims and the server's day, then reports a click to the window. ClickedClaimed gives
 * the reward and calls SetReward, or opens the trade, which pays out and reaches SetReward through
 * ClickedTrade. SetReward is the one place where a claim is recorded and saved.
 */
#include "game/menus/seven_day/seven_day.h"

#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/data/daily_bonus.h"
#include "game/data/goods.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/my_string.h"
#include "game/device/android_interact.h"
#include "game/menus/main_menu.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/rewards.h"

namespace dw {
namespace {

using enum UI_Manage_Message;
using CellState = UI_SevenDaily_Item::DailyBonusState;

constexpr int kDays = DailyBonusLoader::NUM;

// Relies on the order of the enum: each state up to and including Claimed_First counts as the
// first pass, so a new state has to be placed with that in mind.
bool IsFirstPass(CellState state) { return state <= CellState::Claimed_First; }

bool CanClaim(CellState state) {
  return state == CellState::CanClaim_First || state == CellState::CanClaim_Second;
}

bool IsClaimed(CellState state) {
  return state == CellState::Claimed_First || state == CellState::Claimed_Second;
}

const RewardItem& RewardOf(int index, bool isFirst) {
  const DailyBonusOriData& day = DailyBonusLoader::GetDailyBonusOriData(index);
  return isFirst ? day.first : day.second;
}

// A day of 0 stands for no server time; StateOf does not accept it as the day of a claim.
int ServerDayOrNone() { return MathfVec::ServeTimeReady() ? MathfVec::GetServeDayTime() : 0; }

}  // namespace

// --- A day

void UI_SevenDaily_Item::Describe(Fields& fields) {
  fields("buttonClaim", buttonClaim)("labelDay", labelDay)("labelNum", labelNum);
  fields("spriteItem", spriteItem)("Rewarded", Rewarded);
}

void UI_SevenDaily_Item::OnCreate() {
  buttonClaim->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    // The pass is read from the state at the moment of the click, and decides whether the first or
    // the second reward of this day is given.
    uiSevenDaily->ClickedClaimed(index, daliyState == CellState::CanClaim_First);
  });
}

void UI_SevenDaily_Item::Show(UI_SevenDaily& window, int cell) {
  uiSevenDaily = window;
  index = cell;
  UpdateState();
}

// Without server time only the very first claim, which the tutorial asks for, can be made: any
// other would be recorded as day 0 and be offered again at once.
UI_SevenDaily_Item::DailyBonusState UI_SevenDaily_Item::StateOf(int i, int serverDay,
                                                                bool hasServerTime) {
  const int R = GameDataSave::DailuBonusRewardDay;
  const int N = GameDataSave::DailuBonusHasRewardDays;
  // p is the cell claimed last and q the cell due next. With kDays at 7, ten claims give p = 2 and
  // q = 3. With no claims p is -1, because the remainder keeps the sign, so no cell counts as
  // claimed and p + 1 is cell 0.
  const int p = (N - 1) % kDays, q = N % kDays;
  if (R < 0) return i == 0 ? CellState::CanClaim_First : CellState::NotClaim_First;

  CellState state{};
  // Today's claim has been made, so no cell can be claimed. With kDays at 7, the seventh claim
  // still shows a full first pass for the rest of that day, and the eighth shows only cell 0 as
  // claimed in the second.
  if (R > 0 && hasServerTime && serverDay == R) {
    if (N > kDays) {
      state = i <= p ? CellState::Claimed_Second : CellState::NotClaim_Second;
    } else {
      state = i <= p ? CellState::Claimed_First : CellState::NotClaim_First;
    }
  } else if (N > kDays - 1) {
    // A new day after a full first pass. With kDays at 7 and seven claims, q is 0 and the second
    // pass opens at cell 0; after fourteen it is 0 again, so the second pass repeats.
    state = i < q    ? CellState::Claimed_Second
            : i == q ? CellState::CanClaim_Second
                     : CellState::NotClaim_Second;
  } else {
    state = i <= p       ? CellState::Claimed_First
            : i == p + 1 ? CellState::CanClaim_First
                         : CellState::NotClaim_First;
  }
  if (!hasServerTime && state == CellState::CanClaim_First) return CellState::NotClaim_First;
  if (!hasServerTime && state == CellState::CanClaim_Second) return CellState::NotClaim_Second;
  return state;
}

void UI_SevenDaily_Item::UpdateState() {
  daliyState = StateOf(index, ServerDayOrNone(), MathfVec::ServeTimeReady());
  labelDay->SetText(fmt::format("DAY {}", index + 1));
  const RewardItem& reward = RewardOf(index, IsFirstPass(daliyState));
  spriteItem->SetSprite(MyString::GetDailyBounsName(reward.type, reward.id));
  labelNum->SetText(MyString::GetDailyBounsNum(reward.type, reward.id, reward.num));
  buttonClaim->GetNode().SetActiveWithChildren(CanClaim(daliyState));
  Rewarded->SetActiveWithChildren(IsClaimed(daliyState));
}

// --- The trade of a weapon already owned

void UI_SevenDaily_Trade::Describe(Fields& fields) {
  fields("buttonBack", buttonBack)("buttonTrade", buttonTrade)("sTradeItem", sTradeItem);
  fields("sPriceType", sPriceType)("lPrice", lPrice);
}

void UI_SevenDaily_Trade::OnCreate() {
  buttonBack->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_close);
    Hide();
  });
  buttonTrade->clicked.Connect(*this, [this] {
    PlayUiSound(AudioName::ui_button_normal);
    // Switched off before paying, so that a second press cannot be paid again while the trade is
    // still on screen.
    DisableButtons();
    if (priceType == PriceType::Gold) {
      GameDataSave::AddGold(price);
    } else {
      GameDataSave::AddGem(price);
    }
    Overlay().uiBackMoneyBlood->UpdateMoney();
    uiSevenDaily->ClickedTrade(index, rewardType, rewardId);
  });
}

void UI_SevenDaily_Trade::Show(UI_SevenDaily& window, int cell, BoxDropType type, int id) {
  uiSevenDaily = window;
  index = cell;
  rewardType = type;
  rewardId = id;
  GetNode().SetActiveWithChildren(true);
  EnableButtons();
  // Must be paired with the pop in Hide, or the escape key would keep coming to a closed trade.
  UI_Manage::GetInstance()->PushInputEscapeLisener({*this, &UI_SevenDaily_Trade::KeyEscapeClicked});
  UpdateState();
}

void UI_SevenDaily_Trade::UpdateState() {
  sTradeItem->SetSprite(MyString::GetDailyBounsName(rewardType, rewardId));
  const std::optional<Equipment> weapon = FindEquipment(rewardType, rewardId);
  // A gold price wins if there is one: 500 gold and 20 gems pays 500 gold, while 0 gold and 20
  // gems pays 20 gems. A weapon that is not found gives 0 gems.
  priceType = weapon && weapon->price_gold > 0 ? PriceType::Gold : PriceType::Gem;
  price = !weapon ? 0 : priceType == PriceType::Gold ? weapon->price_gold : weapon->price_gem;
  sPriceType->SetSprite(priceType == PriceType::Gold ? MyString::CommonGoldName
                                                     : MyString::CommonGemName);
  lPrice->SetText(std::to_string(price));
}

void UI_SevenDaily_Trade::Hide() {
  // The window's own Hide calls this even if no trade was opened; leaving early avoids popping a
  // listener that was not pushed.
  if (!GetNode().IsActive()) return;
  DisableButtons();
  UI_Manage::GetInstance()->PopInputEscapeLisener({*this, &UI_SevenDaily_Trade::KeyEscapeClicked});
  GetNode().SetActiveWithChildren(false);
}

void UI_SevenDaily_Trade::KeyEscapeClicked() {
  // Sends the button's own signal, so the key plays the same sound and closes the same way, and
  // does nothing while the buttons are disabled.
  if (buttonBack->GetNode().IsActive() && buttonBack->IsEnabled()) buttonBack->clicked.Emit();
}

void UI_SevenDaily_Trade::EnableButtons() {
  buttonBack->SetEnabled(true);
  buttonTrade->SetEnabled(true);
}

void UI_SevenDaily_Trade::DisableButtons() {
  buttonBack->SetEnabled(false);
  buttonTrade->SetEnabled(false);
}

// --- The calendar

void UI_SevenDaily::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiTrade", uiTrade)("itemsList", itemsList)("buttonBack", buttonBack);
}

void UI_SevenDaily::BindButtons() {
  OnBack(*buttonBack, [] { UI_Manage::Send(UMM_SevenDaily_Hide); });
}

void UI_SevenDaily::Show(const std::any& parameter) {
  UI_Window::Show(parameter);
  UI_MainMenu::OnOverlayShow();
  uiTrade->GetNode().SetActiveWithChildren(false);
  for (size_t cell = 0; cell < itemsList.size(); ++cell) {
    itemsList[cell]->Show(*this, static_cast<int>(cell));
    itemsList[cell]->EnableButtons();
  }
}

void UI_SevenDaily::AnimationInFinished() {
  constexpr int kAboveBackdrop = 23;
  if (GameDataSave::HasPlayedSevenDailyTutorial) {
    AndroidInteract::showFeatureView(AndroidInteract::FeatureViewPosType::MIDDLE);
  } else if (Node& first = itemsList.front()->buttonClaim->GetNode(); first.IsActive() && !lift_) {
    Overlay().uiTutorial->SetTutorialShow(TutorialStep::Claim7DailyReward);
    lift_ = first.Add<Panel>();
    lift_->SetDepth(kAboveBackdrop);
  }
}

void UI_SevenDaily::KeyEscapeClicked() {
  // The escape key is ignored until the first claim has ended the tutorial.
  if (GameDataSave::HasPlayedSevenDailyTutorial && GetNode().IsActive()) {
    UI_Window::KeyEscapeClicked();
  }
}

void UI_SevenDaily::Hide(const std::any& parameter) {
  AndroidInteract::hideFeatureView();
  for (UI_SevenDaily_Item* cell : itemsList) cell->DisableButtons();
  uiTrade->Hide();
  UI_Window::Hide(parameter);
}

void UI_SevenDaily::AnimationOutFinished() {
  UI_Window::AnimationOutFinished();
  UI_MainMenu::OnOverlayHide();
  if (!GameDataSave::ShowedRate) UI_Manage::Send(UMM_Rate_Show);
}

void UI_SevenDaily::EndTutorial() {
  Overlay().uiTutorial->SetTutorialShow(TutorialStep::FinishedAll);
  GameDataSave::HasPlayedSevenDailyTutorial = true;
  Destroy(lift_);
}

void UI_SevenDaily::ClickedClaimed(int index, bool isFirst) {
  if (!GameDataSave::HasPlayedSevenDailyTutorial) EndTutorial();
  const RewardItem& reward = RewardOf(index, isFirst);
  switch (reward.type) {
    case BoxDropType::Guns:
    case BoxDropType::Knifes: {
      bool& owned = FindEquipment(reward.type, reward.id)->own;
      if (owned) {
        // Nothing is recorded yet. Closing the trade without accepting leaves the day open to be
        // claimed, and only ClickedTrade completes it.
        uiTrade->Show(*this, index, reward.type, reward.id);
      } else {
        owned = true;
        SetReward(index);
      }
      break;
    }
    case BoxDropType::Goods:
      services::Rewards().AddPlayerGoods(GoodsLoader::GetGoodsOriData(reward.id).dropGoodsType,
                                         reward.num);
      SetReward(index);
      break;
    default:
      break;  // nothing that the calendar can give
  }
  UI_MainMenu_Creator::Forward(&UI_MainMenu::UpdateSevenBonusPoint);
}

void UI_SevenDaily::SetReward(int index) {
  // Day and count are both set before the save and before the cell is redrawn, because StateOf
  // reads the two together.
  GameDataSave::DailuBonusRewardDay = ServerDayOrNone();
  const int claims = ++GameDataSave::DailuBonusHasRewardDays;
  // The gold and gems of a claim are written at once, so the claim must be too: else a crash
  // before the next save point offers the same day, and pays it, a second time.
  GameDataSave::SaveDatas();
  if (claims == 1) AndroidInteract::FlurryTouched(FlurryType::guide_18_claim_daily_bonus, 1);
  // Reports the day within the pass, counted from 1: with kDays at 7, claim 7 is sent as 7 and
  // claim 8 as 1.
  AndroidInteract::FlurryTouched(FlurryType::daily_bonus, (claims - 1) % kDays + 1);
  itemsList.at(index)->UpdateState();
}

void UI_SevenDaily::ClickedTrade(int index, BoxDropType, int) {
  SetReward(index);
  uiTrade->Hide();
}

// --- The free gift

void UI_FreeReward::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("buttonFreeReward", buttonFreeReward);
}

void UI_FreeReward::BindButtons() {
  OnClick(*buttonFreeReward, [this] { TakeGift(); });
}

bool UI_FreeReward::ShouldOffer() {
  constexpr int kGiftsADay = 2;
  if (!DeviceTier::IsVeryBadPhone()) return false;
  const bool newDay =
      MathfVec::ServeTimeReady() && GameDataSave::LastFreeRewardDay != MathfVec::GetServeDayTime();
  // After two gifts today the count is 2 and the offer ends. On a new day the offer returns
  // although the count is still 2, as only TakeGift resets it. Without server time the count alone
  // decides.
  return newDay || GameDataSave::FreeRewardTimes < kGiftsADay;
}

void UI_FreeReward::TakeGift() {
  const int today = ServerDayOrNone();
  // The count belongs to the stored day: a second gift on the same day raises it from 1 to 2,
  // while the first on another day starts again at 1.
  if (GameDataSave::LastFreeRewardDay == today) {
    ++GameDataSave::FreeRewardTimes;
  } else {
    GameDataSave::LastFreeRewardDay = today;
    GameDataSave::FreeRewardTimes = 1;
  }
  GameDataSave::AddGold(kGift);
  UI_Manage::Send(UMM_FreeReward_Hide);
  Overlay().uiBackMoneyBlood->UpdateMoney();
}

}  // namespace dw
