// The shop's part of the first-launch lesson: the weapon tab, the drag to the free gun, and its
// Buy and Equip under the finger's fixed spots.
#include "engine/base/clock.h"
#include "engine/ui/ui.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/overlay/common/tutorial_spots.h"
#include "game/overlay/ui_manage.h"
#include "game/shop/equipment_list.h"
#include "game/shop/pentagon.h"
#include "game/shop/shop_window.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

// Taken from the list itself, so the test follows if the lesson gives another gun.
constexpr int kFreeGun = UI_Shop_EquipmentList::kTutorialGunID;

// The shop is opened as the first launch opens it, on the clothes tab, so the lesson's first tap
// has a tab to change. Taps and swipes use the lesson's own spots, which shows that the pointing
// finger and the widgets agree. The tests move the lesson on by hand with SetTutorialStep.
class ShopLesson : public MenuTest {
 protected:
  void SetUp() override {
    Launch();
    StartPlay();
    // Both flags are cleared before the shop opens, because the shop has to find the lesson
    // unfinished as it comes up.
    GameDataSave::HasPlayedTutorial = false;
    GameDataSave::TutorialStoreFinshed = false;
    UI_Manage::Send(UI_Manage_Message::UMM_Shop_Show,
                    ShopParam{ShopWindow::Clothes, UIWindows::PlayingUI, {}});
    StepSeconds(0.5);
  }

  static UI_Shop& Shop() { return *UI_Shop::GetInstance(); }
  static UI_Shop_EquipmentList& List() { return *Shop().uiEquipmentList; }
  static UI_Shop_EquipmentItem& FreeGun() {
    // The kind is compared too, since an id alone does not tell a long gun from other goods.
    for (const Ref<UI_Shop_EquipmentItem>& card : List().Cards())
      if (card->Is(ShopWindow::Weapon, static_cast<int>(WeaponType::Gun_Long), kFreeGun))
        return *card;
    throw Error("no free gun");
  }
  // The spots are in the interface's units while fingers move in pixels, so each spot is converted
  // for the screen in use.
  static Vec2 Pixels(Vec2 spot) { return Ui::ToPixels(spot); }
  static void TapAt(Vec2 spot) {
    Input::FingerDown(0, Pixels(spot));
    StepFrames();
    Input::FingerUp(0);
    StepSeconds(0.5);
  }
  static void Swipe(const tutorial::SwipePath& path) {
    constexpr int kSteps = 8;
    Input::FingerDown(0, Pixels(path.FingerFrom));
    // The finger travels in eight equal parts with a frame before each, so the list sees a drag
    // and not a jump: at i = 4 it is halfway.
    for (int i = 1; i <= kSteps; ++i) {
      StepFrames();
      Input::FingerMove(0, Pixels(glm::mix(path.FingerFrom, path.FingerTo, float(i) / kSteps)));
    }
    // One more frame passes at the end point, so the last move is taken in before the finger
    // lifts.
    StepFrames();
    Input::FingerUp(0);
    StepSeconds(0.3);
  }
};

TEST_F(ShopLesson, OnceOnTheWeaponTabNoTabTakesTheListFromTheFreeGun) {
  TapAt(tutorial::ClickWeapon.FingerPos);
  Shop().SetTutorialStep(UIShopTutorialStep::Step_ScrollWeapon);
  for (Button* tab : {List().buttonClothes.Get(), List().buttonGun.Get()}) {
    // TapAt takes units, so the centre in pixels is turned back into units first. Neither tab may
    // answer, the weapon tab included, as a rebuilt list would lose its place.
    TapAt(Ui::ToUnits(tab->CentreInPixels()));
    EXPECT_EQ(List().CurrentTab(), ShopWindow::Weapon);
  }
  for (const Ref<UI_Shop_EquipmentItem>& card : List().Cards())
    EXPECT_EQ(card->buttonBuy->GetNode().IsActive(), card.Get() == &FreeGun()) << card->ID;
}

