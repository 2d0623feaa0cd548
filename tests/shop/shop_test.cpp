// The shop played through its taps: buying, equipping, upgrading and where Back leads.
#include "engine/base/clock.h"
#include "engine/shell/messages.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "game/data/clothes.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/flow/game_ctrl.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/shop/equipment_list.h"
#include "game/shop/info_panels.h"
#include "game/shop/pentagon.h"
#include "game/shop/preview.h"
#include "game/shop/shop_window.h"
#include "game/shop/store_window.h"
#include "game/shop/upgrade.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

using enum UI_Manage_Message;

// These are gun ids, as the gun loader takes them. The tests do their sums with the prices noted
// beside them, so a change of price in the gun table shows up here as a wrong balance.
constexpr int kStartingPistol = 0;
constexpr int kRanchHand = 11;  // a pistol for 1500 gold
constexpr int kDeputy = 22;     // a pistol for 3500 gold, which no other test buys
constexpr int kCardSharp = 33;  // a pistol for 50 gems
constexpr int kCoachGun = 121;  // the lesson's gift, which costs nothing

// Each test begins in play, opens a tab by message and then works on cards looked up by tab, kind
// and id. List dereferences the shop's instance without a check, so a test opens the shop before
// it asks for a card. Money and parts are set before Open, and the results are read from the save,
// the loadout and the widgets.
class Shop : public MenuTest {
 protected:
  void SetUp() override {
    Launch();
    StartPlay();
    // With the flag set, the upgrade lesson does not start over the shop and come between a tap
    // and its button. The one test about that lesson sets it back to false before opening.
    GameDataSave::HasPlayedUpgradWeapon = true;
  }

  static void Open(ShopWindow tab, UIWindows caller = UIWindows::PlayingUI) {
    // The caller travels with the message because Back later returns to it. The half second lets
    // the window open and settle before a test looks at it.
    UI_Manage::Send(UMM_Shop_Show, ShopParam{tab, caller, {}});
    StepSeconds(0.5);
  }
  static UI_Shop_EquipmentList& List() { return *UI_Shop::GetInstance()->uiEquipmentList; }
  // All three values must match, since ids repeat from one kind to another. A missing card throws
  // with its id, so a test stops there instead of following a null pointer.
  static UI_Shop_EquipmentItem& Card(ShopWindow tab, int kind, int id) {
    for (const Ref<UI_Shop_EquipmentItem>& card : List().Cards())
      if (card->Is(tab, kind, id)) return *card;
    throw Error("no card {} on the tab", id);
  }
  static UI_Shop_EquipmentItem& Gun(int id) {
    // Gun types 0 and 1 are listed under kind 0 and any higher type under kind 1, so a caller
    // needs only the id.
    const int type = GunLoader::GetGunOriData(id).gun_type;
    return Card(ShopWindow::Weapon, type <= 1 ? 0 : 1, id);
  }
  // Slides the card into the middle and taps one of its buttons, as a finger would.
  static void TapOn(UI_Shop_EquipmentItem& card, Button& button) {
    // The list shows a few cards at a time, so the card has to be brought in before its button can
    // lie under a finger. The second of stepping lets the slide come to rest; a position read
    // earlier would be out of date by the press.
    List().uiCenterOnChild->CentreOn(card.GetNode());
    StepSeconds(1);
    // The press goes to whatever lies on top at that point, so a hidden or covered button is
    // reported here, before it can look like a purchase that failed. An ASSERT leaves just this
    // helper, and the calling test runs on.
    ASSERT_TRUE(button.GetNode().IsLive());
    ASSERT_TRUE(button.IsTopHit()) << button.GetNode().Path();
    // The press and the release fall in different frames, so the input code sees both.
    Input::FingerDown(0, button.CentreInPixels());
    StepFrames();
    Input::FingerUp(0);
    StepSeconds(0.5);
  }
  // This is a reference to the live record, so a test can also set up a loadout through it.
  static MyPlayerRealtimeData& Loadout() { return MyPlayerLoader::GetMyPlayerRealtimeData(); }
};

