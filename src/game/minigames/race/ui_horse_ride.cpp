/*
 * Shows the horse race to the player: the enter page, the riding page with its clock and sprint
 * button, and the game over. SetCurrentWindow chooses the page, and the race's states drive the
 * rest through UI_HorseRide_Creator. StartRideTime and ArriveDestination bracket the clock. The
 * game over page then reads the stopped time back twice, once for the words and once for missions
 * and achievements, so the clock must have stopped before a finished race is settled.
 */
#include "game/minigames/race/ui_horse_ride.h"

#include "game/core/input_pool.h"
#include "game/core/play_state.h"
#include "game/core/scene_status.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/race/horse_ride_ctrl.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/ads.h"
#include "game/services/hud.h"

namespace dw {
namespace {

using enum HorseRideWindows;
using Window = WindowCreator<UI_HorseRide>;

// Handed to the hints' animations. The flow's state keeps waits of its own, 1.5 s and 0.1 s, so a
// change here does not move the start of the ride.
constexpr float kReadySeconds = 0.8f;
constexpr float kGoSeconds = 0.5f;
constexpr float kClockRefresh = 0.2f;
constexpr float kNoTime = 10000;
constexpr std::string_view kNoTimeText = "00:00:00";

// The analytics of each race scene: the stake paid, and the rank won.
struct SceneEvents {
  GameScenes scene;
  FlurryType play, result;
  // A pointer to the counter that a gold medal in this scene raises, which lets the table choose
  // the field.
  int AchievementRealtimeData::*gold;
};
constexpr SceneEvents kSceneEvents[] = {
    {GameScenes::NoviceVillage, FlurryType::ride_gamea_play, FlurryType::ride_gamea_result,
     &AchievementRealtimeData::get_nv_ride_gold},
    {GameScenes::Canyon, FlurryType::ride_gameb_play, FlurryType::ride_gameb_result,
     &AchievementRealtimeData::get_canyon_ride_gold},
    {GameScenes::Mine, FlurryType::ride_gamec_play, FlurryType::ride_gamec_result,
     &AchievementRealtimeData::get_mine_ride_gold},
};

// Null in a scene outside the table; the callers then send no analytics and raise no gold counter.
const SceneEvents* EventsOfThisScene() {
  for (const SceneEvents& events : kSceneEvents) {
    if (events.scene == SceneStatus::GetCurrentScene()) return &events;
  }
  return nullptr;
}

// Runs when the riding page opens and when it closes, so a sprint or stick still held at the end
// of one race is not carried into the next.
void RefillSprint() {
  if (const Ref<MyCtrlPlayer> player = MyCtrlPlayer::GetInstance()) player->RecoverHorseSprint();
  InputPool::ClearHorseButtons();
  InputPool::ClearRockButton();
}

}  // namespace

// --- The enter page

void UI_HorseRideEnter::OnAccepted() {
  if (const SceneEvents* events = EventsOfThisScene())
    AndroidInteract::FlurryTouched(events->play, 1);
}

void UI_HorseRideEnter::OnBackToHud() {
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->Show(MiniMapState::MiniMapWithHints);
}

// --- The riding page

void UI_HorseRideRiding::Describe(Fields& fields) {
  MiniGamePlayingPage::Describe(fields);
  fields("buttonHorseSprint", buttonHorseSprint);
  fields("lUsedTime", lUsedTime)("lRewardTimeHint", lRewardTimeHint)("lRewardTime", lRewardTime);
  fields("horseSprint", horseSprint);
}

void UI_HorseRideRiding::BindButtons() {
  MiniGamePlayingPage::BindButtons();
  buttonHorseSprint->pressed.Connect(*this, [this](bool down) { PressSprint(down); });
}

void UI_HorseRideRiding::Show() {
  PlayState::SetTimeScale(1);
  // Has to come before UpdateTimeShow, which then prints zeros instead of the last race's time.
  // The clock stays off until StartRideTime.
  RideStart = false;
  GetNode().SetActiveWithChildren(true);
  uiGiveUp->Hide(true);
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->Show(MiniMapState::MiniMapWithoutHints);
  Overlay().uiMiniMapCtrl->SetMiniMapLisener(nullptr);
  UpdateTimeShow();
  Overlay().Show(UICommonType::UICamerRotate);
  BindJoystick();
  EnableButtons();
  RefillSprint();
  SetCurrentHorseSprint(1);
  services::Ads().ShowUIAds("ad_mini_horse");
}

void UI_HorseRideRiding::BindJoystick() {
  Overlay().Show(UICommonType::MyJoystick);
  Overlay().uiJoystick->SteerThePlayer();
}

// The joystick goes too: nothing may steer the horse under the game over.
void UI_HorseRideRiding::Hide() {
  services::Ads().HideAllUIAds(true);
  if (MiniMapCtrl* map = MiniMapCtrl::GetInstance()) map->Hide();
  for (const UICommonType part :
       {UICommonType::UICamerRotate, UICommonType::MyJoystick, UICommonType::Coin_Gem}) {
    Overlay().Hide(part);
  }
  GetNode().SetActive(false);
  RefillSprint();
}

void UI_HorseRideRiding::StartRideTime() {
  m_tUpdateTime.ResetPeriodTime(kClockRefresh);
  RideStart = true;
  costTime = 0;
  StartTime = GameCtrlData::LogicTime;
  // Kept as a copy, so the limits on show stay the same for the whole ride.
  rideOriData = HorseRideCtrl::GetHorseGameOriData();
}

// Freezes the time for the game over: a start at 120 and an arrival at 165.5 store 45.5, and
// GetCostTime gives 45.5 however long the page stays open. The subtraction is done in double and
// only the small difference narrowed, which keeps the fractions when LogicTime is large.
void UI_HorseRideRiding::ArriveDestination() {
  RideStart = false;
  costTime = static_cast<float>(GameCtrlData::LogicTime - StartTime);
}

float UI_HorseRideRiding::GetCostTime() const {
  return RideStart ? static_cast<float>(GameCtrlData::LogicTime - StartTime) : costTime;
}

void UI_HorseRideRiding::OnUpdate() {
  if (RideStart && m_tUpdateTime.IsTimeEnd()) {
    m_tUpdateTime.ReEnableRegulator();
    UpdateTimeShow();
  }
  // The clock above is refreshed first, so it goes on counting while the buttons are disabled;
  // only the touch check stops.
  if (!buttonEnable) return;
  const InputState& input = Input::Now();
  if (input.WasPressed(Key::MouseLeft) ||
      std::ranges::count(input.Touches(), TouchPhase::Began, &Touch::phase) > 0) {
    InputPool::HasTouchedScreen = true;
  }
}

void UI_HorseRideRiding::UpdateTimeShow() {
  const auto showLimit = [this](bool shown) {
    lRewardTimeHint->GetNode().SetActive(shown);
    lRewardTime->GetNode().SetActive(shown);
  };
  if (!RideStart) {
    lUsedTime->SetText(kNoTimeText);
    lRewardTime->SetText(kNoTimeText);
    lRewardTimeHint->SetText("Gold:");
    return showLimit(true);
  }
  const int seconds = static_cast<int>(GetCostTime());
  lUsedTime->SetText(HorseRideCtrl::SecondToHour(seconds));
  if (!rideOriData) return;
  const RideGameOriData& race = *rideOriData;
  // Indexed by the value of RideRewardType, so the order here must match Gold, Silver, Bronze in
  // that enum.
  const float limits[] = {race.gold_time, race.silver_time, race.bronze_time};
  for (const RideRewardType medal :
       {RideRewardType::Gold, RideRewardType::Silver, RideRewardType::Bronze}) {
    const float limit = limits[static_cast<int>(medal)];
    if (limit <= static_cast<float>(seconds)) continue;
    lRewardTimeHint->SetText(fmt::format("{}:", EnumName(medal)));
    // The cast cuts off fractions, so the small addition keeps a limit held as 59.995 from showing
    // as 59 seconds.
    lRewardTime->SetText(HorseRideCtrl::SecondToHour(static_cast<int>(limit + 0.01f)));
    return showLimit(true);
  }
  showLimit(false);
}

void UI_HorseRideRiding::GiveUp() {
  // Time goes back to normal speed before the give-up is passed on, so the steps that follow do
  // not run under a changed scale.
  PlayState::SetTimeScale(1);
  uiGiveUp->Hide(true);
  GameCtrl::HrGameGiveUp();
}

// With a finger already on the stick, the press sets just the flag and the direction stays the
// player's. Otherwise the joystick is held straight ahead, so the sprint button alone can drive
// the horse.
void UI_HorseRideRiding::PressSprint(bool pressed) {
  InputPool::buttonHorseSprint = pressed;
  if (InputPool::IsTouchRockBegin) return;
  UI_Common_Joystick::HoldStraightAhead(pressed);
}

void UI_HorseRideRiding::EnableButtons() {
  MiniGamePage::EnableButtons();
  buttonHorseSprint->SetEnabled(true);
}

void UI_HorseRideRiding::DisableButtons() {
  MiniGamePage::DisableButtons();
  buttonHorseSprint->SetEnabled(false);
}

// --- Game over

void UI_HorseRideGameOver::Describe(Fields& fields) {
  MiniGameOverPage::Describe(fields);
  fields("Title", Title)("Describe1", Describe1)("Describe2", Describe2);
}

void UI_HorseRideGameOver::Settlement() {
  using Rules = HorseRideCtrl;
  const float seconds = UI_HorseRide_Creator::GetCostTime();
  const RideGameOriData& race = Rules::GetHorseGameOriData();
  // The two lines start empty and are set in every case, so text from an earlier race cannot
  // remain on a window that stays built.
  std::string_view title = "YOU Win!", first, second;
  // Checked before the rank, because a race given up has no arrival time to judge.
  if (Rules::GiveUp) {
    title = "YOU LOST!";
    first = "You have given up game!";
  } else {
    switch (Rules::RankOf(seconds, race)) {
      case 1:
        first = "You win the Gold Medal! WOW!";
        break;
      case 2:
        first = "You win the Silver Medal! Good job!";
        break;
      case 3:
        first = "You win the Bronze Medal!";
        second = "Could've been faster, didn't you?";
        break;
      default:
        title = "YOU LOST!";
        first = "You didn't finish the ride in time!";
        second = "Hold your horses and try again!";
    }
  }
  Title->SetText(title);
  Describe1->SetText(first);
  Describe2->SetText(second);

  ShowPayout(UI_HorseRide_Creator::GetBetType(), Rules::winNumber, Rules::betNumber);
  PlayResultSound(Rules::winNumber, Rules::betNumber);
}

// Books a finished race. Giving up books nothing, while a ride too slow for a medal still counts
// as a race played. The rank is worked out from the same time and limits as in Settlement, so the
// words and the records agree.
void UI_HorseRideGameOver::CheckMission() {
  using Rules = HorseRideCtrl;
  if (Rules::GiveUp) return;
  ++DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayRide;
  services::Hud().CheckButtonMissionScale();
  AchievementRealtimeData& achievements = AchievementLoader::GetAchievementRealtimeData();
  ++achievements.play_ride_num;
  if (!GameCtrl::GetInstance()) return;
  const int rank = Rules::RankOf(UI_HorseRide_Creator::GetCostTime(), Rules::GetHorseGameOriData());
  const SceneEvents* events = EventsOfThisScene();
  // The table gives the member pointer, which is then applied to the achievements: a gold medal in
  // the Canyon raises get_canyon_ride_gold.
  if (rank == 1 && events) ++(achievements.*events->gold);
  if (MissionCtrl* missions = MissionCtrl::GetInstance()) {
    // Holds the rank itself and not a yes or no: 1 for gold, 2 for silver. These fields are filled
    // before the message goes out, so its receiver finds this race's result in them.
    missions->m_dMissionData.HorseRideWinSilver = rank;
    missions->m_dMissionSpecialData.SetWinRanking(rank);
    missions->m_dMissionSpecialData.AddWinGoldNumber(Rules::winNumber);
    MessageDispatcher::DispatchMsg(-1, missions->Entity().ID(),
                                   FSMMessageType::Mission_SmallGameWin, MiniGameType::HorseRide);
  }
  if (events) AndroidInteract::FlurryTouched(events->result, rank);
}

void UI_HorseRideGameOver::Leave() { GameCtrl::HrGameOverLeave(); }

void UI_HorseRideGameOver::Retry() {
  // A retry returns to the enter page, so the next race again begins with accepting the stake.
  Window::Forward(&UI_HorseRide::SetCurrentWindow, Ready2Enter, UIWindows::HorseRideUI);
  Hide(false);
  PlayState::SetTimeScale(1);
}

// --- The window

void UI_HorseRide::Describe(Fields& fields) {
  UI_Window::Describe(fields);
  fields("uiHrReady", enterPage)("uiHrRiding", playingPage)("uiHrGameOver", overPage);
  fields("uiReady", uiReady)("uiGo", uiGo);
}

void UI_HorseRide::SetCurrentWindow(HorseRideWindows window, UIWindows whichCallMe) {
  // Remembered because Hide later picks its way of closing by the page shown last.
  uiPara = {window, whichCallMe};
  HideEveryPage();
  switch (window) {
    case Ready2Enter:
      return ShowEnterPage(whichCallMe);
    case Riding:
      return playingPage->Show();
    case GameOver:
      // Does more than make the page disappear: it also takes down the ads, minimap and joystick
      // and refills the sprint. It comes before the game over page is shown, as it hides Coin_Gem
      // on the shared overlay too.
      playingPage->Hide();
      return overPage->Show();
  }
}

void UI_HorseRide::Hide(const std::any& parameter) {
  UI_Window::Hide(parameter);
  PlayState::SetTimeScale(1);
  Overlay().Hide(UICommonType::Coin_Gem);
  switch (uiPara.showWhich) {
    case GameOver:
      HideFromGameOver(false);
      // The check keeps the riding page's clean-up from running again once SetCurrentWindow has
      // closed it.
      if (playingPage->IsShown()) playingPage->Hide();
      return;
    case Riding:
      GetNode().SetActive(false);
      return;
    case Ready2Enter:
      HideFromEnterPage();
      if (playingPage->IsShown()) playingPage->Hide();
      return;
  }
}

void UI_HorseRide::ShowReady() { uiReady->PlayAppearAni(kReadySeconds); }

void UI_HorseRide::ShowGo() { uiGo->PlayAppearAni(kGoSeconds); }

// --- Reaching it

PriceType UI_HorseRide_Creator::GetBetType() { return UI_HorseRide::BetType(); }

int UI_HorseRide_Creator::GetBetNumber() { return Window::Forward(&UI_HorseRide::GetBetNumber); }

void UI_HorseRide_Creator::SetCurrentWindow(HorseRideWindows window, UIWindows whichCallMe) {
  Window::Forward(&UI_HorseRide::SetCurrentWindow, window, whichCallMe);
}

void UI_HorseRide_Creator::ShowReady() { Window::Forward(&UI_HorseRide::ShowReady); }

void UI_HorseRide_Creator::ShowGo() { Window::Forward(&UI_HorseRide::ShowGo); }

// The clock belongs to the riding page and not to the window, so these calls test for the window
// themselves and then go through RidingPage.
void UI_HorseRide_Creator::StartRideTime() {
  if (UI_HorseRide* window = UI_HorseRide::GetInstance()) window->RidingPage().StartRideTime();
}

float UI_HorseRide_Creator::GetCostTime() {
  const UI_HorseRide* window = UI_HorseRide::GetInstance();
  return window ? window->RidingPage().GetCostTime() : kNoTime;
}

void UI_HorseRide_Creator::ArriveDestination() {
  if (UI_HorseRide* window = UI_HorseRide::GetInstance()) window->RidingPage().ArriveDestination();
}

void UI_HorseRide_Creator::SetCurrentHorseSprint(float fill) {
  if (UI_HorseRide* window = UI_HorseRide::GetInstance())
    window->RidingPage().SetCurrentHorseSprint(fill);
}

}  // namespace dw
