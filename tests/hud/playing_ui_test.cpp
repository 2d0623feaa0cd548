/*
 * Drives the HUD of the running game through keys, button signals and window messages, then reads
 * the result off its nodes, the save and InputPool. Tests often write Save fields directly, which
 * by itself redraws nothing, and then call the HUD or Ammunition::UpdateBullets to make the
 * display catch up. Scenes and windows take time to change, so waits stand between many causes and
 * their checks. Mocked missions live on a test's stack and are replaced by the former service
 * before the test ends; the fake ad service is left in place and is therefore static.
 */
#include "engine/shell/application.h"
#include "game/characters/body/ammunition.h"
#include "game/core/input_pool.h"
#include "game/core/scene_status.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/services/ads.h"
#include "game/services/banners.h"
#include "hud/hud_fixture.h"
#include "support/mock_services.h"

namespace dw {
namespace {

using test::StepFrames;
using PlayingUI = test::HudTest;

// Holds the run key and the trigger together while the mouse turns the view by 2 pixels a frame,
// 180 in total, so one input that blocked another would fail one of the checks after the loop.
TEST_F(PlayingUI, RunningTurningAndFiringWorkTogether) {
  const Vec3 start = bot.Position();
  const float yaw = bot.Game().cameraCtrl->cameraTBOrbit->IdealYaw();
  // Sets the save and keeps the same 40 for the comparison after the loop.
  const int rounds = Save::PistolBullet = 40;
  ASSERT_TRUE(Input::IsMouseCaptured());
  Input::KeyDown(Key::W);
  Input::KeyDown(Key::MouseLeft);
  for (int frame = 0; frame < 90; ++frame) {
    Input::MouseMove({}, {2, 0});
    StepFrames();
  }
  EXPECT_GT(glm::distance(bot.Position(), start), 1);
  EXPECT_GT(DeltaAngle(yaw, bot.Game().cameraCtrl->cameraTBOrbit->IdealYaw()), 20);
  // Asks for at least two shots: with 40 rounds at the start, 39 left would still fail and 38
  // passes.
  EXPECT_LT(Save::PistolBullet, rounds - 1);
  EXPECT_TRUE(Shows("AimCentre"));

  // Lets go of W and the trigger first, so that no more rounds are spent while the gun is reloaded
  // and counted.
  Input::LiftAll();
  bot.Wait(1);
  Type(Key::R);
  bot.WaitUntil("a full gun", [] { return !Shows("buttonBulletsReload"); });
  // The label reads loaded/spare, while PistolBullet counts both: 36 rounds carried with a full
  // gun read "6/30".
  EXPECT_EQ(Rounds(), fmt::format("6/{}", Save::PistolBullet - 6));
}

TEST_F(PlayingUI, ClicksShareATenthOfASecondOfRealTime) {
  // With play frozen, only real time can carry the clicks past the gap.
  PlayState::SetTimeScale(0);
  // Clears the flag before emitting, so a true result can only come from this click and not from
  // an earlier one.
  const auto clickCounts = [](double after) {
    test::StepSeconds(after);
    InputPool::buttonShootClicked = false;
    Part("buttonShoot").Require<Button>().clicked.Emit();
    return InputPool::buttonShootClicked;
  };
  EXPECT_TRUE(clickCounts(0));
  EXPECT_FALSE(clickCounts(0.05));
  // 0.05 + 0.07 puts this click 0.12 seconds after the last one that counted. The refused click in
  // between must not restart the gap, or 0.07 would be too short.
  EXPECT_TRUE(clickCounts(0.07));
  // Outlasts the gap so that Back itself is accepted. The shot 0.05 seconds later is then refused
  // because of another button's click, which shows that the buttons share one gap.
  test::StepSeconds(0.2);
  Hud().CommonButtonClicked(UICommonButtons::Back);
  EXPECT_FALSE(clickCounts(0.05));
}

TEST_F(PlayingUI, SprintDrivesTheHorseAheadWithOrWithoutTheStick) {
  EXPECT_FALSE(Shows("buttonHorseSprint"));
  Type(Key::F);
  bot.WaitUntil("the saddle", [&] { return bot.Game().isOnHorse; });
  // Gives the mounting time to finish, since isOnHorse alone does not show that the horse can be
  // steered yet.
  bot.Wait(2);
  Input::KeyDown(Key::D);
  Input::KeyDown(Key::Shift);
  StepFrames(5);
  // While D is held the stick points sideways, so the sprint key must not overrule a direction the
  // player has chosen.
  EXPECT_GT(InputPool::RockTouchingPos.x, 0.99f);
  Input::KeyUp(Key::D);
  StepFrames(5);
  EXPECT_TRUE(InputPool::IsTouchingRock);
  // Shift alone stands in for a stick pushed straight ahead. The stick counts as touched until
  // Shift is released as well.
  EXPECT_EQ(InputPool::RockTouchingPos, Vec2(0, 1));
  Input::KeyUp(Key::Shift);
  StepFrames(2);
  EXPECT_FALSE(InputPool::IsTouchingRock);
}

// The attack button follows both the rounds and the horse: a gun's face with rounds, another face
// without them, and no button at all once he is mounted with none.
TEST_F(PlayingUI, WithoutRoundsHeStabsOnFootAndHasNothingOnHorseback) {
  EXPECT_EQ(FaceOf("buttonShoot"), "BT_gongJi");
  Save::PistolBullet = 0;
  // Writing the save does not tell the HUD; this call makes it choose the button's face again.
  Ammunition::UpdateBullets();
  EXPECT_EQ(FaceOf("buttonShoot"), "BT_gongJiGongJi");
  EXPECT_FALSE(Shows("buttonBulletsReload"));
  bot.Mount();
  EXPECT_FALSE(Shows("buttonShoot"));
}

TEST_F(PlayingUI, NothingSticksOnThroughTheDoorOfTheBar) {
  // A low count brings the offer up before the door, so that its absence in the bar is owed to the
  // scene.
  Save::PistolBullet = 1;
  Ammunition::UpdateBullets();
  EXPECT_TRUE(Part("Ammunition", "Offer").IsLive()) << "low on rounds";
  // The collider hangs on the player's own node, so the action button has a target in the scene
  // without his walking to a door.
  ColliderParam door{ColliderType::SceneInOut_Bar, {}, bot.Game().playerNode};
  Hud().SetUIFollowTarget(std::make_shared<ColliderParam>(door),
                          *bot.Game().cameraCtrl->MainCamera);
  Hud().SetUIFollowActive(true);
  EXPECT_EQ(FaceOf("buttonFollow"), "BTGame_OpenDoor");
  // Both keys stay down while the bar loads and are lifted only after the scene has changed.
  // Anything they had set must be gone by then, or he would walk on or keep firing.
  Input::KeyDown(Key::W);
  Input::KeyDown(Key::Space);
  Type(Key::E);
  bot.WaitUntil("the door", [] { return SceneStatus::currentScene == GameScenes::Bar; });
  Input::LiftAll();
  bot.WaitForPlay();

  // Position is taken once play has begun and compared a second later; a run carried over from the
  // village would move him far more than 0.01.
  const Vec3 entrance = bot.Position();
  bot.Wait(1);
  EXPECT_TRUE(test::Near(bot.Position(), entrance, 0.01f));
  EXPECT_FALSE(InputPool::buttonShootPressing);
  for (const char* name : {"buttonShoot", "buttonBulletsReload", "buttonHorse", "AimCentre"})
    EXPECT_FALSE(Shows(name)) << name;
  EXPECT_FALSE(Part("Ammunition", "Offer").IsLive()) << "no quick buy where nobody shoots";
}

// The action button can hang anywhere over the strip of supplies, so the hint gives way to it;
// the offer itself stays, and the hint comes back until the offer has been tapped.
TEST_F(PlayingUI, TheLowAmmoHintStandsAsideWhileAnActionButtonIsUp) {
  // False means the hint is still owed. Together with a low count this brings up both the offer
  // and the hint inside it.
  Save::HasShownBuyBulletTutorial = false;
  Save::PistolBullet = 1;
  Ammunition::UpdateBullets();
  const auto hint = [] { return Part("Ammunition", "Offer/Hint").IsLive(); };
  ASSERT_TRUE(hint());
  ColliderParam post{ColliderType::QuickDraw, {}, bot.Game().playerNode};
  Hud().SetUIFollowTarget(std::make_shared<ColliderParam>(post),
                          *bot.Game().cameraCtrl->MainCamera);

  Hud().SetUIFollowActive(true);
  EXPECT_FALSE(hint());
  // The count changes while the action button is up, which refreshes the ammunition display. The
  // refresh has to respect the button too, not only the moment the button appears.
  Save::PistolBullet = 2;
  Ammunition::UpdateBullets();
  EXPECT_FALSE(hint()) << "a fresh count of rounds brings it back under the button";
  EXPECT_TRUE(Part("Ammunition", "Offer").IsLive());
  Hud().SetUIFollowActive(false);
  EXPECT_TRUE(hint());

  // Tapping the offer settles the hint. Raising and dropping the action button then repeats the
  // steps that brought the hint back above, and this time it must stay away.
  Part("Ammunition", "Offer").Require<Button>().clicked.Emit();
  Hud().SetUIFollowActive(true);
  Hud().SetUIFollowActive(false);
  EXPECT_FALSE(hint()) << "once tapped, it is not owed any more";
}

TEST_F(PlayingUI, AShowKeepsOnlyACountdownStartedSinceTheLastHide) {
  HideHud();
  // Set while the HUD is hidden, so the next show has to keep it. Nothing sets it again between
  // the second hide and show, so that show must drop it.
  Hud().SetMissionTimeRegulator(30);
  ShowHud();
  EXPECT_TRUE(Shows("TimeLeft"));
  HideHud();
  ShowHud();
  EXPECT_FALSE(Shows("TimeLeft"));
}

// A window that counts its Back presses and does nothing else with them: it neither closes nor
// gives up its listener, so it goes on receiving the key for as long as it is on top.
class KeyHolder final : public UI_Window {
 public:
  KeyHolder() : UI_Window(UIAnimationType::Null, Play::Runs) {}
  void KeyEscapeClicked() override { ++presses; }