TEST_F(Shop, BuyingAndEquippingAGunPaysItsPriceAndPutsItInHand) {
  GameDataSave::Gold = 2000;
  Open(ShopWindow::Weapon);
  // The shop holds play still by setting the time scale to 0, and leaving it must put back 1, as
  // checked after Back.
  EXPECT_EQ(Time::Scale(), 0);
  UI_Shop_EquipmentItem& gun = Gun(kRanchHand);
  TapOn(gun, *gun.buttonBuy);
  // The gun costs 1500, so 2000 leaves 500.
  EXPECT_EQ(GameDataSave::Gold, 500);
  EXPECT_TRUE(GunLoader::GetGunRealtimeData(kRanchHand).own);
  EXPECT_EQ(Loadout().pistol_ID, kStartingPistol);  // buying never equips

  // A second tap on the same spot finds Equip where Buy was, and pays nothing more.
  TapOn(gun, *gun.buttonEquip);
  EXPECT_EQ(GameDataSave::Gold, 500);
  EXPECT_EQ(gun.buttonState, ShopButtonState::Equiped);
  // Equipping one pistol releases the other: the old one falls back to Owned and can be equipped
  // again.
  EXPECT_EQ(Gun(kStartingPistol).buttonState, ShopButtonState::Owned);
  Tap("Common/Back");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Shows("Shop"));
  // The loadout is read after Back, so this holds whether the shop writes it at Equip or on
  // leaving. The pistol's slot, the gun in hand and the flag that a gun is in use must all agree.
  EXPECT_EQ(Loadout().pistol_ID, kRanchHand);
  EXPECT_EQ(Loadout().gun_kind_ID, kRanchHand);
  EXPECT_TRUE(Loadout().isUsingGun);
}

// The buttons of the cards used to sit half under the list's bottom edge, and an owned card's
// price strip stood empty.
TEST_F(Shop, EveryCardShowsItsButtonWholeAndAnOwnedCardSaysSo) {
  // 5000 covers the 3500 of this gun, so the purchase goes through and the card turns to Owned.
  GameDataSave::Gold = 5000;
  Open(ShopWindow::Weapon);
  UI_Shop_EquipmentItem& gun = Gun(kDeputy);
  TapOn(gun, *gun.buttonBuy);
  ASSERT_EQ(gun.buttonState, ShopButtonState::Owned);
  const Node* mark = gun.buttonEquip->GetNode().FindInSubtree("Owned");
  // Both the node and its label are checked before the label is used, so a renamed node fails the
  // test and does not crash it.
  ASSERT_TRUE(mark && mark->Get<Label>());
  const Label* owned = mark->Get<Label>();
  EXPECT_TRUE(owned->GetNode().IsLive());
  EXPECT_EQ(owned->Text(), "Owned");
  EXPECT_FALSE(gun.objectMoney->IsLive());

  const Panel& view = *List().scrollViewPanel;
  // The clip rectangle belongs to the panel, so it is first carried through the panel's node. Its
  // edges can then be compared with the sprites' world rectangles.
  const Rect clip = BoundsOf(view.ClipRect(), view.GetNode());
  int seen = 0;
  for (const Ref<UI_Shop_EquipmentItem>& card : List().Cards()) {
    for (const Button* button : {card->buttonBuy.Get(), card->buttonEquip.Get()}) {
      const Rect face = button->GetNode().Get<Sprite>()->WorldRect();
      // Hidden buttons and those scrolled wholly past the left or right edge are passed over. One
      // that is partly in view still counts, as its height must fit all the same.
      if (!button->GetNode().IsLive() || face.high.x < clip.low.x || face.low.x > clip.high.x)
        continue;
      ++seen;
      EXPECT_GE(face.low.y, clip.low.y) << card->ID;
      EXPECT_LE(face.high.y, clip.high.y) << card->ID;
    }
  }
  // Without a least count the test would pass if the loop had skipped every button.
  EXPECT_GE(seen, 5);
}

