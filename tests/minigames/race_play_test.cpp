// The horse race round the village, played by the bot from the post to the payout.
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/save/game_data_save.h"
#include "game/minigames/race/horse_ride_ctrl.h"
#include "game/minigames/race/horse_ride_pos_ctrl.h"
#include "game/minigames/race/horse_ride_states.h"
#include "game/minigames/race/ui_horse_ride.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/world/scene_references.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using Rules = HorseRideCtrl;
using Step = GameCtrlStates::HRstates;

constexpr double kFadeSeconds = 0.5;  // for a page to be fully in, before a picture

// The helpers for the race, on whichever map the derived fixture names. The order is that of a
// game: WalkToThePost, Enter, RideTheCourse, then the game over page. Each test has its own bot.
class RaceIn : public testing::Test {
 protected:
  explicit RaceIn(GameScenes place) : bot(VeteranIn(place)) { bot.WaitForPlay(); }

  static Step FlowStep() { return GameCtrlStates::HorseRideState::m_sCurHrState; }
  static bool InRace() {
    return Bot::Game().gameCtrlEntity->GetFSM().IsInState(
        GameCtrlStates::HorseRideState::Instance());
  }
  // Null when there is no window or the path finds nothing. Shows takes that as not shown, while
  // Texts needs a page that exists.
  static const Node* Page(std::string_view path) {
    const UI_HorseRide* window = UI_HorseRide::GetInstance();
    return window ? window->GetNode().Find(path) : nullptr;
  }
  static bool Shows(std::string_view path) {
    const Node* node = Page(path);
    return node && node->IsLive();
  }
  // The texts of a node's labels, in their order in the template.
  static std::vector<std::string> Texts(std::string_view path) {
    std::vector<std::string> texts;
    // A node may carry several labels, and callers pick by place: on the board's Time node, for
    // example, [1] is the running clock.
    for (Component* component : Page(path)->Components()) {
      if (const auto* label = dynamic_cast<Label*>(component)) texts.push_back(label->Text());
    }
    return texts;
  }
  static HorseRidePosCtrl& Course() { return *HorseRidePosCtrl::GetInstance(); }
  // The indices come in the order of the course, so a test can compare the whole list, such as {0,
  // 1} at the start.
  static std::vector<int> GatesOnShow() {
    std::vector<int> shown;
    for (const Ref<HorseRidePathPos>& gate : Course().Path().Gates()) {
      if (gate->IsShown()) shown.push_back(gate->index);
    }
    return shown;
  }
  static const Node& Fence() { return *NoviceVillageSceneReference::GetInstance()->objectFence; }
  // Sends the flow a message directly, which lets a test finish or give up a race at a chosen
  // moment, without riding to it.
  static void Tell(FSMMessageType message) {
    MessageDispatcher::DispatchMsg(-1, Bot::Game().gameCtrlEntity->ID(), message);
  }

  void WalkToThePost() {
    const Node* post = Course().GetMissionReceivePos();
    bot.GoTo(post->Position(), 0.5f, [] { return Bot::CanTap("buttonFollow"); });
    bot.Tap("buttonFollow");
    bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  }

  // Returns only when the clock runs, after the ready and go banners. The bet of 100 is gone by
  // then, so 500 has become 400.
  void Enter() {
    WalkToThePost();
    bot.Tap("Accept");
    bot.WaitUntil("the start", [] { return FlowStep() == Step::Runing; });
  }

  // Gallops through the gates, each time at the nearer one on show, until the finish. A picture
  // is taken as the third gate comes up.
  void RideTheCourse(std::string_view picture = "race-gates") {
    bot.Hold("Sprint");
    bool pictured = false;
    const auto steer = [&] {
      // Asked first, so that once the race is over the wait ends without another look at the
      // gates.
      if (FlowStep() != Step::Runing) return true;
      // The index is -1 before the first gate, so 1 means that two are behind him and the third is
      // next.
      if (!pictured && Course().CurReachIndex() == 1) {
        pictured = true;
        bot.SavePicture(picture);
      }
      const auto& gates = Course().Path().Gates();
      // Two gates can be on show, and the one with the lower index is the one that counts now. The
      // direction is worked out afresh at each poll, because the horse has moved since.
      bot.Steer(gates[Course().Path().GetMinShowingIndex()]->GetPosition() - Bot::Position());
      return false;
    };
    // Three times the bronze time is generous on purpose: a slow ride still finishes and is judged
    // by the test's own limits, not by this wait.
    bot.WaitUntil("the finish", steer, 3 * Rules::GetHorseGameOriData().bronze_time);
    // Sprint and stick are let go, or they would stay held over the pages that follow.
    bot.Release("Sprint");
    bot.LetGoOfStick();
  }