  int presses = 0;
};

TEST_F(PlayingUI, ItsBackKeyGoesUnderAWindowThatKeepsItAndIsNeverDoubled) {
  UI_Manage& manager = *UI_Manage::GetInstance();
  auto& window = Node::Create("Window").Add<KeyHolder>();
  HideHud();
  manager.PushInputEscapeLisener({window, &UI_Window::KeyEscapeClicked});
  // Two shows are followed by a single hide. Had the second show added a listener of its own, that
  // one would outlive the hide, and on top of the window it would take the key and leave presses
  // at 0.
  ShowHud();
  ShowHud();
  HideHud();
  Type(Key::Back);
  EXPECT_EQ(window.presses, 1);
  // The window is named as the one to go under, so the HUD's listener must not land on top: the
  // next Back still reaches the window and makes its count 2.
  manager.PushInputEscapeLisenerOnce({Hud(), &UI_Window::KeyEscapeClicked}, &window);
  Type(Key::Back);
  EXPECT_EQ(window.presses, 2);
}

// A player who turns to another window mid-fight finds play paused on his return, and one who
// left a window up finds that window alone.
TEST_F(PlayingUI, LosingFocusPausesRunningPlayAndAddsNothingToAFrozenWindow) {
  // Keeps focus away for a second of frames, long enough for the game to react, and returns after
  // another half second so that a resume on regaining focus would show.
  const auto away = [&] {
    Application::SetFocus(false);
    bot.Wait(1);
    Application::SetFocus(true);
    bot.Wait(0.5);
  };
  UI_Manage& manager = *UI_Manage::GetInstance();
  away();
  EXPECT_TRUE(manager.ActiveWindow(UI_Manage_Message::UMM_Pause_Show));
  EXPECT_TRUE(PlayState::IsPaused()) << "still paused once focus is back";
  bot.PressBack();
  // Waits for both the pause flag and the window to clear, as the next step needs running play to
  // start from.
  bot.WaitUntil("play", [&] {
    return !PlayState::IsPaused() && !manager.ActiveWindow(UI_Manage_Message::UMM_Pause_Show);
  });

  // A blip of focus between two frames leaves play running.
  Application::SetFocus(false);
  Application::SetFocus(true);
  bot.Wait(0.5);
  EXPECT_FALSE(manager.ActiveWindow(UI_Manage_Message::UMM_Pause_Show));

  Part("buttonStore").Require<Button>().clicked.Emit();
  // The shop must be up before focus goes, otherwise the loss would meet running play and rightly
  // open the pause window.
  bot.WaitUntil("the shop", [&] { return manager.ActiveWindow(UI_Manage_Message::UMM_Shop_Show); });
  away();
  EXPECT_FALSE(manager.ActiveWindow(UI_Manage_Message::UMM_Pause_Show));
  EXPECT_TRUE(manager.ActiveWindow(UI_Manage_Message::UMM_Shop_Show));
}

TEST_F(PlayingUI, TheMinimapOpensNoMapOverTheShop) {
  UI_Manage::Send(UI_Manage_Message::UMM_Shop_Show,
                  ShopParam{ShopWindow::Clothes, UIWindows::PlayingUI, {}});
  bot.Wait(0.5);
  // Calls the handler directly, past any hit test, since the open shop would keep a real tap from
  // the minimap. The half second before it outlasts the gap between clicks, so a refusal here is
  // owed to the shop.
  Hud().CommonButtonClicked(UICommonButtons::MiniMapPack);
  bot.Wait(0.5);
  EXPECT_FALSE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Map_Show));
  EXPECT_TRUE(test::Bot::CanTap("TopBar/Back"));
}

