/*
 * Kills the player in running play and takes the ways out of the death dialog: a free or paid
 * continue, a rewarded video, and a rest in the bar. The checks read health, gems and the time
 * scale, since leaving the dialog must both revive him and set play going again. SetUp has already
 * launched the game and started play, so each test can begin with a death.
 */
#include "engine/base/clock.h"
#include "engine/shell/messages.h"
#include "engine/ui/label.h"
#include "game/core/scene_status.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/game_ctrl.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

class DeathDialog : public MenuTest {
 protected:
  void SetUp() override {
    Launch();
    StartPlay();
  }

  static int Blood() { return MyPlayerLoader::GetMyPlayerRealtimeData().current_blood; }
  static int FullBlood() { return MyPlayerLoader::GetMyPlayerRealtimeData().max_blood; }
};

TEST_F(DeathDialog, ContinuesAreFreeWhileTheDaysLastAndThenCostFiveGems) {
  GameCtrl::GetInstance()->m_pCtrlPlayer->Data().m_dPropertyAdd.FreeContinueTimes = 2;
  // One gem short of the price, so the paid continue further down has to fail first.
  GameDataSave::Gem = 4;
  // Equals the allowance of 2, so the first death would already cost gems unless the count is
  // reset for the new day.
  GameDataSave::FreeRevivalTimesToday = 2;  // of some earlier day
  for (const std::string_view left : {"x2", "x1"}) {
    Die();
    EXPECT_FALSE(Shows("DiedRecover/Cost"));
    EXPECT_EQ(Find("DiedRecover/Free")->GetAllInSubtree<Label>().back()->Text(), left);
    Tap("DiedRecover/Continue");
    EXPECT_EQ(Blood(), FullBlood());
  }

  Die();
  // The third death brings the special offers in place of an ad.
  if (Shows("SaleOffer")) Tap("SaleOffer/Close");
  EXPECT_TRUE(Shows("DiedRecover/Cost"));
  Tap("DiedRecover/Continue");
  // Nothing is taken from a player who cannot pay the whole price, and he stays dead in a frozen
  // scene.
  EXPECT_EQ(GameDataSave::Gem, 4);
  EXPECT_TRUE(Shows("DiedRecover"));
  EXPECT_EQ(Time::Scale(), 0);
  // The store offers the missing diamonds over it; Back uncovers it again.
  EXPECT_TRUE(Shows("Store"));
  PressBack();

  GameDataSave::Gem = 5;
  Tap("DiedRecover/Continue");
  EXPECT_EQ(GameDataSave::Gem, 0);
  EXPECT_EQ(Blood(), FullBlood());
}

TEST_F(DeathDialog, AVideosRewardCountsOnlyOnce) {
  // The video is broken off, so it earns nothing and the dialog stays.
  app->GetHost().knobs.video = DesktopHost::VideoOutcome::Skip;
  Die();
  Tap("DiedRecover/Video");
  EXPECT_TRUE(Shows("DiedRecover"));

  PlayState::SetTimeScale(1);  // a stale zero, for a second hide to pop
  PlayState::SetTimeScale(0);
  // The second message must change nothing. If it hid the dialog again, that would uncover the
  // stale zero and the scale would read 0.
  for (int reward = 0; reward < 2; ++reward) {
    DeliverMessage(host_message::kReceiver, host_message::kVideoWatched);
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_EQ(Blood(), FullBlood());
  // A continue earned by video does not use up one of the day's free ones.
  EXPECT_EQ(GameDataSave::FreeRevivalTimesToday, 0);
}

TEST_F(DeathDialog, RestWakesHimInTheBarWithTenHealth) {
  Die();
  Tap("DiedRecover/Rest");
  AwaitPlay();
  EXPECT_EQ(SceneStatus::currentScene, GameScenes::Bar);
  EXPECT_EQ(Blood(), 10);
}

}  // namespace
}  // namespace dw::test
