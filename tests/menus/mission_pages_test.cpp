#include "engine/base/clock.h"
#include "engine/shell/messages.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/menus/mission_relate/mission_relate.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/services/player_control.h"
#include "game/shop/preview.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum MissionRelateWindows;

// The first main mission: 600 gold, 60 pistol bullets and 5 gun parts; 3 gems for two headshots,
// 5 gun parts for a hit rate of a half. A replay pays 150 gold and 2 gun parts.
constexpr int kFirstGold = 600;
constexpr int kHeadshotGems = 3;
constexpr int kReplayGold = 150;

// On the weakest tier the container is built by each show, and destroyed when the offer closes.
class MissionPages : public MenuTest, public testing::WithParamInterface<TierSetting> {
 protected:
  void SetUp() override {
    Launch(Save::PastTutorial, GetParam());
    StartPlay();
  }

  static MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
  static MissionRealData& FirstRecord() { return MissionMainLoader::GetMissionMainRealData(0); }
  static int Blood() { return MyPlayerLoader::GetMyPlayerRealtimeData().current_blood; }

  static void Open(MissionRelateWindows page, MissionUnlockType kind = MissionUnlockType::Main,
                   int missionID = 0) {
    UI_Manage::Send(UI_Manage_Message::UMM_MissionRelate_Show,
                    UIMissionRelatePara{page, UIWindows::PlayingUI, kind, missionID});
    StepSeconds(0.5);
  }

  static std::string TextOf(std::string_view path) { return Find(path)->Require<Label>().Text(); }

  // The first mission, with its first objective met and the second not.
  static void AcceptFirstWithOneObjective() {
    Ctrl().AcceptMission(MissionUnlockType::Main, 0);
    MissionSpecialData& did = Ctrl().m_dMissionSpecialData;
    did.HeadShotNum = 2;
    did.HitSumNum = 10;
    did.HitNum = 1;
  }

  static void DieInMission() {
    constexpr int kFatalBlow = 100'000;
    ASSERT_TRUE(StepUntil([] { return GameCtrl::GetInstance()->GetCanHitPlayer(); }));
    services::PlayerControl().SubPlayerBlood(kFatalBlow, Vec3(0));
    ASSERT_TRUE(StepUntil([] { return Shows("MissionRelate/FailedPage"); }));
    StepSeconds(0.5);
  }

  static int VisibleStars() {
    int shown = 0;
    for (const char* star : {"SuccessPage/Star1", "SuccessPage/Star2", "SuccessPage/Star3"}) {
      shown += Shows(fmt::format("MissionRelate/{}", star));
    }
    return shown;
  }
};

TEST_P(MissionPages, TheOfferShowsTheMissionAndBothWaysOutRestorePlayOnce) {
  for (const std::string_view button : {"AcceptPage/Close", "AcceptPage/Accept"}) {
    SCOPED_TRACE(button);
    Open(MissionAccept);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Title"), "MAIN QUEST");
    EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Name"), "Beginner's Luck");
    EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Reward1"), fmt::format("x{}", kFirstGold));
    EXPECT_TRUE(Shows("MissionRelate/AcceptPage/Objective1"));
    EXPECT_TRUE(Shows("MissionRelate/AcceptPage/Objective2"));
    EXPECT_FALSE(Shows("MissionRelate/AcceptPage/Accepted"));

    Tap(fmt::format("MissionRelate/{}", button));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("MissionRelate/AcceptPage"));
    EXPECT_EQ(Find("MissionRelate") == nullptr, GetParam() == TierSetting::low);
  }
  EXPECT_TRUE(GameDataSave::ReceivedCurMissionMain);
  EXPECT_EQ(MissionCtrl::GetCurMissionType(), MissionType::ArriveDes);

  // The back key stands in for the close button.
  Open(MissionAccept);
  PressBack();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Shows("MissionRelate/AcceptPage"));
}

// Enter stands in for Accept; an offer that another mission blocks has no Accept, and stays.
TEST_P(MissionPages, EnterAcceptsAnOfferThatCanBeAccepted) {
  Open(MissionAccept);
  PressEnter();
  EXPECT_FALSE(Shows("MissionRelate/AcceptPage"));
  EXPECT_TRUE(GameDataSave::ReceivedCurMissionMain);
  EXPECT_EQ(Time::Scale(), 1);

  Open(MissionAccept, MissionUnlockType::Branch, 0);
  PressEnter();
  EXPECT_TRUE(Shows("MissionRelate/AcceptPage/Accepted"));
  EXPECT_EQ(Time::Scale(), 0);
}