TEST_F(PlayingUI, TheStoreButtonOpensNoShopOverTheMap) {
  UI_Manage::Send(UI_Manage_Message::UMM_Map_Show, UIWindows::PlayingUI);
  bot.Wait(0.5);
  // Emitted as a signal for the same reason: the map lies over the button, and the HUD itself has
  // to refuse.
  Part("buttonStore").Require<Button>().clicked.Emit();
  bot.Wait(0.5);
  EXPECT_FALSE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Shop_Show));
  // Past the map's interstitial, its Back is still there.
  bot.WaitUntil("the map's Back", [] { return test::Bot::CanTap("TopBar/Back"); });
  bot.PressBack();
  bot.Wait(0.5);
  EXPECT_FALSE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Map_Show));
}

TEST_F(PlayingUI, TheMissionPanelComesOutForANewGoalAndTucksItselfAway) {
  using State = UI_PlayingUI_MissionDescribe::MissionButtonState;
  const auto& panel = Part("MissionPanel").Require<UI_PlayingUI_MissionDescribe>();
  EXPECT_FALSE(Shows("MissionPanel"));
  // The service in use is remembered so that it can be provided again before the mock, a local, is
  // destroyed.
  auto& before = services::Missions();
  testing::NiceMock<test::MockMissions> missions;
  missions.Provide();
  ON_CALL(missions, IsInMission).WillByDefault(testing::Return(true));
  Save::ReceivedCurMissionMain = true;
  Hud().UpdateMissionDescribeState();
  EXPECT_EQ(Part("Board", "Name").Require<Label>().Text(), "MAIN QUEST");
  EXPECT_EQ(Part("Board", "First").Require<Label>().Text(), "2 headshots");

  // Measures the panel's stay in play time. One second, seven frozen ones and five more leave it
  // showing after 6 seconds of play; one more second makes 7 and it has tucked itself away. Had
  // the frozen seconds counted, it would have gone long before the first check.
  bot.Wait(1);
  PlayState::SetTimeScale(0);
  bot.Wait(7);
  PlayState::RecoverTimeScale();
  bot.Wait(5);
  EXPECT_EQ(panel.State(), State::Showing);
  bot.Wait(1);
  EXPECT_EQ(panel.State(), State::Hiding);
  bot.Tap("MissionPanel/Tab");
  bot.Wait(0.5);
  EXPECT_EQ(panel.State(), State::Showing);
  // Its key, on the cap beside the tab, does the same for a player on a captured mouse.
  EXPECT_EQ(Part("MissionPanel", "Tab/Key").Require<Label>().Text(), "Q");
  Type(Key::Q);
  bot.Wait(0.5);
  EXPECT_EQ(panel.State(), State::Hiding);
  Type(Key::Q);
  bot.Wait(0.5);
  EXPECT_EQ(panel.State(), State::Showing);

  Save::MissionTypeCurrentIndex = 99;  // no goal, like the step before it
  Hud().UpdateMissionDescribeState();
  // No frame is stepped after the update, so losing the goal has to hide the panel at once, board
  // position included, and not by a slide that is still under way.
  EXPECT_EQ(panel.State(), State::Hiding);
  EXPECT_LT(Part("Board").LocalPosition().x, -200);
  before.Provide();
}