// The coach gun's card used to show a Buy button over an empty price strip.
TEST_F(Shop, AGunThatCostsNothingSaysFreeAndIsTakenForNothing) {
  GameDataSave::Gold = 0;
  // Puts the gun back on sale whatever the save says, since an owned card would offer no Buy.
  GunLoader::GetGunRealtimeData(kCoachGun).own = false;
  Open(ShopWindow::Weapon);
  UI_Shop_EquipmentItem& gun = Gun(kCoachGun);
  EXPECT_TRUE(gun.labelFree->GetNode().IsLive());
  EXPECT_EQ(gun.labelMoney->Text(), "");
  EXPECT_FALSE(gun.spriteGold->GetNode().IsLive() || gun.spriteGem->GetNode().IsLive());
  // A gun with a price is looked at too, so a Free label left on for all the cards would be
  // caught.
  EXPECT_FALSE(Gun(kRanchHand).labelFree->GetNode().IsLive());
  TapOn(gun, *gun.buttonBuy);
  EXPECT_TRUE(GunLoader::GetGunRealtimeData(kCoachGun).own);
  EXPECT_EQ(GameDataSave::Gold, 0);
  // A purse that is too short opens the store. With no gold at all, its absence shows that the gun
  // was not treated as a purchase one cannot afford.
  EXPECT_FALSE(Shows("Store"));
  EXPECT_FALSE(gun.labelFree->GetNode().IsLive());
}

