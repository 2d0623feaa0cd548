// What the five mini-games share: the hub's markers, the bet, the payout with the gold bonus and
// the game-over page that shows it.
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"
#include "game/minigames/darts/dart_ctrl.h"
#include "game/minigames/darts/ui_dart.h"
#include "game/minigames/duel/quick_draw_ctrl.h"
#include "game/minigames/duel/ui_quick_draw.h"
#include "game/minigames/frame/game_road.h"
#include "game/minigames/frame/mini_game_ctrl.h"
#include "game/minigames/frame/mini_game_info.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "game/minigames/practice/ui_shoot_practice.h"
#include "game/minigames/race/horse_ride_ctrl.h"
#include "game/minigames/race/ui_horse_ride.h"
#include "game/overlay/ui_manage.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

// A post of another game, as its own post controller would hold it.
class DartPosts final : public MiniGamePosCtrl {
 public:
  DartPosts() : MiniGamePosCtrl(MiniGameType::Dart) {}
  // The anchor is a member of the base that its controllers fill in. This opens it to the test, so
  // a post can be made without a scene template.
  void SetPost(Node& post) { MissionReceivePos = post; }
};

class MiniGameFrame : public testing::Test {
 protected:
  MiniGameFrame() { bot.WaitForPlay(); }

  // Built before the constructor's body runs, which is why WaitForPlay can be called there.
  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(MiniGameFrame, PostsAreMarkedInTheirOrderAndAParkedMarkerStaysOutOfPlay) {
  // The village's own hub, which set its markers before the darts post below existed. It therefore
  // has no dart marker, and the post shows up in the fresh hub alone.
  MiniGameCtrl& hub = *MiniGameCtrl::GetInstance();
  DartPosts& darts = Node::Create("Darts").Add<DartPosts>();
  darts.SetPost(Node::Create("MissionReceivePos", &darts.GetNode()));
  Node::Create("NoPost").Add<DartPosts>();  // a second one, and without an anchor, counts for none

  // Made after the posts, because InitMiniGame marks the posts it finds at that moment.
  MiniGameCtrl& fresh = Node::Create("Hub").Add<MiniGameCtrl>();
  fresh.InitMiniGame();
  EXPECT_EQ(fresh.PlacedEffects(),
            (std::vector{Effects::ShootPracticeEffect, Effects::QuickDrawEffect,
                         Effects::HorseRideEffect, Effects::DartEffect}));

  const std::vector village{Effects::ShootPracticeEffect, Effects::QuickDrawEffect,
                            Effects::HorseRideEffect};
  // Parking a marker that is not placed, or bringing back one that is not parked, must change
  // neither list. Otherwise a marker could end up in a list twice or appear from nowhere.
  hub.DisableEffect(Effects::DartEffect);          // not placed
  hub.EnableEffect(Effects::ShootPracticeEffect);  // not parked
  EXPECT_EQ(hub.PlacedEffects(), village);
  EXPECT_TRUE(hub.ParkedEffects().empty());

  hub.DisableEffect(Effects::ShootPracticeEffect);
  EXPECT_EQ(hub.PlacedEffects(), (std::vector{Effects::QuickDrawEffect, Effects::HorseRideEffect}));
  EXPECT_EQ(hub.ParkedEffects(), std::vector{Effects::ShootPracticeEffect});
  hub.EnableEffect(Effects::ShootPracticeEffect);
  // A marker that comes back joins the end, so shoot practice moves from first to last.
  EXPECT_EQ(hub.PlacedEffects(), (std::vector{Effects::QuickDrawEffect, Effects::HorseRideEffect,
                                              Effects::ShootPracticeEffect}));
  EXPECT_TRUE(hub.ParkedEffects().empty());
}

TEST_F(MiniGameFrame, BetsArePaidOnlyFromAFullPurseAndWinningsGetTheGoldBonus) {
  GameDataSave::Gold = 100;
  // One coin short is refused, and nothing is taken. A bet equal to the purse is accepted and
  // empties it.
  EXPECT_FALSE(PayBet(PriceType::Gold, 101, UIWindows::ShootPracticeUI));
  EXPECT_EQ(GameDataSave::Gold, 100);
  EXPECT_TRUE(PayBet(PriceType::Gold, 100, UIWindows::ShootPracticeUI));
  EXPECT_EQ(GameDataSave::Gold, 0);

  // A reference to the player's live data, so setting it in the loop changes what PayWinnings
  // reads.
  float& bonus = Bot::Game().m_pCtrlPlayer->Data().m_dPropertyAdd.GetMoreGold;
  struct Case {
    PriceType currency;
    float bonus;
    int won, paid;
  };
  // The bonus applies to gold and is cut to whole coins before it is added: 150 + 15 = 165, and
  // 133 + 19 = 152. Gems are paid as won.
  const Case cases[] = {{PriceType::Gold, 0.1f, 150, 165},
                        {PriceType::Gold, 0.1f, 0, 0},
                        {PriceType::Gold, 0.15f, 133, 152},  // 19.95 is truncated
                        {PriceType::Gem, 0.1f, 150, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {} at {}", c.won, c.currency, c.bonus));
    bonus = c.bonus;
    // The purse is not reset between the cases, so each one compares against what it started with.
    const int gold = GameDataSave::Gold, gems = GameDataSave::Gem;
    EXPECT_EQ(PayWinnings(c.currency, c.won), c.paid);
    EXPECT_EQ(GameDataSave::Gold - gold, c.currency == PriceType::Gold ? c.paid : 0);
    EXPECT_EQ(GameDataSave::Gem - gems, c.currency == PriceType::Gem ? c.paid : 0);
  }
}

TEST_F(MiniGameFrame, TheBetStaysWithinItsBoundsAndStartsAfreshOnEveryShow) {
  struct Case {
    MiniGameType game;
    int firstBet;
    int (*bet)();
  };
  // Each offers its own first bet, and any may be played for as little as 50.
  const Case cases[] = {
      {MiniGameType::ShootPractice, 50,
       [] { return UI_ShootPractice::GetInstance()->GetBetNumber(); }},
      {MiniGameType::HorseRide, 100, [] { return UI_HorseRide::GetInstance()->GetBetNumber(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.game)));
    const Vec3 post = MiniGamePosCtrl::Of(c.game)->GetMissionReceivePos()->Position();
    // At this game's post, not still at the last one's.
    bot.GoTo(post, 0.5f, [&] {
      return Bot::CanTap("buttonFollow") && glm::distance(Bot::Position(), post) < 3;
    });
    const auto open = [&] {
      bot.Tap("buttonFollow");
      bot.WaitUntil("the bet", [] { return Bot::CanTap("More"); });
    };
    open();
    EXPECT_EQ(c.bet(), c.firstBet);
    // From 50 it takes nine steps of 50 to reach 500, and from 100 eight, so eleven taps push
    // against the upper bound in both games.
    for (int tap = 0; tap < 11; ++tap) bot.Tap("More");
    EXPECT_EQ(c.bet(), 500);
    bot.Tap("Less");
    EXPECT_EQ(c.bet(), 450);
    // Eight steps lead from 450 down to 50. The other three must not take the bet any lower.
    for (int tap = 0; tap < 11; ++tap) bot.Tap("Less");
    EXPECT_EQ(c.bet(), 50);
    // Leaves shoot practice at a bet of 100, so the 50 read after reopening shows that the page
    // did not keep the old one.
    bot.Tap("More");

    bot.Tap("Close");
    bot.WaitUntil("free play", [] { return Bot::CanTap("buttonFollow"); });
    open();
    EXPECT_EQ(c.bet(), c.firstBet);
    // The next game's post can only be walked to once this page is closed.
    bot.Tap("Close");
    bot.WaitUntil("free play", [] { return Bot::CanTap("buttonFollow"); });
  }
}

template <class Window>
Node* GameOverOf() {
  // The window must exist by now, as the instance is used unchecked. The table therefore holds
  // this as a function and calls it after the page has been shown.
  return Window::GetInstance()->GetNode().Find("GameOver");
}

// The labels' texts and the sprites' names on one row of a page, in their order.
std::vector<std::string> Texts(const Node& row) {
  std::vector<std::string> texts;
  // Looks at the row's own components and not at its children. Parts that are neither label nor
  // sprite are passed over.
  for (Component* part : row.Components()) {
    if (const auto* label = dynamic_cast<Label*>(part)) texts.push_back(label->Text());
    if (const auto* sprite = dynamic_cast<Sprite*>(part)) texts.push_back(sprite->SpriteName());
  }
  return texts;
}

TEST_F(MiniGameFrame, EveryGameOverFreezesPlayAndShowsTheBetBesideWhatWasPaidWithTheBonus) {
  struct Case {
    MiniGameType game;
    // References to the controllers' own static numbers: writing through them sets up the finished
    // game, and reading them back shows what the page made of it.
    int &bet, &won;
    void (*showGameOver)();
    Node* (*page)();
  };
  const Case cases[] = {
      {MiniGameType::QuickDraw, QuickDrawCtrl::betNumber, QuickDrawCtrl::winNumber,
       [] {
         UI_Manage::Send(UI_Manage_Message::UMM_QuickDraw_Show,
                         UIQrPara{QuickDrawWindows::GameOver});
       },
       GameOverOf<UI_QuickDraw>},
      {MiniGameType::ShootPractice, ShootPracticeCtrl::betNumber, ShootPracticeCtrl::winNumber,
       [] {
         UI_Manage::Send(UI_Manage_Message::UMM_ShootPractice_Show,
                         UISpPara{ShootPracticeWindows::GameOver});
       },
       GameOverOf<UI_ShootPractice>},
      {MiniGameType::HorseRide, HorseRideCtrl::betNumber, HorseRideCtrl::winNumber,
       [] {
         UI_Manage::Send(UI_Manage_Message::UMM_HorseRide_Show,
                         UIHrPara{HorseRideWindows::GameOver});
       },
       GameOverOf<UI_HorseRide>},
      {MiniGameType::Dart, DartCtrl::betNumber, DartCtrl::winNumber,
       [] { UI_Manage::Send(UI_Manage_Message::UMM_Dart_Show, UIDartPara{DartWindows::GameOver}); },
       GameOverOf<UI_Dart>},
  };
  Bot::Game().m_pCtrlPlayer->Data().m_dPropertyAdd.GetMoreGold = 0.1f;
  const std::string coin(CurrencySprite(PriceType::Gold));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.game)));
    c.bet = 100;
    c.won = 150;
    // Read before the page is shown, because showing it is what pays the winnings.
    const int gold = GameDataSave::Gold;
    c.showGameOver();
    bot.Wait(0.5);
    Node& page = *c.page();
    ASSERT_TRUE(page.IsLive());
    EXPECT_EQ(Time::Scale(), 0);
    // The page replaces the winnings by the sum paid, 150 + 15 at a bonus of 0.1, so the number
    // shown matches what reached the purse.
    EXPECT_EQ(c.won, 165) << "what was paid, bonus and all";
    EXPECT_EQ(GameDataSave::Gold, gold + 165);
    const std::vector<std::string> bet = Texts(*page.FindInSubtree("Bet"));
    const std::vector<std::string> won = Texts(*page.FindInSubtree("Won"));
    // The row may hold other texts, such as a caption. What counts is that the amount and the gold
    // coin's sprite are among them.
    EXPECT_THAT(bet, testing::IsSupersetOf({std::string("100"), coin}));
    EXPECT_THAT(won, testing::IsSupersetOf({std::string("165"), coin}));

    // Hiding the page must also set the clock going again, and the next game needs that to start
    // from running play.
    UI_Manage::Send(InfoOf(c.game).hide);
    bot.Wait(0.5);
    EXPECT_FALSE(page.IsLive());
    EXPECT_EQ(Time::Scale(), 1);
  }
}

}  // namespace
}  // namespace dw::test