TEST_F(ShopLesson, TheFingersSpotsLeadToTheFreeGunAndPutItInHand) {
  TapAt(tutorial::ClickWeapon.FingerPos);
  ASSERT_EQ(List().CurrentTab(), ShopWindow::Weapon);

  Shop().SetTutorialStep(UIShopTutorialStep::Step_ScrollWeapon);
  // During this step the free gun's card alone keeps its Buy button, so no other gun can be bought
  // by mistake.
  for (const Ref<UI_Shop_EquipmentItem>& card : List().Cards())
    EXPECT_EQ(card->buttonBuy->GetNode().IsActive(), card.Get() == &FreeGun()) << card->ID;
  EXPECT_TRUE(FreeGun().labelFree->GetNode().IsLive());
  EXPECT_FALSE(FreeGun().labelMoney->GetNode().IsLive());

  // The lesson's swipe, as often as it takes, until the list locks on the free gun.
  for (int swipe = 0; swipe < 12 && List().uiScrollView->IsEnabled(); ++swipe)
    Swipe(tutorial::ScrollToKnife);
  // The loop also ends after 12 swipes, so a list that never locks fails here and does not hang
  // the test.
  ASSERT_FALSE(List().uiScrollView->IsEnabled());
  StepSeconds(1);
  // The lock has to hold the free gun's own node in the middle, since the Buy spot is fixed on the
  // screen.
  EXPECT_EQ(List().uiCenterOnChild->Centred(), &FreeGun().GetNode());

  const int gold = GameDataSave::Gold;
  // The same spot is tapped twice: the first tap buys, and Equip then stands where Buy was, so the
  // second puts the gun in hand.
  TapAt(*tutorial::ClickBuy.CirclePos);
  EXPECT_TRUE(GunLoader::GetGunRealtimeData(kFreeGun).own);
  EXPECT_EQ(GameDataSave::Gold, gold);
  TapAt(*tutorial::ClickBuy.CirclePos);
  MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  EXPECT_EQ(loadout.long_gun_ID, kFreeGun);
  EXPECT_EQ(loadout.gun_kind_ID, kFreeGun);
  EXPECT_TRUE(loadout.isUsingGun);

  // Back is tapped after the lesson has reached the step that waits for it.
  Shop().SetTutorialStep(UIShopTutorialStep::Step_WaitingClickBack);
  TapAt(tutorial::ClickBack.FingerPos);
  EXPECT_FALSE(Shows("Shop"));
  EXPECT_EQ(Time::Scale(), 1);
}

// The lesson lifts the cards over its backdrop; after it they lie in the shop again, under the
// offer or the store that may open over it.
TEST_F(ShopLesson, TheCardsSinkBackIntoTheShopAfterTheLesson) {
  const Panel& cards = *List().scrollViewPanel;
  const int before = cards.Depth();
  TapAt(tutorial::ClickWeapon.FingerPos);
  Shop().SetTutorialStep(UIShopTutorialStep::Step_ScrollWeapon);
  StepFrames();
  // The depth must rise above where it began, so that the cards can be seen and touched over the
  // backdrop.
  EXPECT_GT(cards.Depth(), before);
  Shop().SetTutorialStep(UIShopTutorialStep::Step_WaitingClickBack);
  StepFrames();
  Shop().SetTutorialStep(UIShopTutorialStep::Step_Recover);
  StepFrames();
  // Equality is asked for, since a depth that stayed even a little higher could still cover what
  // opens over the shop.
  EXPECT_EQ(cards.Depth(), before);
}

TEST_F(ShopLesson, TheUpgradeButtonLiesUnderItsFinger) {
  TapAt(tutorial::ClickWeapon.FingerPos);
  const Vec2 button = Ui::ToUnits(Shop().uiPentagon->buttonUpgrade->CentreInPixels());
  // The finger's spot is a fixed number, so a button moved by the layout is noticed. Up to 8 units
  // off in each direction is let pass.
  EXPECT_NEAR(button.x, tutorial::ClickUpdagraWeapon.CirclePos->x, 8);
  EXPECT_NEAR(button.y, tutorial::ClickUpdagraWeapon.CirclePos->y, 8);
}

}  // namespace
}  // namespace dw::test