TEST_F(Shop, AShortPursePaysNothingAndGemsAreChargedWhereAGemPriceShows) {
  // The gems are one short of the price of 50 while gold is plentiful, so charging the wrong
  // currency would succeed and be noticed.
  GameDataSave::Gold = 100'000;
  GameDataSave::Gem = 49;
  Open(ShopWindow::Weapon);
  UI_Shop_EquipmentItem& gun = Gun(kCardSharp);
  EXPECT_EQ(gun.priceType, PriceType::Gem);
  TapOn(gun, *gun.buttonBuy);
  EXPECT_FALSE(GunLoader::GetGunRealtimeData(kCardSharp).own);
  EXPECT_EQ(GameDataSave::Gold, 100'000);
  EXPECT_EQ(GameDataSave::Gem, 49);
  // The store offers the diamonds that were missing.
  EXPECT_TRUE(Shows("Store"));
  EXPECT_EQ(UI_Store::GetInstance()->CurrentPriceType(), PriceType::Gem);
  // The store lies over the shop and has to go first, or the next TapOn would find the button
  // covered.
  Tap("Store/Close");

  // Exactly the price is enough: 50 less 50 leaves 0, and the gold stays untouched.
  GameDataSave::Gem = 50;
  TapOn(gun, *gun.buttonBuy);
  EXPECT_TRUE(GunLoader::GetGunRealtimeData(kCardSharp).own);
  EXPECT_EQ(GameDataSave::Gem, 0);
  EXPECT_EQ(GameDataSave::Gold, 100'000);
}

TEST_F(Shop, UpgradingThePistolTakesPartsAndStopsWhenTheyRunOut) {
  GameDataSave::Gold = 10'000;
  // Ten parts pay for one upgrade: the first takes 5, and the 5 left over fall short of the 15 for
  // the next.
  GameDataSave::GunPart1 = 10;
  Open(ShopWindow::Weapon);
  // The vertices are copied before the upgrade, so the comparison below is with the old shape of
  // the chart.
  const std::vector<Vec3> before = UI_Shop::GetInstance()->uiPentagon->uiPentagon->Vertices();
  Tap("Shop/Pentagon/UpgradeButton");
  ASSERT_TRUE(Shows("Shop/Upgrade"));
  UI_Shop_Upgrade& upgrade = *UI_Shop::GetInstance()->uiUpgrade;
  EXPECT_EQ(upgrade.labelCurLevel->Text(), "Level 1");
  // Read before the tap, because the panel moves on to the next level and may show another price
  // by then.
  const int price = upgrade.priceCost;

  Tap("Shop/Upgrade/UpgradeButton");
  EXPECT_EQ(upgrade.labelCurLevel->Text(), "Level 2");
  // The stored level counts from 0 and the label from 1, so a stored 1 reads as "Level 2".
  EXPECT_EQ(GunLoader::GetGunRealtimeData(kStartingPistol).currentLevel, 1);
  EXPECT_EQ(GameDataSave::GunPart1, 5);
  EXPECT_EQ(GameDataSave::Gold, 10'000 - price);
  EXPECT_NE(UI_Shop::GetInstance()->uiPentagon->uiPentagon->Vertices(), before);

  const int gold = GameDataSave::Gold;
  Tap("Shop/Upgrade/UpgradeButton");  // the next level needs 15
  EXPECT_EQ(ToastText(), "You do not have enough spare parts!");
  // A refused upgrade takes nothing at all: being short of parts must not cost the gold either.
  EXPECT_EQ(GameDataSave::Gold, gold);
  EXPECT_EQ(GameDataSave::GunPart1, 5);
  EXPECT_EQ(GunLoader::GetGunRealtimeData(kStartingPistol).currentLevel, 1);
}

TEST_F(Shop, AGunAtItsLastLevelShowsMaxAndCannotRiseFurther) {
  GameDataSave::GunPart4 = 100;
  GameDataSave::Gem = 1000;
  GameDataSave::Gold = 100'000;
  // A stored 9 is one step below the last level. The single upgrade makes it 10, shown as "Level
  // 11", and there the panel's button disappears.
  GunLoader::GetGunRealtimeData(kStartingPistol).currentLevel = 9;
  Open(ShopWindow::Weapon);
  Tap("Shop/Pentagon/UpgradeButton");
  Tap("Shop/Upgrade/UpgradeButton");
  UI_Shop_Upgrade& upgrade = *UI_Shop::GetInstance()->uiUpgrade;
  EXPECT_EQ(upgrade.labelCurLevel->Text(), "Level 11");
  EXPECT_EQ(upgrade.labelPowerAfter->Text(), "MAX");
  EXPECT_FALSE(Shows("Shop/Upgrade/UpgradeButton"));
  EXPECT_EQ(GunLoader::GetGunRealtimeData(kStartingPistol).currentLevel, 10);
  // The way into the upgrade panel stays, so a finished gun can still be looked at.
  EXPECT_TRUE(Shows("Shop/Pentagon/UpgradeButton"));
}

TEST_F(Shop, AmmunitionFillsOnlyTheRoomAndAFullPackageCostsNothing) {
  GameDataSave::Gold = 1000;
  GameDataSave::PistolBulletMax = 120;
  GameDataSave::PistolBullet = 115;
  Open(ShopWindow::Supplies);
  UI_Shop_EquipmentItem& rounds = Card(ShopWindow::Supplies, 0, 0);
  TapOn(rounds, *rounds.buttonBuy);
  EXPECT_TRUE(UI_Shop_Model::GetInstance()->modelPistolBullet->IsLive());
  EXPECT_EQ(GameDataSave::PistolBullet, 120);
  // There is room for 120 - 115 = 5 rounds, and 60 / 30 makes 2 gold a round, so 10 gold is paid
  // and 990 is left.
  EXPECT_EQ(GameDataSave::Gold, 1000 - 5 * (60 / 30));

  TapOn(rounds, *rounds.buttonBuy);
  EXPECT_EQ(ToastText(), "Sorry, your package is full!");
  EXPECT_EQ(GameDataSave::Gold, 990);

  // The vials are full before the first tap, so this purchase must be refused without a charge.
  // The tap still changes the model on show, and the earlier one has to go.
  GameDataSave::MinBloodCurNum = GameDataSave::MinBloodMaxNum;
  UI_Shop_EquipmentItem& vial = Card(ShopWindow::Supplies, 1, 0);
  TapOn(vial, *vial.buttonBuy);
  EXPECT_TRUE(UI_Shop_Model::GetInstance()->modelMinBlood->IsLive());
  EXPECT_FALSE(UI_Shop_Model::GetInstance()->modelPistolBullet->IsLive());
  EXPECT_EQ(GameDataSave::Gold, 990);
  EXPECT_EQ(GameDataSave::MinBloodCurNum, GameDataSave::MinBloodMaxNum);
}

TEST_F(Shop, TryingOnChangesOnlyThePreviewAndAWornSuitShowsItsBonus) {
  constexpr int kStrawHat = 1, kFarmhandsShirt = 9, kPatchedTrousers = 17;
  GameDataSave::Gold = 10'000;
  Open(ShopWindow::Clothes);
  UI_Shop_EquipmentItem& hat = Card(ShopWindow::Clothes, 0, kStrawHat);
  // A tap on the card's background tries the piece on: the preview's head changes while the
  // loadout keeps 0.
  TapOn(hat, *hat.buttonBackground);
  EXPECT_EQ(UI_Shop_Model::GetInstance()->GetHeadID(), kStrawHat);
  EXPECT_EQ(Loadout().head_ID, 0);

  for (const int id : {kStrawHat, kFarmhandsShirt, kPatchedTrousers}) {
    // In these ids a whole division by 8 gives the kind: 1 / 8 is 0, 9 / 8 is 1 and 17 / 8 is 2.
    UI_Shop_EquipmentItem& piece = Card(ShopWindow::Clothes, id / 8, id);
    TapOn(piece, *piece.buttonBuy);
    TapOn(piece, *piece.buttonEquip);
  }
  UI_Shop_ClothesInfo& panel = *UI_Shop::GetInstance()->uiClothesInfo;
  // The bonus is looked for once all three pieces have been bought and equipped.
  EXPECT_TRUE(panel.lPropertyDescribe->GetNode().IsLive());
  EXPECT_EQ(panel.lPropertyDescribe->Text(), "Move speed up:");
  EXPECT_EQ(panel.lProperty->Text(), "+10%");

  Tap("Common/Back");
  EXPECT_EQ(Loadout().head_ID, kStrawHat);
  EXPECT_EQ(Loadout().body_ID, kFarmhandsShirt);
  EXPECT_EQ(Loadout().pant_ID, kPatchedTrousers);
}

TEST_F(Shop, ThePreviewMovesWhilePlayIsFrozen) {
  Open(ShopWindow::Clothes);
  // The player's model may arrive some frames after the window, so the test waits for it before it
  // takes the stage.
  ASSERT_TRUE(StepUntil([] { return UI_Shop_Model::GetInstance()->PlayerModel(); }));
  UI_Shop_Model& stage = *UI_Shop_Model::GetInstance();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(stage.PlayerClips()->IsPlaying("CoatShow"));
  // The scale is 0, so the opening clip can give way to the idle one only if the preview runs on
  // time that ignores the scale.
  EXPECT_TRUE(StepUntil([&] { return stage.PlayerClips()->IsPlaying("Idle_01"); }, 20));
}

TEST_F(Shop, CardsThatShareAnIdAcrossSortsAreToldApart) {
  // Gun 0 and knife 0 share an id; only the equipped one's picture goes into each loadout slot.
  Loadout().knife_ID = 0;
  Open(ShopWindow::Weapon);
  UI_Shop_EquipmentList& list = List();
  // A match by id alone could put the knife's picture in the pistol's slot, or the pistol's in the
  // knife's.
  EXPECT_EQ(list.WeaponGunShort->SpriteName(), "Gun_01");
  EXPECT_EQ(list.WeaponKnife->SpriteName(), "knige_01");
  EXPECT_EQ(list.WeaponGunLong->SpriteName(), "Icon_Shotgun");
}

// A weapon lies aslant on its card, within the card's width; a pooled card that goes on to show a
// horse stands it up again in the box that the other goods fill.
TEST_F(Shop, AWeaponLiesAslantOnItsCardAndOtherGoodsStandUpright) {
  Open(ShopWindow::Weapon);
  const auto upright = [](const UI_Shop_EquipmentItem& card) {
    // This is the identity rotation, with w written first.
    return card.spriteItem->GetNode().LocalRotation() == Quat(1, 0, 0, 0);
  };
  for (const Ref<UI_Shop_EquipmentItem>& card : List().Cards()) {
    // Cards that are asleep show no goods, so they are left out.
    if (!card->GetNode().IsLive()) continue;
    EXPECT_FALSE(upright(*card)) << card->labelName->Text();
    const Rect face = card->spriteBackGround->WorldRect();
    // The world rectangle takes in the slant, so its top and bottom show whether the turned
    // picture still fits.
    const Rect picture = card->spriteItem->WorldRect();
    EXPECT_GE(picture.low.y, face.low.y) << card->labelName->Text();
    EXPECT_LE(picture.high.y, face.high.y) << card->labelName->Text();
  }
  // Changing the tab within the same list makes it use its cards again, which is where a slant
  // could be left over.
  List().PrepareTab(ShopWindow::Horse);
  StepSeconds(0.5);
  for (const Ref<UI_Shop_EquipmentItem>& card : List().Cards()) {
    if (!card->GetNode().IsLive()) continue;
    EXPECT_TRUE(upright(*card)) << card->labelName->Text();
    // Scale and offset are checked besides the rotation, as either one left over would put the
    // horse out of its box.
    EXPECT_EQ(card->spriteItem->GetNode().LocalScale(), Vec3(1)) << card->labelName->Text();
    EXPECT_EQ(card->spriteItem->offset, Vec2(0)) << card->labelName->Text();
  }
}

TEST_F(Shop, APooledCardShowsNoEarlierPrice) {
  GunLoader::GetGunRealtimeData(kRanchHand).own = false;
  Open(ShopWindow::Weapon);
  UI_Shop_EquipmentItem& card = *List().Cards().front();
  // A price is shown and then taken away on the same card, as happens when a pooled card passes to
  // goods without one. Both the text and the stored price have to be cleared.
  card.SetButtonMoney(1500, 0);
  card.SetButtonMoney(0, 0);
  EXPECT_EQ(card.labelMoney->Text(), "");
  EXPECT_EQ(card.priceCost, 0);
}

// The day's offer opens over the shop just after the upgrade lesson has put its finger on the
// button, which the offer then hides.
TEST_F(Shop, TheUpgradeLessonWaitsUnderTheDaysOfferAndOutlivesItsClose) {
  GameDataSave::HasPlayedUpgradWeapon = false;
  // A day of -1 stands for an offer not yet shown today, so opening the shop brings it up.
  GameDataSave::LTO_ShowDay_InStore = -1;
  const Node& lesson = Overlay().uiTutorial->GetNode();
  Open(ShopWindow::Weapon, UIWindows::UIDieRecover);
  ASSERT_TRUE(Shows("SaleOffer/Close"));
  EXPECT_FALSE(lesson.IsActive()) << "the finger points through the offer";

  // This touch falls while the lesson is due. It belongs to the offer and must not count as the
  // player's answer to the lesson.
  Tap("SaleOffer/Close");
  StepSeconds(0.5);
  EXPECT_FALSE(Shows("SaleOffer/Close"));
  EXPECT_TRUE(lesson.IsActive()) << "the touch on the offer used the lesson up";
  EXPECT_EQ(Overlay().uiTutorial->GetCurStep(), TutorialStep::UpgradWeapon);
  // The lesson is back but not done, so its flag must still be false.
  EXPECT_FALSE(GameDataSave::HasPlayedUpgradWeapon);
}

TEST_F(Shop, BackReturnsToWhoeverOpenedIt) {
  // The screen of play is put away first, since in these cases the shop is opened from other
  // windows.
  UI_Manage::Send(UMM_PlayingUI_Hide);
  struct Case {
    UIWindows caller;
    std::string_view returnsTo;
  };
  for (const Case& c :
       {Case{UIWindows::UIMap, "Map"}, Case{UIWindows::UIDieRecover, "DiedRecover"}}) {
    Open(ShopWindow::Weapon, c.caller);
    Tap("Common/Back");
    EXPECT_FALSE(Shows("Shop"));
    EXPECT_TRUE(Shows(c.returnsTo)) << c.returnsTo;
    // The window that Back brought up is hidden again, so the next case cannot pass on what this
    // one left showing.
    UI_Manage::Send(c.caller == UIWindows::UIMap ? UMM_Map_Hide : UMM_DiedRecover_Hide);
    StepSeconds(0.5);
  }
}

TEST_F(Shop, AVideoRewardThatComesAfterTheShopClosedStillPaysOnce) {
  // With the outcome set to Skip, the message that the video was watched is sent by hand below,
  // after the shop has closed.
  app->GetHost().knobs.video = DesktopHost::VideoOutcome::Skip;
  GameDataSave::Gold = 0;
  Open(ShopWindow::Weapon);
  ASSERT_TRUE(StepUntil([] { return Shows("Shop/VideoButton"); }));
  StepSeconds(0.5);
  Tap("Shop/VideoButton");
  Tap("Common/Back");
  DeliverMessage(host_message::kReceiver, host_message::kVideoWatched);
  // The reward is 100, so 0 would mean it was lost with the window and 200 that it was paid twice.
  EXPECT_EQ(GameDataSave::Gold, 100);
}

}  // namespace
}  // namespace dw::test