// An ad service that shows nothing and remembers two flags: whether the HUD's ad is up and whether
// pause ads are blocked. The remaining methods exist to satisfy the interface.
struct CountedAds final : services::AdService {
  // Comparison binds tighter than assignment, so `showing` becomes true for the HUD's own ad and
  // false for any other name, and that same value is returned.
  bool ShowUIAds(std::string_view name) override { return showing = name == "ad_ui_playing"; }
  void HideAllUIAds(bool) override { showing = false; }
  void SetPauseBlocked(bool now) override { blocked = now; }

  bool ShowFullInterstitial(bool) override { return false; }
  bool IsFullInterstitialShowing() override { return false; }
  void RewardedVideoOpen(bool) override {}
  void ClearRecoverAds() override {}
  void BindSceneAds(Node&, Node&) override {}
  void SetLogGameTimeTypeStart(LogGameTimeType) override {}
  void LogLogGameTimeType() override {}

  bool showing = false, blocked = false;
};

TEST_F(PlayingUI, ItsAdWaitsForTheLastWindowToClose) {
  // Static because it stays provided when the test returns, so it has to outlive the body.
  static CountedAds ads;
  ads.Provide();
  auto& banners = services::Banners();
  Save::HasPlayedSevenDailyTutorial = true;
  ShowHud();
  EXPECT_TRUE(ads.showing);
  // Overlays are counted: two shows and one hide leave one open, so the ad stays hidden and pause
  // ads stay blocked.
  banners.OnOverlayShow();
  banners.OnOverlayShow();
  banners.OnOverlayHide();
  EXPECT_TRUE(ads.blocked && !ads.showing);
  // Makes the next recovery pass without the ad. The last hide therefore lifts the block but
  // leaves the ad down, and only the hide after it brings the ad back.
  banners.DelayRecoverAdOnce();
  banners.OnOverlayHide();
  EXPECT_FALSE(ads.blocked || ads.showing);
  banners.OnOverlayHide();
  EXPECT_TRUE(ads.showing);
}

