/*
 * Starts the game and plays it through its windows on behalf of the menu tests. Launch prepares
 * the save and waits for the menu, StartPlay goes on from there into play, and Tap and the key
 * presses close an advertisement first and wait for fades afterwards. Lookups go by path from the
 * window manager's node, so they find nothing before it exists.
 */
#include "menus/menu_test.h"

#include "ads/close_interstitial.h"
#include "engine/base/text.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/device/android_interact.h"
#include "game/flow/game_ctrl.h"
#include "game/flow/tutorial_flags.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/player_control.h"
#include "support/loopback_server.h"

namespace dw::test {
namespace {

constexpr double kFadeSeconds = 0.5;

void Press(Key key) {
  CloseInterstitial();
  Input::KeyDown(key);
  Input::KeyUp(key);
  StepSeconds(kFadeSeconds);
}

}  // namespace

void MenuTest::Launch(Save save, TierSetting tier) {
  app.emplace(Options{.dataDir = Folder(), .tier = tier});
  StepFrames();
  // The save is changed after the first step and before the menu is awaited, so that the menu
  // already finds the day's popups marked as seen.
  if (save == Save::PastTutorial) {
    FinishedTutorial();
    SawTodaysPopups();
  }
  GameDataSave::HasShowWarningBadPhone = true;
  AwaitMenu();
}

// The tutorial ends with the first day's claim, so the calendar does not open at the next menu;
// nor does the VIP window, which a day's first fighting scene opens, nor today's special offers.
void MenuTest::SawTodaysPopups() {
  GameDataSave::LastShowVipDayTime = MathfVec::GetNativeDayTime();
  GameDataSave::LTO_ShowDay = GameDataSave::LTO_ShowDay_InStore = MathfVec::GetNativeDayTime();
  // The bonus goes by the server's day, unlike the offers above, so that clock must be ready
  // before the day is written.
  ASSERT_TRUE(StepUntil(MathfVec::ServeTimeReady));
  GameDataSave::HasPlayedSevenDailyTutorial = true;
  GameDataSave::DailuBonusHasRewardDays = 1;
  GameDataSave::DailuBonusRewardDay = MathfVec::GetServeDayTime();
}

// The launch menu starts its music and asks for its advertisement five seconds in; a player who
// waits that long closes the advertisement before going on.
void MenuTest::AwaitMenu() {
  constexpr float kLaunchSeconds = 5.5f;
  ASSERT_TRUE(StepUntilAnswered([] { return Shows("MainMenu"); }, 60));
  ASSERT_TRUE(StepUntil([] { return AndroidInteract::GetCurrentRunTime() >= kLaunchSeconds; }));
  CloseInterstitial();
  StepSeconds(1);
}

void MenuTest::AwaitPlay() {
  ASSERT_TRUE(StepUntilAnswered(
      [] {
        // The controller may not exist while play is loading, so it is tested for null before its
        // flag is read.
        const GameCtrl* game = GameCtrl::GetInstance();
        return game && !game->isExitingGame && !UI_Common_Loading::IsLoadingActive;
      },
      60));
  StepSeconds(kFadeSeconds);
}

void MenuTest::StartPlay() {
  Tap("MainMenu/Start");
  AwaitPlay();
}

void MenuTest::Die() {
  constexpr int kFatalBlow = 100'000;
  // A blow struck before the player can be hit might not count.
  ASSERT_TRUE(StepUntil([] { return GameCtrl::GetInstance()->GetCanHitPlayer(); }));
  services::PlayerControl().SubPlayerBlood(kFatalBlow, Vec3(0));
  ASSERT_TRUE(StepUntil([] { return Shows("DiedRecover"); }));
  StepSeconds(kFadeSeconds);
}

void MenuTest::Tap(std::string_view button) {
  CloseInterstitial();
  ASSERT_TRUE(CanTap(button)) << button;
  // The press spans a step, so that down and up are not handled together.
  Input::FingerDown(0, Find(button)->Require<TouchArea>().CentreInPixels());
  StepFrames();
  Input::FingerUp(0);
  StepSeconds(kFadeSeconds);
}

void MenuTest::PressBack() { Press(Key::Back); }

void MenuTest::PressEnter() { Press(Key::Enter); }

Node* MenuTest::Find(std::string_view path) {
  const UI_Manage* manager = UI_Manage::PersistentSingleton::GetInstance();
  if (!manager) return nullptr;
  const std::vector<std::string_view> steps = Split(path, '/');
  Node* node = manager->GetNode().FindInSubtree(fmt::format("UI_{}", steps.front()));
  // Each step is sought below the node found last, and the first miss ends the search with null. A
  // path of one step, such as "Pause", skips the loop and gives the window itself.
  for (size_t i = 1; node && i < steps.size(); ++i) node = node->FindInSubtree(steps[i]);
  return node;
}

bool MenuTest::Shows(std::string_view path) {
  const Node* node = Find(path);
  return node && node->IsLive();
}

bool MenuTest::CanTap(std::string_view button) {
  return Shows(button) && Find(button)->Require<TouchArea>().IsTopHit();
}

std::string MenuTest::ToastText() {
  const Label& label = *Overlay().uiWordHints->uiLabel;
  // Text is reported only while the label runs, so that what an earlier toast left there does not
  // pass for a new one.
  return label.IsRunning() ? label.Text() : "";
}

}  // namespace dw::test