  Bot bot;
};

class Race : public RaceIn {
 protected:
  Race() : RaceIn(GameScenes::NoviceVillage) {}
};

// The other two courses, each ridden by the starting horse at full tilt.
class Courses : public RaceIn, public testing::WithParamInterface<GameScenes> {
 protected:
  Courses() : RaceIn(GetParam()) {}
};

TEST_F(Race, FromOnFootHeIsMountedAtTheStartAndAGoldRunPaysTheGoldRatio) {
  // The test is about being put on a horse, so he must start without one.
  ASSERT_FALSE(Bot::Game().isOnHorse);
  GameDataSave::Gold = 500;
  AchievementRealtimeData& achievements = AchievementLoader::GetAchievementRealtimeData();
  // The achievements are held by reference and change during the race, so the count from before is
  // copied.
  const int goldMedals = achievements.get_nv_ride_gold;
  const int races = DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayRide;
  WalkToThePost();
  EXPECT_EQ(Time::Scale(), 0);
  bot.Wait(kFadeSeconds);
  bot.SavePicture("race-enter");

  bot.Tap("Accept");
  EXPECT_EQ(GameDataSave::Gold, 400);
  bot.WaitUntil("the ready banner", [] { return Shows("Ready"); });
  bot.Wait(0.3);
  EXPECT_TRUE(Bot::Game().isOnHorse);
  EXPECT_FALSE(Bot::Game().canHitPlayer);
  EXPECT_TRUE(Fence().IsActive());
  EXPECT_EQ(GatesOnShow(), (std::vector{0, 1}));
  // Measured flat, so a difference in height between him and the start marker does not matter.
  EXPECT_LT(glm::length(Flattened(Bot::Position() - Course().GetPlayerPos()->Position())), 0.5f);
  // Still zero on the ready banner: the clock starts only after go.
  EXPECT_EQ(Texts("Riding/Board/Time")[1], "00:00:00");
  bot.SavePicture("race-ready");
  bot.WaitUntil("the go banner", [] { return Shows("Go"); });
  bot.WaitUntil("the clock", [] { return FlowStep() == Step::Runing; });

  // The second gate on show counts nothing before the first.
  Course().TriggerEnter(1);
  // Still no gate reached. Otherwise a rider could skip the first gate by cutting across to the
  // second.
  EXPECT_EQ(Course().CurReachIndex(), -1);
  EXPECT_EQ(GatesOnShow(), (std::vector{0, 1}));

  // 1.2 seconds shows as 00:00:01, as parts of a second are dropped. It leaves a margin on both
  // sides of the full second.
  bot.Wait(1.2);
  const RideGameOriData& race = Rules::GetHorseGameOriData();
  // The added 0.01 guards the cut to whole seconds: a limit held as 59.9999 would otherwise read
  // as 59.
  EXPECT_EQ(Texts("Riding/Board/Medal"),
            (std::vector<std::string>{
                "Gold:", Rules::SecondToHour(static_cast<int>(race.gold_time + 0.01f))}));
  EXPECT_EQ(Texts("Riding/Board/Time")[1], "00:00:01");
  bot.SavePicture("race-riding");

  RideTheCourse();
  // Read at the finish, before the wait for the game over page.
  const float time = UI_HorseRide_Creator::GetCostTime();
  bot.WaitUntil("the game over", [] { return Shows("GameOver"); });
  bot.Wait(kFadeSeconds);
  bot.SavePicture("race-game-over");
  // The prize below is worked out with the gold ratio, so a slower ride has to stop the test here.
  ASSERT_LT(time, race.gold_time);
  // The bet of 100 times the ratio, cut to whole gold.
  const int prize = static_cast<int>(race.gold_reward * 100.f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Texts("GameOver/Fit/Content/Result"),
            (std::vector<std::string>{"YOU Win!", "You win the Gold Medal! WOW!", ""}));
  EXPECT_EQ(Rules::winNumber, prize);
  EXPECT_EQ(GameDataSave::Gold, 400 + prize);
  EXPECT_EQ(achievements.get_nv_ride_gold, goldMedals + 1);
  EXPECT_EQ(DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayRide, races + 1);
  EXPECT_EQ(MissionCtrl::GetInstance()->m_dMissionSpecialData.WinRanking, 1);

  // The finish, once more, pays nothing more.
  Tell(FSMMessageType::GameHorseRideArrive);
  // A finish taken a second time would move the flow away from this step; the purse is checked
  // again after leaving.
  EXPECT_EQ(FlowStep(), Step::ShowingGameOver);

  bot.Tap("Leave");
  bot.WaitUntil("free play", [] { return !InRace() && Bot::CanTap("buttonPause"); });
  // He came on foot, but keeps the horse after the race. Everything else the race changed has to
  // be put back.
  EXPECT_TRUE(Bot::Game().isOnHorse);
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Fence().IsActive());
  EXPECT_TRUE(GatesOnShow().empty());
  EXPECT_EQ(MiniMapCtrl::GetInstance()->GetState(), MiniMapState::MiniMapWithHints);
  EXPECT_EQ(GameDataSave::Gold, 400 + prize);
}