TEST_F(PlayingUI, EachTutorialStepOffersOnlyItsOwnControls) {
  using enum UIPlayingTutorialStep;
  // Each string lists the controls that can be tapped in that step, in the order of the loop below
  // and with a space after each name, since `offered` is built that way. Pause, mission and the
  // carousel's arrow appear in none of them, so offering one in any step fails the test.
  const std::pair<UIPlayingTutorialStep, std::string_view> steps[] = {
      {Setp_MoveToDest, ""},
      {Setp_ShootEnemy, "buttonShoot buttonBulletsReload "},
      {Step_WaitingClickStore, "buttonStore "},
      {Step_UseKnifeAttack, "buttonShoot "},
      {Step_EnemyDied, "buttonShoot "},
      {Step_GoPickDrops, ""},
      {Step_GetBlood, ""},
      {Step_CallHorse, "buttonHorse "},
      {Step_RidingHorse, "buttonHorse "},
      {Step_WalkingToTown, ""}};
  // Both tutorials must count as unfinished, and the HUD is hidden before the first step is set.
  Save::HasPlayedTutorial = Save::TutorialStoreFinshed = false;
  HideHud();
  for (const auto& [step, expected] : steps) {
    Hud().SetTutorialStep(step);
    bot.Wait(0.5);
    std::string offered;
    for (const char* name : {"buttonShoot", "buttonBulletsReload", "buttonStore", "buttonHorse",
                             "buttonPause", "buttonMission", "Carousel/Right"}) {
      if (bot.CanTap(name)) offered += fmt::format("{} ", name);
    }
    EXPECT_EQ(offered, expected) << static_cast<int>(step);
    // Controls are withheld one by one; the HUD as a whole must not be faded out to achieve it.
    EXPECT_EQ(Part("Fade").Require<Widget>().Alpha(), 1);
  }
}