// Frank offers the first mission, Eve the second. The weakest tier shows no characters, and the
// hat stands in for the giver there.
TEST_P(MissionPages, TheOfferShowsItsGiversFaceWhereTheDeviceShowsCharacters) {
  const bool faces = GetParam() != TierSetting::low;
  UI_Shop_Model& stage = *UI_Shop_Model::GetInstance();
  for (const int mission : {0, 1}) {
    SCOPED_TRACE(mission);
    Open(MissionAccept, MissionUnlockType::Main, mission);
    EXPECT_EQ(Shows("MissionRelate/AcceptPage/Giver/Face"), faces);
    if (faces) {
      ASSERT_TRUE(StepUntil([&] { return stage.NpcModel(); }));
      const int giver = MissionMainLoader::GetMissionOriData(mission).mission_animal_ID;
      const AnimalType type = NonTaskNpcLoader::GetNPCenemyOriData(giver).animalType;
      EXPECT_TRUE(stage.NpcModel()->Require<AnimationIgnoreTimescale>().IsPlaying(
          UI_Shop_Model::GetNpcIdleAnimation(type)));
      EXPECT_EQ(Find("MissionRelate/AcceptPage/Giver/Face/Picture")->Require<Picture>().texture,
                stage.GetModelTexture());
    }
    Tap("MissionRelate/AcceptPage/Close");
    StepSeconds(0.5);
    EXPECT_EQ(stage.CurrentType(), ShopModelType::Null);
  }
}

TEST_P(MissionPages, AnOfferWhileAnotherRunsAndOneFinishedBefore) {
  Ctrl().AcceptMission(MissionUnlockType::Main, 0);
  MissionBranchLoader::GetMissionBranchRealData(0).hasFinished = true;
  MissionBranchLoader::GetMissionBranchRealData(0).hasFinishedSpecial1 = true;
  const MissionBaseOriData& side = MissionCtrl::MissionRow(MissionUnlockType::Branch, 0);

  Open(MissionAccept, MissionUnlockType::Branch, 0);
  EXPECT_FALSE(Shows("MissionRelate/AcceptPage/Accept"));
  EXPECT_TRUE(Shows("MissionRelate/AcceptPage/Accepted"));
  EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Accepted"), "Finish the quest under way first");
  EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Name"), "Beginner's Luck");  // the running one's
  // The side mission's replay rewards, and only the objective not met yet.
  EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Reward1"), fmt::format("x{}", side.replay_num1));
  EXPECT_FALSE(Shows("MissionRelate/AcceptPage/Objective1"));
  EXPECT_EQ(Shows("MissionRelate/AcceptPage/Objective2"),
            side.specialMission02 != MissionSpecialType::Null);
  PressBack();
  EXPECT_EQ(Time::Scale(), 1);

  // Its own giver, met again, says that it is under way; the same id of the other kind does not.
  StepSeconds(0.5);
  Open(MissionAccept, MissionUnlockType::Main, 0);
  EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Accepted"), "This quest is under way");
  PressBack();
  StepSeconds(0.5);
  Open(MissionAccept, MissionUnlockType::Branch, 0);
  EXPECT_EQ(TextOf("MissionRelate/AcceptPage/Accepted"), "Finish the quest under way first");
  PressBack();
}

TEST_P(MissionPages, AFirstWinPaysWithTheGoldBonusAndAStarForTheObjectiveMet) {
  GameCtrl::GetInstance()->m_pCtrlPlayer->Data().m_dPropertyAdd.GetMoreGold = 0.35f;
  AcceptFirstWithOneObjective();
  const int gold = GameDataSave::Gold;
  const int gems = GameDataSave::Gem;

  Open(MissionSuccess);
  const int paid = kFirstGold + 210;  // 0.35 of 600, in single precision
  EXPECT_EQ(GameDataSave::Gold - gold, paid);
  EXPECT_EQ(GameDataSave::Gem - gems, kHeadshotGems);
  EXPECT_EQ(TextOf("MissionRelate/SuccessPage/Reward1"), fmt::format("x{}", paid));
  EXPECT_EQ(VisibleStars(), 2);
  EXPECT_TRUE(FirstRecord().hasFinished && FirstRecord().hasFinishedSpecial1);
  EXPECT_FALSE(FirstRecord().hasFinishedSpecial2);
  EXPECT_FALSE(MissionCtrl::IsInMission());

  PressBack();
  EXPECT_TRUE(Shows("MissionRelate/SuccessPage"));
  EXPECT_EQ(Time::Scale(), 0);

  Tap("MissionRelate/SuccessPage/OkReplay/OK");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(GameDataSave::MissionMainID, 1);
  EXPECT_TRUE(GameDataSave::HasPlayedMissionScale);
  EXPECT_EQ(GameDataSave::Gold - gold, paid);  // nothing more during the fade
}

