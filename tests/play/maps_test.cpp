/*
 * Works the minimap, the full map window and its backpack through the bot's taps and raw finger
 * drags, then checks the screen together with the goods, gold and health behind it. The fixture
 * starts a veteran in the village; tapping the minimap opens the window and pauses play, and the
 * back key or button leaves it. The window takes its icons from the minimap's pooled list, and
 * both use the one map camera whose centre and size the tests read.
 */
#include "ads/close_interstitial.h"
#include "engine/ui/ui.h"
#include "game/data/goods.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/hud/map/ui_map.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/world/exits.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using enum DropGoodsType;
using enum MiniMapHintsType;
using test::Bot;
using test::Near;
using test::VeteranIn;

MiniMapCtrl& Rig() { return *MiniMapCtrl::GetInstance(); }
Vec3 MapCentre() { return Flattened(Rig().GetMapCamera()->GetNode().Position()); }
int Carried(DropGoodsType kind) { return GoodsLoader::GetDropGoodNumber(kind); }

Vec3 AnchorOf(SceneInOutType exit) {
  return SceneInOutPosCtrl::GetInstance()->GetSceneInOutPos(exit)->GetNode().Position();
}

class Maps : public testing::Test {
 protected:
  Maps() { bot.WaitForPlay(); }

  void OpenMap() {
    bot.Tap("MiniMap");
    bot.Wait(0.4);
    test::CloseInterstitial();  // the map may bring one; the drags below are raw fingers
  }
  void Tap(std::string_view name) {
    bot.Tap(name);
    bot.Wait(0.3);
  }
  void PressBack() {
    bot.PressBack();
    bot.Wait(0.4);
  }

  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(Maps, TheMinimapTurnsWithTheCameraAndKeepsFarIconsOnItsRim) {
  const Vec3 saloon = AnchorOf(SceneInOutType::ToBar);
  MiniMapIcons().GenerateMiniMapHints({ArrivePos, saloon, -1});
  const Node& icon = MiniMapIcons().GetIconList().back()->GetNode();
  const Vec3 route[] = {Bot::Position(), {0, 0, 30}, saloon};
  Rig().DrawPath(route);
  EXPECT_EQ(Rig().miniCtrl->MapPaths->Segments().size(), 2);

  const float rim = MiniMapIcons().Radius();
  const Vec3 ahead = Normalised(Flattened(saloon - Bot::Position())) * 50.f;
  // Turned 90 degrees from the saloon he has it on his left, so its icon sits at (-rim, 0); once
  // he faces it, the icon moves to the top, at (0, rim).
  bot.AimAt(Bot::Position() + AngleAxis(90, kUp) * ahead);
  bot.Wait(1);
  EXPECT_TRUE(Near(icon.LocalPosition(), {-rim, 0, 0}, 3));
  bot.AimAt(Bot::Position() + ahead);
  bot.Wait(1);
  EXPECT_TRUE(Near(icon.LocalPosition(), {0, rim, 0}, 3));

  bot.GoTo(saloon, 12);
  bot.Wait(1);
  EXPECT_LT(glm::length(icon.LocalPosition()), rim / 2);
  bot.SavePicture("play-minimap");
}

TEST_F(Maps, TheBarLiesAtTheSaloonsDoor) {
  // Taken before the exit, while the village's markers are loaded. Inside the bar the same
  // conversion must still put him within 8 units of this spot.
  const Vec3 outside = Rig().WorldPos2MapPos(AnchorOf(SceneInOutType::ToBar), 0);
  bot.TakeExit(GameScenes::Bar);
  EXPECT_TRUE(Near(Rig().WorldPos2MapPos(Bot::Position(), 0), outside, 8));
}

TEST_F(Maps, IconsArePooledAndTheFullMapCopiesAllButDrops) {
  UI_MiniMap_IconCtrl& icons = MiniMapIcons();
  icons.DestroyAllHints();
  // Five requests leave four icons, and removing ArrivePos takes away two of those, so a repeated
  // type gets an icon for each request.
  for (const auto type : {ArrivePos, ArrivePos, PlayerPos, DropItem, MissionMainPos})
    icons.GenerateMiniMapHints({type, Bot::Position(), 7});
  ASSERT_EQ(icons.GetIconList().size(), 4);
  // Counts nodes, not icons in use: a removed icon stays as a child, so the hint made after the
  // removal must not raise this number.
  const int made = icons.GetNode().ChildCount();
  icons.DestroyHint(ArrivePos, nullptr, true);
  EXPECT_EQ(icons.GetIconList().size(), 2);
  icons.GenerateMiniMapHints({ArrivePos, Bot::Game().playerNode});
  EXPECT_EQ(icons.GetNode().ChildCount(), made);
  EXPECT_TRUE(icons.ContainMissionHint(MissionMainPos, 7));
  EXPECT_FALSE(icons.ContainMissionHint(DropItem, 7));

  OpenMap();
  std::vector<MiniMapHintsType> copied;
  for (const UI_Map_Icon* icon : UI_Map::GetInstance()->uiMapCtrl->uiIconCtrl->GetIconList())
    copied.push_back(icon->hintsType);
  EXPECT_EQ(copied, (std::vector{PlayerPos, MissionMainPos, ArrivePos}));
}

TEST_F(Maps, SkinsAreSoldAndFoundAndTheBackKeyClosesOneThingAtATime) {
  GoodsLoader::SetDropGoodNumber(FoxSkin, 3);
  GoodsLoader::SetDropGoodNumber(DeerSkin, 1);
  const int gold = GameDataSave::Gold;
  OpenMap();
  EXPECT_TRUE(PlayState::IsPaused());
  EXPECT_EQ(UI_Map::GetInstance()->uiBackPackCtrl->GetCurPackWindow(), PackWindow::Blood);
  bot.SavePicture("play-map");

  Tap("AniSkinTab");
  Tap("Row0/Icon");
  EXPECT_TRUE(Near(MapCentre(), {392, 0, 265}, 1));
  Tap("Row0/Sell");
  EXPECT_FALSE(Bot::CanTap("TopBar/Back"));
  Tap("Confirm");
  EXPECT_EQ(Carried(FoxSkin), 2);
  EXPECT_TRUE(Bot::CanTap("Confirm")) << "two are left to sell";
  // Three taps ask for more than the two skins left, so the amount must stop at what he carries:
  // with the one sold before, the gold rises by three prices in all.
  for (int i = 0; i < 3; ++i) Tap("More");
  Tap("Confirm");
  EXPECT_EQ(GameDataSave::Gold, gold + 3 * GoodsLoader::GetGoodsOriData(FoxSkin)->sell_gold);
  EXPECT_EQ(Carried(FoxSkin), 0);
  EXPECT_FALSE(Bot::CanTap("Confirm"));
  EXPECT_TRUE(Bot::CanTap("TopBar/Back")) << "with nothing left to sell the dialog closes";
  EXPECT_FALSE(Bot::CanTap("Row0/Sell"));
  bot.SavePicture("play-map-sold-all");

  // The back key takes off one layer per press: the dialog, then the window, and the third press,
  // with play running again, pauses it.
  Tap("Row1/Sell");
  EXPECT_TRUE(Bot::CanTap("Confirm"));
  PressBack();
  EXPECT_TRUE(Bot::CanTap("TopBar/Back"));
  PressBack();
  EXPECT_FALSE(UI_Map_Creator::IsShowing());
  EXPECT_FALSE(PlayState::IsPaused());
  EXPECT_EQ(Rig().GetState(), MiniMapState::MiniMapWithHints);
  PressBack();
  EXPECT_TRUE(PlayState::IsPaused());
}

TEST_F(Maps, AVialIsDrunkAndSkinsBuyRoomForMore) {
  MyPlayerRealtimeData& player = MyPlayerLoader::GetMyPlayerRealtimeData();
  player.current_blood = player.max_blood - 5;
  GoodsLoader::SetDropGoodNumber(BloodVial, 2);
  // Held by value, so the checks keep this step's price and limit after it is bought. One skin
  // above the price pays for the first purchase and leaves too few for the second.
  const CapacityExpansion step = BloodLoader::GetExpandDropItem(false);
  GoodsLoader::SetDropGoodNumber(FoxSkin, step.needDropGoodNum + 1);
  OpenMap();
  Tap("Row0/Use");
  EXPECT_EQ(player.current_blood, player.max_blood);
  EXPECT_EQ(Carried(BloodVial), 1);
  EXPECT_FALSE(Bot::CanTap("Row0/Use"));

  Tap("AniSkinTab");
  Tap("Row0/Use");
  EXPECT_EQ(Overlay().uiTutorial->GetCurStep(), TutorialStep::MapItem0_Expand);
  Tap("Row0/Expand");
  EXPECT_EQ(Overlay().uiTutorial->GetCurStep(), TutorialStep::FinishedAll);
  Tap("Confirm");
  Tap("Confirm");  // refused
  EXPECT_EQ(GameDataSave::MinBloodMaxNum, step.expandNum);
  EXPECT_EQ(Carried(FoxSkin), 1);
}

TEST_F(Maps, TheMapIsPulledPastItsLimitsAndEasesBack) {
  OpenMap();
  const Vec2 middle = Ui::ToPixels({167, -42});
  // Finger n starts at middle plus n times spread and moves by its own step each frame, so a step
  // of -8 ends 480 pixels to the left. The fingers stay down, which lets a test read the map while
  // it is held; the caller must lift them.
  const auto slide = [&](std::initializer_list<Vec2> steps, Vec2 spread) {
    constexpr int kFrames = 60;
    for (int frame = 0; frame <= kFrames; ++frame) {
      int finger = 0;
      for (const Vec2& step : steps) {
        const Vec2 at = middle + spread * float(finger) + step * float(frame);
        frame == 0 ? Input::FingerDown(finger, at) : Input::FingerMove(finger, at);
        ++finger;
      }
      test::StepFrames(1);
    }
  };
  const float& size = Rig().GetMapCamera()->orthographicSize;
  EXPECT_EQ(size, 187);
  slide({{-8, 0}}, {});
  // At size 187 the centre rests no further than 492 - 187 = 305. A held finger pulls it 30
  // beyond, to 335, and lifting it lets the map return.
  EXPECT_NEAR(MapCentre().x, 492 - 187 + 30, 1);
  Input::FingerUp(0);
  bot.Wait(1);
  EXPECT_NEAR(MapCentre().x, 492 - 187, 1);

  // The gap widens from 20 to 380 pixels and zooms in. The size stops at 80 while the fingers hold
  // it, then eases out to 100.
  slide({{-3, 0}, {3, 0}}, {20, 0});
  EXPECT_EQ(size, 80);
  Input::FingerUp(0);
  Input::FingerUp(1);
  bot.Wait(5);
  EXPECT_NEAR(size, 100, 0.5);
}

TEST(MapsOnTheWeakestTier, TheMineHasABareMapAndItsMinimapOutlivesTheWindow) {
  Options options = VeteranIn(GameScenes::Mine);
  options.tier = TierSetting::low;
  Bot bot(options);
  bot.WaitForPlay();
  bot.Tap("Ok");  // the notice about the device
  bot.Wait(0.5);
  bot.SavePicture("play-minimap-mine");
  // Puts a hint on the minimap first, so the empty list below cannot come from having nothing to
  // copy.
  MiniMapIcons().GenerateMiniMapHints({ArrivePos, Bot::Position(), -1});
  bot.Tap("MiniMap");
  bot.Wait(0.4);
  EXPECT_TRUE(UI_Map::GetInstance()->uiMapCtrl->uiIconCtrl->GetIconList().empty());
  bot.Tap("TopBar/Back");
  bot.Wait(0.1);
  EXPECT_FALSE(UI_Map::GetInstance());
  EXPECT_EQ(Rig().GetState(), MiniMapState::MiniMapWithHints);
  EXPECT_FALSE(PlayState::IsPaused());
}

}  // namespace
}  // namespace dw