class EveryScreen : public test::HudTest, public testing::WithParamInterface<IVec2> {
 protected:
  // GetParam is static and googletest sets its value before it builds the fixture, so it can be
  // passed on while the base class is still being constructed.
  EveryScreen() : HudTest(GetParam()) {}
};

// Crowds the HUD with as much as it can be made to show at once, such as a mount, a wound, few
// rounds, a mission, a countdown and a headshot, and then checks the buttons on each of the screen
// shapes listed below.
TEST_P(EveryScreen, AllControlsAreInViewAndWithinReach) {
  ASSERT_EQ(Screen::Size(), GetParam());
  // Few enough for the quick buy to show, which needs fewer than 20.
  Save::PistolBullet = 14;
  bot.Mount();
  bot.Wait(2);
  Type(Key::Space);
  bot.Wait(1);
  player.current_blood = 45;
  Save::ReceivedCurMissionMain = true;
  auto& before = services::Missions();
  testing::NiceMock<test::MockMissions> missions;
  missions.Provide();
  ON_CALL(missions, IsInMission).WillByDefault(testing::Return(true));
  ShowHud();
  Hud().SetMissionTimeRegulator(95);
  Hud().SetCurrentHorseSprint(0.7f);
  Hud().ShowHeadshoot();
  // The mission only has to be reported while the HUD is being shown; the former service is back
  // before the next frames run.
  before.Provide();
  bot.Wait(0.5);
  bot.SavePicture(fmt::format("window-hud-{}x{}", GetParam().x, GetParam().y));

  int controls = 0;
  for (const Button* button : UI_Manage::GetInstance()->GetNode().GetAllInSubtree<Button>()) {
    // Hidden buttons are passed over, as they have no need to be reachable. The search covers the
    // whole interface and not just the HUD.
    if (!button->IsRunning()) continue;
    ++controls;
    const Rect bounds = BoundsOf(button->LocalRect(), button->GetNode());
    EXPECT_TRUE(button->IsTopHit()) << button->Description();
    // Both are upright rectangles, so having the low and the high corner inside puts the whole
    // button inside.
    EXPECT_TRUE(Ui::ScreenRect().Contains(bounds.low) && Ui::ScreenRect().Contains(bounds.high))
        << button->Description();
  }
  // Keeps the loop from passing on an empty or half-shown HUD, where few buttons would be checked.
  EXPECT_GE(controls, 15);
}

INSTANTIATE_TEST_SUITE_P(Hud, EveryScreen,
                         testing::Values(IVec2(800, 480), IVec2(1280, 720), IVec2(1024, 768),
                                         IVec2(2400, 1080)));

// Corners that have not been placed, or that coincide, leave axes of no length: everything then
// lies at the map's corner instead of at infinity.
TEST_F(PlayingUI, AMinimapWithoutCornersPutsEverythingAtItsCorner) {
  MiniMapCtrl& rig = *MiniMapCtrl::GetInstance();
  const Vec3 spot(10, 0, -20);
  // Four equal corners give both axes a length of zero, which a projection would otherwise divide
  // by.
  rig.Init(spot, spot, spot, spot);
  const Vec3 corner = rig.WorldPos2MapPos(spot, 0);
  // One place near the map and one ten thousand units out: whatever the distance, the offset from
  // the corner must come to nothing.
  for (const Vec3& place : {Vec3(300, 5, 40), Vec3(-1e4f, 0, 1e4f)}) {
    const Vec3 projected = rig.WorldPos2MapPos(place, 0);
    EXPECT_TRUE(test::Near(projected, corner, 1e-4f));
  }
}

}  // namespace
}  // namespace dw
