/*
 * Checks the VIP window: the level and progress shown for what was spent, the daily gift, and how
 * the window holds and releases time. The tests write the spent totals into the achievement record
 * before they open the window, which turns them into points. For the gift a substitute shop
 * service notes each request, marks the day as taken and has the window refresh itself.
 */
#include "game/menus/vip/vip_window.h"

#include "engine/base/clock.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/data/achievements.h"
#include "game/data/save/game_data_save.h"
#include "game/overlay/ui_manage.h"
#include "game/services/shop.h"
#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum UI_Manage_Message;

class Vip : public MenuTest {
 protected:
  // Replaces the totals and does not add to them, so the cases do not build on one another.
  static void Spent(int gems, int gold) {
    AchievementRealtimeData& record = AchievementLoader::GetAchievementRealtimeData();
    record.spend_gem = gems;
    record.spend_gold = gold;
  }

  static std::string Text(std::string_view path) { return Find(path)->Require<Label>().Text(); }

  static bool Wobbles() { return Find("VipWindow/Gift/Box")->Require<TweenRotation>().IsEnabled(); }

  static void Open() {
    UI_Manage::Send(UMM_VipWindow_Show);
    StepSeconds(0.5);
  }

  static void Close() {
    UI_Manage::Send(UMM_VipWindow_Hide);
    StepSeconds(0.5);
  }
};

TEST_F(Vip, TheLevelAndTheBarFollowThePointsSpent) {
  struct Case {
    int gems, gold;
    const char* level;
    const char* points;
    const char* next;
  };
  // A gem is one point and 200 gold are one more: 249 gems and 200 gold make 250, which is VIP 1.
  // In the last row 500 + 900,000 / 200 = 5000 reaches the top level, which has no next one.
  const Case cases[] = {
      {249, 199, "VIP 0", "249/250", "VIP 1"},  // 199 gold is no point yet
      {249, 200, "VIP 1", "250/500", "VIP 2"},
      {4999, 0, "VIP 6", "4999/5000", "VIP 7"},
      {500, 900'000, "VIP 7", "MAX", nullptr},
  };
  Launch();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    Spent(c.gems, c.gold);
    Open();
    EXPECT_EQ(Text("VipWindow/Current/Level"), c.level);
    EXPECT_EQ(Shows("VipWindow/Current/NoPerks"), std::string_view(c.level) == "VIP 0");
    EXPECT_EQ(Text("VipWindow/Progress/Points"), c.points);
    EXPECT_EQ(Shows("VipWindow/Next"), c.next != nullptr);
    if (c.next) {
      EXPECT_EQ(Text("VipWindow/Next/Level"), c.next);
    }
    Close();
  }
  EXPECT_EQ(Time::Scale(), 1);
}

struct GiftShop final : services::ShopService {
  // Registers itself as the shop service, so it must be made before the gift is tapped and must
  // outlive the taps.
  GiftShop() { Provide(); }
  void SetVideoReward(std::function<void()>) override {}
  bool GennerateFinished() override { return true; }
  void SetTutorialStep(UIShopTutorialStep) override {}
  void UpdateVipDefence() override {}
  void ShowCharacterStage(Node&) override {}
  void NpcChanged(AnimalType) override {}
  void HideCharacterStage() override {}
  void ShowVipGift(int vipLevel) override {
    levels.push_back(vipLevel);
    // The day is stored before the refresh, so that the window finds the gift taken and stops the
    // wobble.
    GameDataSave::VipRewardDay = MathfVec::GetServeDayTime();
    UI_VipWindow::GetInstance()->UpdateState();
  }
  std::vector<int> levels;
};

TEST_F(Vip, FromLevelTwoTheBoxWobblesUntilTheDaysGiftIsTaken) {
  Launch();
  GiftShop shop;
  GameDataSave::VipRewardDay = -1;
  // 250 points are only level 1, so the tap must not reach the shop at all.
  Spent(250, 0);
  Open();
  EXPECT_FALSE(Wobbles());
  EXPECT_EQ(Find("VipWindow/Gift/Box")->Require<Sprite>().SpriteName(), "BT_giftBox2");
  Tap("VipWindow/Gift");
  EXPECT_TRUE(shop.levels.empty());
  Close();

  Spent(500, 0);
  Open();
  EXPECT_EQ(Text("VipWindow/Progress/Points"), "500/1000");
  EXPECT_TRUE(Wobbles());
  EXPECT_EQ(Find("VipWindow/Gift/Box")->Require<Sprite>().SpriteName(), "BT_giftBox1");
  Tap("VipWindow/Gift");
  EXPECT_EQ(shop.levels, std::vector<int>{2});
  EXPECT_FALSE(Wobbles());
  Tap("VipWindow/Gift");
  EXPECT_EQ(shop.levels.size(), 1u);
}

TEST_F(Vip, ASecondTapOfBackDuringTheFadeRestoresNoOtherTimeScale) {
  Launch();
  StartPlay();
  PlayState::SetTimeScale(0);  // as a window under it would
  Open();
  TouchArea& back = Find("VipWindow/Close")->Require<TouchArea>();
  // The two taps are only a few frames apart, so the second falls into the fade of the closing
  // window.
  for (int tap = 0; tap < 2; ++tap) {
    Input::FingerDown(0, back.CentreInPixels());
    StepFrames();
    Input::FingerUp(0);
    StepFrames();
  }
  StepSeconds(0.5);
  EXPECT_FALSE(Shows("VipWindow"));
  // The hold set before the opening must survive both taps. The single recovery below then matches
  // it and lets time run.
  EXPECT_EQ(Time::Scale(), 0);
  PlayState::RecoverTimeScale();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Vip, OpensByItselfInTheDaysFirstFightingSceneAndKeepsTheBackKey) {
  Launch();
  GameDataSave::LastShowVipDayTime = 0;
  StartPlay();
  ASSERT_TRUE(Shows("VipWindow"));
  EXPECT_EQ(Time::Scale(), 0);
  PressBack();
  EXPECT_FALSE(Shows("VipWindow"));
  // The same press must not also reach the playing screen beneath and pause it.
  EXPECT_FALSE(Shows("Pause"));
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace dw::test
