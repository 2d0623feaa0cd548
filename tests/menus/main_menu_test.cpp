/*
 * Works the main menu by taps and keys and checks what it opens, plays, saves and asks of the
 * advertisement service. Each test launches the app, through Launch or by hand, and reads the
 * outcome from the windows, the save data, the clock or the host's record of events. Where calls
 * for a banner matter, a counting service takes over after the launch.
 */
#include "game/menus/main_menu.h"

#include "engine/base/clock.h"
#include "engine/shell/application.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/menus/credits.h"
#include "game/services/ads.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using MainMenu = MenuTest;

// Takes over as the advertisement service on construction and counts the calls for a banner;
// hasBanner decides whether a call leaves one showing. Tests build it after Launch, so the
// launch's own calls are not counted.
struct BannerAds final : services::AdService {
  BannerAds() { Provide(); }

  bool ShowUIAds(std::string_view) override {
    ++requests;
    return showing = hasBanner;
  }
  void HideAllUIAds(bool) override { showing = false; }

  bool ShowFullInterstitial(bool) override { return false; }
  bool IsFullInterstitialShowing() override { return false; }
  void RewardedVideoOpen(bool) override {}
  void ClearRecoverAds() override {}
  void BindSceneAds(Node&, Node&) override {}
  void SetPauseBlocked(bool) override {}
  void SetLogGameTimeTypeStart(LogGameTimeType) override {}
  void LogLogGameTimeType() override {}

  bool hasBanner = true;
  bool showing = false;
  int requests = 0;
};

bool IsMusicPlaying() {
  return AudioController::GetInstance()->GetAudioSource(AudioName::music_main)->IsPlaying();
}

TEST_F(MainMenu, AtTheFirstLaunchOnlyStartAndTheWayOutCanBeReached) {
  Launch(Save::Fresh);
  EXPECT_TRUE(IsMusicPlaying());
  EXPECT_FALSE(CanTap("MainMenu/Settings"));
  EXPECT_FALSE(Shows("MainMenu/MoreGames/Dot"));
  PressBack();
  EXPECT_FALSE(CanTap("MainMenu/Start"));
  Tap("Exit/No");

  // The lesson follows, which does not pause; the menu's other buttons wait until it is over.
  StartPlay();
  EXPECT_THAT(app->GetHost().Recorded().events, Contains(HasSubstr("guide/2")));
  PressBack();
  EXPECT_FALSE(Shows("Pause"));
}

// Enter stands in for Start, but only for a tap that would reach it: not under another window,
// and at the first launch over the lesson's dimmed backdrop, which Start is lifted above.
TEST_F(MainMenu, EnterStartsPlayWhereATapOnStartWould) {
  for (const Save save : {Save::Fresh, Save::PastTutorial}) {
    SCOPED_TRACE(save == Save::Fresh ? "fresh" : "past the lesson");
    Launch(save);
    if (save == Save::PastTutorial) {
      Tap("MainMenu/Settings");
      // Start is still live under the settings but is not the top hit, so Enter must do nothing
      // here.
      PressEnter();
      EXPECT_TRUE(Shows("Setting"));
      EXPECT_TRUE(Shows("MainMenu/Start"));
      PressBack();
    }
    PressEnter();
    AwaitPlay();
    EXPECT_FALSE(Shows("MainMenu"));
  }
}

TEST_F(MainMenu, SwitchesActAtOnceAndExitSavesThem) {
  Launch();
  Tap("MainMenu/Settings");
  Tap("Setting/Music/Switch");
  EXPECT_FALSE(IsMusicPlaying());
  EXPECT_EQ(Find("Setting/Music/Switch")->Require<Sprite>().SpriteName(), "BT_guanBiNiu");
  EXPECT_EQ(Find("Setting/Sound/Switch")->Require<Sprite>().SpriteName(), "BT_daKaiNiu");
  PressBack();
  PressBack();
  Tap("Exit/Yes");
  EXPECT_TRUE(Application::IsQuitRequested());
  // Set to the opposite in memory, so that the false expected below has to come from the saved
  // data.
  GameDataSave::IsMusicOn = true;
  GameDataSave::AwakeLoad();
  EXPECT_FALSE(GameDataSave::IsMusicOn);
}

TEST_F(MainMenu, OfTwoClicksInQuickSuccessionOnlyTheFirstActs) {
  Launch();
  // Emitted directly because Tap waits half a second after each press, too long for a quick second
  // click.
  Find("MainMenu/MoreGames")->Require<Button>().clicked.Emit();
  StepSeconds(0.05);
  Find("MainMenu/Settings")->Require<Button>().clicked.Emit();
  EXPECT_TRUE(GameDataSave::ClickedMoregames);
  EXPECT_FALSE(Shows("MainMenu/MoreGames/Dot"));
  EXPECT_FALSE(Shows("Setting"));
}

TEST_F(MainMenu, TheBannerMakesRoomForDialogsAndIsAskedForTwentyTimesMore) {
  Launch();
  BannerAds ads;
  PressBack();
  Tap("Exit/No");
  EXPECT_TRUE(ads.showing);
  Tap("MainMenu/Settings");
  EXPECT_FALSE(ads.showing);

  ads.hasBanner = false;
  Tap("Setting/Credits");
  ads.requests = 0;
  PressBack();
  StepSeconds(25);
  // One call as the menu shows again, then twenty repeats. The count was cleared while the credits
  // were still open, so nothing earlier is in it.
  EXPECT_EQ(ads.requests, 21);
}

TEST_F(MainMenu, WithNoBonusToClaimTheLaunchBringsTodaysOffer) {
  // Launch would mark today's offer as seen, so the app is started by hand.
  app.emplace(Options{.dataDir = Folder()});
  app->GetHost().knobs.offline = true;
  StepFrames();
  GameDataSave::HasPlayedTutorial = true;
  AwaitMenu();
  EXPECT_FALSE(Shows("MainMenu/Bonus/Dot"));
  EXPECT_EQ(GameDataSave::LTO_ShowDay, MathfVec::GetNativeDayTime());
  EXPECT_THAT(app->GetHost().Recorded().events, Contains("LTO/LTO_show/1").Times(1));
}

TEST_F(MainMenu, CreditsThatRunOutDuringTheirFadeEndOnlyOnce) {
  Launch();
  Tap("MainMenu/Settings");
  Tap("Setting/Credits");
  // No frame passes between the two endings, so the fade has not finished when the second comes.
  // The service is put in place between them and counts what the second causes.
  UI_Credits::GetInstance()->KeyEscapeClicked();
  BannerAds ads;  // every show of the menu asks for its banner
  UI_Credits::GetInstance()->WordsShowingFinished();
  EXPECT_EQ(ads.requests, 0);
}

TEST_F(MainMenu, TheExitDialogPopsNoTimeScale) {
  Launch();
  PlayState::SetTimeScale(0);  // as a mini-game leaves the stack
  PlayState::SetTimeScale(1);
  PressBack();
  Tap("Exit/No");
  // A dialog that popped a scale it had never pushed would bring back the 0 beneath.
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace dw::test