TEST_P(MissionPages, AReplayPaysItsOwnRewardsAndOnlyTheObjectiveMetNow) {
  FirstRecord().hasFinished = FirstRecord().hasFinishedSpecial1 = true;
  Ctrl().AcceptMission(MissionUnlockType::Main, 0);
  Ctrl().m_dMissionSpecialData.HitSumNum = 2;
  Ctrl().m_dMissionSpecialData.HitNum = 2;
  const int gold = GameDataSave::Gold;
  const int gems = GameDataSave::Gem;

  Open(MissionSuccess);
  EXPECT_EQ(GameDataSave::Gold - gold, kReplayGold);
  EXPECT_EQ(GameDataSave::Gem, gems);  // the headshots paid the first time
  EXPECT_TRUE(FirstRecord().hasFinishedSpecial2);
  EXPECT_EQ(VisibleStars(), 3);
  EXPECT_TRUE(Shows("MissionRelate/SuccessPage/Objective2/Reward"));
  EXPECT_FALSE(Shows("MissionRelate/SuccessPage/Objective1/Reward"));
  Tap("MissionRelate/SuccessPage/OkReplay/OK");
}

TEST_P(MissionPages, AMissionWithAMiniGameCannotBeReplayedFromItsPage) {
  GameDataSave::MissionMainID = 1;  // a dance and a shooting contest
  Ctrl().AcceptMission(MissionUnlockType::Main, 1);
  Open(MissionSuccess);
  EXPECT_TRUE(Shows("MissionRelate/SuccessPage/OkAlone/OK"));
  EXPECT_FALSE(Shows("MissionRelate/SuccessPage/OkReplay"));
  Tap("MissionRelate/SuccessPage/OkAlone/OK");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(MissionPages, AContinueCostsFiveGemsAndIsRefusedWithFour) {
  Ctrl().AcceptMission(MissionUnlockType::Main, 0);
  GameDataSave::Gem = 4;
  DieInMission();
  EXPECT_FALSE(Shows("MissionRelate/FailedPage/RetryOnly"));
  Tap("MissionRelate/FailedPage/RetryContinue/Continue");
  EXPECT_EQ(GameDataSave::Gem, 4);
  EXPECT_TRUE(Shows("MissionRelate/FailedPage"));
  EXPECT_EQ(Time::Scale(), 0);
  // The store offers the missing diamonds over it; Back uncovers it again.
  EXPECT_TRUE(Shows("Store"));
  PressBack();

  GameDataSave::Gem = 5;
  Tap("MissionRelate/FailedPage/RetryContinue/Continue");
  EXPECT_EQ(GameDataSave::Gem, 0);
  EXPECT_EQ(Blood(), MyPlayerLoader::GetMyPlayerRealtimeData().max_blood);
  EXPECT_FALSE(Shows("MissionRelate/FailedPage"));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(MissionCtrl::IsInMission());
}

// Each way off the give-up page over the failed page must leave the back key to the HUD.
TEST_P(MissionPages, AfterTheGiveUpPageTheBackKeyStillReachesThePause) {
  struct Case {
    std::string_view button;
    bool stillInMission;
  };
  for (const Case& way : {Case{"GiveUpPage/GiveUp", false}, Case{"GiveUpPage/Retry", true}}) {
    SCOPED_TRACE(way.button);
    Ctrl().AcceptMission(MissionUnlockType::Main, 0);
    DieInMission();
    // The second failure brings the special offers in place of an ad.
    if (Shows("SaleOffer")) Tap("SaleOffer/Close");
    Tap("MissionRelate/FailedPage/Close");
    ASSERT_TRUE(Shows("MissionRelate/GiveUpPage"));
    PressBack();  // as Back: the failed page is there again
    EXPECT_FALSE(Shows("MissionRelate/GiveUpPage"));
    EXPECT_TRUE(Shows("MissionRelate/FailedPage"));
    Tap("MissionRelate/FailedPage/Close");

    Tap(fmt::format("MissionRelate/{}", way.button));
    EXPECT_FALSE(Shows("MissionRelate/FailedPage"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(MissionCtrl::IsInMission(), way.stillInMission);
    if (!way.stillInMission) {
      EXPECT_EQ(Blood(), 10);
    }

    PressBack();
    EXPECT_TRUE(Shows("Pause"));
    Tap("Pause/Resume");
    EXPECT_EQ(Time::Scale(), 1);
    if (MissionCtrl::IsInMission()) Ctrl().MissionFailedClear();
    StepSeconds(2);
  }
}

TEST_P(MissionPages, LeavingDuringAFightAsksFirstAndGivingUpLetsHimStay) {
  if (GetParam() == TierSetting::low) GTEST_SKIP() << "the weakest phones play in the Bar";
  Ctrl().AcceptMission(MissionUnlockType::Main, 0);
  Ctrl().FinishedSmallStage();  // on to the fight
  ASSERT_EQ(MissionCtrl::GetCurMissionType(), MissionType::KillEnemy);

  EXPECT_TRUE(Ctrl().GameSceneExit(GameScenes::Canyon));  // as the exit asks, when he takes it
  StepSeconds(0.5);
  ASSERT_TRUE(Shows("MissionRelate/GiveUpPage"));
  EXPECT_EQ(Time::Scale(), 0);
  Tap("MissionRelate/GiveUpPage/GiveUp");
  EXPECT_FALSE(MissionCtrl::IsInMission());
  EXPECT_EQ(Time::Scale(), 1);
  PressBack();
  EXPECT_TRUE(Shows("Pause"));
}

TEST_P(MissionPages, AVideosRewardContinuesOnceAndOnlyWhileThePageIsOpen) {
  app->GetHost().knobs.video = DesktopHost::VideoOutcome::Skip;
  Ctrl().AcceptMission(MissionUnlockType::Main, 0);
  DieInMission();
  StepSeconds(0.5);  // the poll finds the video ready
  Tap("MissionRelate/FailedPage/RetryContinue/Video");
  EXPECT_TRUE(Shows("MissionRelate/FailedPage"));

  PlayState::SetTimeScale(1);  // a stale one, for a second hide to pop
  PlayState::SetTimeScale(0);
  for (int reward = 0; reward < 2; ++reward) {
    DeliverMessage(host_message::kReceiver, host_message::kVideoWatched);
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_EQ(Blood(), MyPlayerLoader::GetMyPlayerRealtimeData().max_blood);
  EXPECT_EQ(GameDataSave::Gem, 0);
}

// The hints point at the page's own buttons, which a tap must reach through the hint's backdrop.
TEST_P(MissionPages, FailuresInARowBringTheirHintsOnce) {
  constexpr double kPastTheAdSpacing = 19;
  const auto hint = [] { return Overlay().uiTutorial->GetCurStep(); };
  const auto fail = [&] {
    StepSeconds(kPastTheAdSpacing);
    Open(MissionFailed_Retry);
    // Every second failure brings the special offers in place of an ad.
    if (Shows("SaleOffer")) Tap("SaleOffer/Close");
  };

  // The third failure of a rich player with no good gun points at the shop.
  GameDataSave::Gold = 10'000;
  Ctrl().AcceptMission(MissionUnlockType::Main, 0);
  for (int failure = 1; failure <= 3; ++failure) {
    SCOPED_TRACE(failure);
    fail();
    EXPECT_EQ(hint() == TutorialStep::MissionFailedBuyWeapon, failure == 3);
    if (failure < 3) Tap("MissionRelate/FailedPage/RetryOnly/Retry");
  }
  Tap("MissionRelate/FailedPage/Store");
  EXPECT_NE(hint(), TutorialStep::MissionFailedBuyWeapon);
  // The shop opens over the page, and its Back brings the page again.
  StepSeconds(1);
  PressBack();
  StepSeconds(1);
  Tap("MissionRelate/FailedPage/RetryOnly/Retry");
  Ctrl().MissionFailedClear();

  // The fifth of one side mission in a row points at Give up, and never again.
  Ctrl().AcceptMission(MissionUnlockType::Branch, 0);
  for (int failure = 1; failure <= 6; ++failure) {
    SCOPED_TRACE(failure);
    fail();
    EXPECT_EQ(hint() == TutorialStep::MissionFailedCloseGiveUp, failure == 5);
    if (failure == 5) {
      Tap("MissionRelate/FailedPage/Close");
      EXPECT_NE(hint(), TutorialStep::MissionFailedCloseGiveUp);
      Tap("MissionRelate/GiveUpPage/Retry");
    } else {
      Tap("MissionRelate/FailedPage/RetryOnly/Retry");
    }
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_TRUE(GameDataSave::HasPlayedBuyWeapon && GameDataSave::HasPlayedCloseGiveUp);
}

INSTANTIATE_TEST_SUITE_P(Tiers, MissionPages, testing::Values(TierSetting::high, TierSetting::low),
                         [](const auto& tier) { return std::string(EnumName(tier.param)); });

}  // namespace
}  // namespace dw::test