TEST_F(Race, GivingUpFreezesTheClockPaysNothingAndNoLateFinishPaysEither) {
  GameDataSave::Gold = 500;
  const int races = DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayRide;
  Enter();
  bot.Wait(1);
  bot.PressBack();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Shows("Riding/GiveUp"));
  // The question stops the game's time, so a second later the clock must read exactly the same.
  const float stood = UI_HorseRide_Creator::GetCostTime();
  bot.Wait(1);
  EXPECT_EQ(UI_HorseRide_Creator::GetCostTime(), stood);
  bot.SavePicture("race-give-up");

  bot.PressBack();  // No
  EXPECT_EQ(Time::Scale(), 1);
  bot.WaitUntil("the question to go", [] { return !Shows("Riding/GiveUp"); });
  bot.Wait(0.5);
  // After No the clock goes on from where it stood.
  EXPECT_GT(UI_HorseRide_Creator::GetCostTime(), stood);

  bot.PressBack();
  bot.Tap("Yes");
  bot.WaitUntil("the game over", [] { return Shows("GameOver"); });
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(Texts("GameOver/Fit/Content/Result"),
            (std::vector<std::string>{"YOU LOST!", "You have given up game!", ""}));
  EXPECT_EQ(Rules::winNumber, 0);
  EXPECT_EQ(GameDataSave::Gold, 400);
  // A race given up does not count towards the daily quest, unlike one that was ridden to its end.
  EXPECT_EQ(DailyMissionLoader::GetDailyMissionRealtimeData().hasPlayRide, races);

  // Neither under the game over nor under the enter page of another race may the old one finish.
  Tell(FSMMessageType::GameHorseRideArrive);
  EXPECT_EQ(FlowStep(), Step::ShowingGameOver);
  bot.Tap("Retry");
  bot.WaitUntil("the enter page", [] { return Shows("Enter"); });
  // The enter page reached by Retry leaves time running, while the one opened from the village
  // stops it.
  EXPECT_EQ(Time::Scale(), 1);
  Tell(FSMMessageType::GameHorseRideArrive);
  // Gives a finish that was wrongly accepted the time to bring up its page.
  bot.Wait(0.5);
  EXPECT_FALSE(Shows("GameOver"));
  EXPECT_EQ(GameDataSave::Gold, 400);

  bot.PressBack();
  bot.WaitUntil("free play", [] { return !InRace() && Bot::CanTap("buttonPause"); });
  EXPECT_TRUE(Bot::Game().canHitPlayer);
  EXPECT_FALSE(Fence().IsActive());
  bot.PressBack();
  EXPECT_TRUE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Pause_Show));
}

// Once the bet is paid, the top bar's "+" may not open the store over the cut to the race. And No
// on the give-up question gives the race its buttons back only once the question has faded out: a
// back key pressed in the fade used to ask the question again at once.
TEST_F(Race, ThePaidBetShutsTheStoreAndNoReturnsTheButtonsOnlyOnceTheQuestionHasGone) {
  GameDataSave::Gold = 500;
  WalkToThePost();
  ASSERT_TRUE(Bot::CanTap("Gold/Add"));
  bot.Tap("Accept");
  // The button is still live on the screen, so it is not its absence that keeps the store shut.
  const Button& store = *Overlay().uiBackMoneyBlood->buttonGoldAdd;
  ASSERT_TRUE(store.GetNode().IsLive());
  // A plain finger at the button's centre, with frames between down and up so that both are seen.
  // Tapping by name is kept for buttons that are meant to answer.
  Input::FingerDown(0, store.CentreInPixels());
  StepFrames();
  Input::FingerUp(0);
  StepFrames();
  EXPECT_FALSE(UI_Manage::GetInstance()->ActiveWindow(UI_Manage_Message::UMM_Store_Show));
  bot.WaitUntil("the start", [] { return FlowStep() == Step::Runing; });

  bot.PressBack();
  bot.Wait(kFadeSeconds);
  bot.PressBack();  // No
  ASSERT_TRUE(Shows("Riding/GiveUp"));
  bot.PressBack();  // in the fade
  bot.WaitUntil("the question to go", [] { return !Shows("Riding/GiveUp"); });
  // Waits a little longer after the question has gone, in case the early back had been kept and
  // asked it again.
  bot.Wait(kFadeSeconds);
  EXPECT_FALSE(Shows("Riding/GiveUp"));
  EXPECT_EQ(Time::Scale(), 1);
  // The same key now works, which shows that the race has its buttons back.
  bot.PressBack();
  EXPECT_TRUE(Shows("Riding/GiveUp"));
}

// On the desktop the course is ridden with W held and the captured mouse swinging the view, which
// the horse follows; the free mouse would run into the edge of the screen after a quarter turn.
TEST_F(Race, TheCapturedMouseSteersTheGallopingHorse) {
  GameDataSave::Gold = 500;
  Enter();
  Input::KeyDown(Key::W);
  // The horse needs to be under way and running straight before its heading is taken as the start.
  bot.Wait(1.5);
  ASSERT_TRUE(Input::IsMouseCaptured());
  const auto heading = [] { return Bot::Game().ControlledNode().Euler().y; };
  const float ahead = heading();
  // 40 frames of 10 make 400 to the right, enough to ask for a turn of more than 60 degrees.
  for (int frame = 0; frame < 40; ++frame) {
    Input::MouseMove({}, {10, 0});
    StepFrames();
  }
  // The horse follows the view with a delay, so it gets time to come round.
  bot.Wait(1.5);
  EXPECT_GT(DeltaAngle(ahead, heading()), 60) << "from " << ahead << " to " << heading();

  bot.PressBack();
  StepFrames();
  EXPECT_FALSE(Input::IsMouseCaptured()) << "or nobody could answer the question";
  // Key state belongs to Input and not to the fixture, so W would stay down for later tests.
  Input::KeyUp(Key::W);
}

// He stays at the start, so no finish cuts the clock short. The limits are asked for in rising
// order, as the clock only runs forward.
TEST_F(Race, TheClockNamesTheNextMedalWithinReachUntilBronzeIsOut) {
  GameDataSave::Gold = 500;
  Enter();
  const RideGameOriData& race = Rules::GetHorseGameOriData();
  const auto limitAt = [&](float seconds) {
    // Reads 0.3 seconds after the asked time, so the label has changed and no reading falls on the
    // limit itself. The patience is added to the time that the clock needs anyway.
    bot.WaitUntil(
        "the clock", [&] { return UI_HorseRide_Creator::GetCostTime() >= seconds + 0.3f; },
        seconds + Bot::kPatience);
    // An empty list stands for a medal line that is hidden.
    return Page("Riding/Board/Medal")->IsLive() ? Texts("Riding/Board/Medal")
                                                : std::vector<std::string>{};
  };
  const auto limit = [](std::string_view medal, float seconds) {
    return std::vector<std::string>{fmt::format("{}:", medal),
                                    Rules::SecondToHour(static_cast<int>(seconds + 0.01f))};
  };
  // One second less plus the 0.3 is 0.7 seconds before the limit, so gold can still be won. The
  // next line reads 0.3 seconds after it, when silver is the best left.
  EXPECT_EQ(limitAt(race.gold_time - 1), limit("Gold", race.gold_time));
  EXPECT_EQ(limitAt(race.gold_time), limit("Silver", race.silver_time));
  EXPECT_EQ(limitAt(race.silver_time), limit("Bronze", race.bronze_time));
  EXPECT_TRUE(limitAt(race.bronze_time).empty());
  // The clock itself runs on after the last medal is out of reach.
  EXPECT_EQ(Texts("Riding/Board/Time")[1], Rules::SecondToHour(static_cast<int>(race.bronze_time)));
}

TEST_F(Race, AGiveUpJustAfterTheFinishKeepsThePrize) {
  GameDataSave::Gold = 500;
  Enter();
  // Sent right after the start, so the time is far within gold.
  Tell(FSMMessageType::GameHorseRideArrive);
  const int prize = Rules::winNumber;
  // The game over page is not up yet, so this falls between the finish and its page. The result is
  // already settled and may not be turned into a loss.
  Tell(FSMMessageType::GameHorseRideGiveUp);
  EXPECT_FALSE(Rules::GiveUp);
  EXPECT_EQ(Rules::winNumber, prize);
  bot.WaitUntil("the game over", [] { return Shows("GameOver"); });
  EXPECT_EQ(Texts("GameOver/Fit/Content/Result")[1], "You win the Gold Medal! WOW!");
}

// 40 is less than the bet of 100, so the purse stays whole and the race's state is not entered.
TEST_F(Race, AShortPurseOpensTheStoreAndStartsNoRace) {
  GameDataSave::Gold = 40;
  WalkToThePost();
  bot.Tap("Accept");
  EXPECT_EQ(GameDataSave::Gold, 40);
  EXPECT_FALSE(InRace());
  EXPECT_TRUE(Shows("Enter"));
}

// Back on the stake from the HUD gives the HUD its minimap with the icons, whatever took it away.
TEST_F(Race, BackOnTheStakeGivesTheHudItsMinimap) {
  MiniMapCtrl& map = *MiniMapCtrl::GetInstance();
  WalkToThePost();
  // Hidden by hand, so the test proves that back brings the map up and does not merely leave it as
  // it was.
  map.Hide();
  bot.PressBack();
  bot.WaitUntil("free play", [] { return !Shows("Enter") && Bot::CanTap("buttonPause"); });
  EXPECT_TRUE(map.GetNode().IsActive());
  EXPECT_EQ(map.GetState(), MiniMapState::MiniMapWithHints);
}

TEST_F(Race, ASilverRunOrBetterWinsTheRangeRider) {
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  missions.AcceptMission(MissionUnlockType::Branch, 2);
  missions.FinishedSmallStage();  // he has met Ross at the stable
  // Only in this stage does the result of a race count for the mission, so the test needs it
  // before the ride.
  ASSERT_EQ(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
  GameDataSave::Gold = 500;
  Enter();
  RideTheCourse();
  bot.WaitUntil("the game over", [] { return Shows("GameOver"); });
  EXPECT_LE(MissionCtrl::GetInstance()->m_dMissionData.HorseRideWinSilver, 2);
  // The mission has moved on from the stage that asks for the race.
  EXPECT_NE(MissionCtrl::GetCurMissionType(), MissionType::SmallGame);
}

TEST_P(Courses, TheStartingHorseWinsAMedalRidingFlatOut) {
  GameDataSave::Gold = 500;
  Enter();
  EXPECT_EQ(GatesOnShow(), (std::vector{0, 1}));
  // The course is part of the picture's name, so that the two runs do not overwrite each other.
  RideTheCourse(fmt::format("race-gates-{}", EnumName(GetParam())));
  const float time = UI_HorseRide_Creator::GetCostTime();
  const RideGameOriData& race = Rules::GetHorseGameOriData();
  // Written into the test's report, where the ridden time can be read when the limits are tuned,
  // even if the test passes.
  RecordProperty("seconds", std::to_string(time));
  // The row of the race table must be the one for this map, or the limits below would be those of
  // another course.
  EXPECT_EQ(race.gameScene, GetParam());
  EXPECT_LT(time, race.bronze_time);
  // Bounds the time from below as well: with a gold limit of 50 seconds, a flat-out ride of 40 or
  // less would fail.
  EXPECT_GT(time, race.gold_time * 0.8f) << "a limit too easy";
  bot.WaitUntil("the game over", [] { return Shows("GameOver"); });
  EXPECT_EQ(Texts("GameOver/Fit/Content/Result")[0], "YOU Win!");
}

// The last argument names each case after its map instead of by number. GoogleTest accepts only
// letters, digits and underscores there, which an enum's name satisfies.
INSTANTIATE_TEST_SUITE_P(Places, Courses, testing::Values(GameScenes::Canyon, GameScenes::Mine),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace dw::test
