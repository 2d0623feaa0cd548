/*
 * Checks the weapon strip, the quick buy of rounds and the healing slot against the player's data
 * and the save. CarryRounds and Wound write the numbers and then prompt the HUD, which chooses
 * anew what to offer. Purchases are tested with gold for exactly one item, so a wrong charge or a
 * missing one shows in what is left. Some tests go through keys and the mouse, because what an
 * input may spend depends on how it arrives.
 */
#include "game/data/supplies.h"
#include "game/characters/body/ammunition.h"
#include "game/data/mission_objectives.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/services/missions.h"
#include "game/services/player_control.h"
#include "hud/hud_fixture.h"

namespace dw {
namespace {

constexpr int kShotgun = 121;

class Supplies : public test::HudTest {
 protected:
  static std::string CentredIcon() {
    return Part("Strip").Require<CentreOnChild>().Centred()->Require<Sprite>().SpriteName();
  }
  // `count` includes the rounds already in the gun.
  static void CarryRounds(int count) {
    Save::PistolBullet = count;
    Ammunition::UpdateBullets();
  }
  // `missing` is counted down from full health, so Wound(max_blood, ...) leaves him with none. The
  // hints are checked last, once the wound and both stocks are in place.
  void Wound(int missing, int small, int big) {
    player.current_blood = player.max_blood - missing;
    Save::MinBloodCurNum = small;
    Save::MaxBloodCurNum = big;
    Hud().CheckBloodHints();
  }
};

// Five steps one way and three back. With a slot of the strip empty, each step must land on the
// other of gun and knife, whichever way it goes and however often it passes the end.
TEST_F(Supplies, TheArrowsSkipAnEmptySlotAndGoRoundForEver) {
  for (int turn = 0; turn < 8; ++turn) {
    const bool hadGun = player.isUsingGun;
    Type(turn < 5 ? Key::X : Key::Z);
    bot.Wait(1);
    ASSERT_NE(player.isUsingGun, hadGun) << turn;
    EXPECT_EQ(CentredIcon(), hadGun ? "knige_01" : "Gun_01");
    EXPECT_EQ(Shows("Ammunition"), !hadGun);
  }
}

TEST_F(Supplies, ADragOnToAnEmptySlotMovesOnAndANewGunJoinsTheStrip) {
  const Vec2 middle(Part("Carousel").Position());
  Input::FingerDown(0, Ui::ToPixels(middle + Vec2(35, 0)));
  // Drags 80 units to the left, from 35 right of the middle to 45 left of it, in steps of 4 with a
  // frame after each.
  for (int x = 35; x >= -45; x -= 4) {
    Input::FingerMove(0, Ui::ToPixels(middle + Vec2(x, 0)));
    test::StepFrames();
  }
  bot.Wait(0.3);
  Input::FingerUp(0);
  test::StepFrames(2);
  bot.Wait(1.2);
  EXPECT_FALSE(player.isUsingGun);

  player.long_gun_ID = kShotgun;
  Hud().ShopWeaponChange(kShotgun, true);
  bot.Wait(1);
  // Stops at the new gun or after three steps, so a strip that lacks it fails the checks below
  // instead of looping for ever.
  for (int turn = 0; turn < 3 && CentredIcon() != "Gun_12"; ++turn) Type(Key::Z);
  bot.Wait(1);
  EXPECT_TRUE(player.isUsingGun);
  EXPECT_EQ(player.gun_kind_ID, kShotgun);
}

TEST_F(Supplies, TheQuickBuyShowsBelowTwentyRoundsAndChargesAWholePack) {
  const BulletOriData& pack = BulletLoader::GetBulletOriData(BulletType::Pistol);
  // Fixes the loaded part at 6, so the label shows the rest: 19 carried read "6/13".
  GunLoader::GetGunRealtimeData(player.gun_kind_ID).bulletsNum = 6;
  CarryRounds(20);
  EXPECT_FALSE(bot.CanTap("Ammunition/Offer"));
  CarryRounds(19);
  EXPECT_EQ(Rounds(), "6/13");
  // Leaves room for only 6 more rounds. The pack tops 19 up to 25, shown as "6/19", yet its full
  // price is taken.
  Save::PistolBulletMax = 25;
  Save::Gold = pack.price_gold;
  bot.Tap("Ammunition/Offer");
  EXPECT_EQ(Save::Gold, 0);
  EXPECT_EQ(Rounds(), "6/19");
  EXPECT_TRUE(Save::HasShownBuyBulletTutorial);

  auto& control = Part("Ammunition").Require<UI_PlayingUI_BulletCtrl>();
  Save::Gold = pack.price_gold;
  // At the limit of 25 the purchase is refused with a message and costs nothing.
  control.BuyBullets(pack.ID);
  EXPECT_EQ(Save::Gold, pack.price_gold);
  EXPECT_EQ(Overlay().uiWordHints->uiLabel->Text(), MyString::PackageIsFull);
  CarryRounds(3);
  // One coin short of the price, so the three rounds must stay three.
  --Save::Gold;
  control.BuyBullets(pack.ID);
  EXPECT_EQ(Save::PistolBullet, 3);
}

TEST_F(Supplies, TheVialOnOfferSuitsTheWound) {
  using enum BloodAddState;
  // Each case is missing health, small vials, big vials. Nothing is offered below 40; from 40 the
  // small vial suits and from 60 the big one. If the suitable one is out, the other is shown, and
  // if both are out, the suitable one is offered for sale. The last case has no health left and
  // gets no offer.
  const std::tuple<int, int, int, BloodAddState> cases[] = {
      {39, 1, 1, Null},         {40, 1, 1, ShowSmall},         {59, 0, 1, ShowBig},
      {59, 0, 0, ShowBuySmall}, {60, 1, 1, ShowBig},           {60, 1, 0, ShowSmall},
      {60, 0, 0, ShowBuyBig},   {player.max_blood, 1, 1, Null}};
  for (const auto& [missing, small, big, expected] : cases) {
    Wound(missing, small, big);
    EXPECT_EQ(Part("Heal").Require<UI_PlayingUI_BloodAdd>().State(), expected) << missing;
  }
}

// The one slot holds whichever vial suits the wound, with that vial's own count. Bitten from 42
// missing to 60 with five small vials and three big ones, it turns from the small vial's 5 to the
// big one's 3, which reads as two vials gone, while none is drunk.
TEST_F(Supplies, BitesDrinkNothingThoughTheSlotTurnsToTheBigVialsCount) {
  Wound(0, 5, 3);
  const auto slot = [&] {
    for (const char* vial : {"Small", "Big"}) {
      const Node& button = Part("Heal", vial);
      if (button.IsLive())
        return fmt::format("{} {}", vial, Ref(button.Find("Count"))->Require<Label>().Text());
    }
    return std::string("none");
  };
  std::vector<std::string> seen;
  // Ten bites of 6 cover the range: 36 missing still shows nothing, 42 is the first past 40, and
  // 60 ends the loop.
  while (player.max_blood - player.current_blood < 60) {
    services::PlayerControl().SubPlayerBlood(6, test::Bot::Position() + Vec3(0, 0, 2));
    bot.Wait(0.1);
    // Notes the slot only when it changes, so a count that dipped for a moment would add an entry
    // of its own.
    if (seen.empty() || seen.back() != slot()) seen.push_back(slot());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"none", "Small 5", "Big 3"}));
  EXPECT_EQ(Save::MinBloodCurNum, 5);
  EXPECT_EQ(Save::MaxBloodCurNum, 3);
  EXPECT_FALSE(services::Missions().SpecialData().HasUsedBlood);
}

TEST_F(Supplies, TheKeyDrinksButNeverBuys) {
  const BloodOriData& vial = BloodLoader::GetBloodOriData(false);
  // Enough for one small vial, so a key that bought would leave its mark on the gold.
  Save::Gold = vial.price_gold;
  Wound(45, 1, 0);
  Type(Key::H);
  EXPECT_EQ(player.max_blood - player.current_blood, 45 - vial.recover_blood);
  EXPECT_TRUE(services::Missions().SpecialData().HasUsedBlood);

  Wound(45, 0, 0);
  Type(Key::H);
  EXPECT_EQ(Save::Gold, vial.price_gold);
  bot.Tap("Heal/Offer");
  EXPECT_EQ(Save::Gold, 0);
  // A bought vial is drunk on the spot: the stock stays at 0 while the health goes up.
  EXPECT_EQ(Save::MinBloodCurNum, 0);
  EXPECT_EQ(player.max_blood - player.current_blood, 45 - vial.recover_blood);
}

// The captured mouse shoots wherever it is; only the freed one reaches the offer, as its cap says.
TEST_F(Supplies, AClickBuysRoundsOnlyWithTabHeld) {
  const BulletOriData& pack = BulletLoader::GetBulletOriData(BulletType::Pistol);
  CarryRounds(19);
  Save::Gold = pack.price_gold;
  const Node& offer = Part("Ammunition", "Offer");
  EXPECT_EQ(Ref(offer.Find("Key"))->Require<Label>().Text(), "Tab");
  // Aims at the offer's centre and holds the button for three frames, the same click in both
  // halves of the test.
  const auto clickOffer = [&] {
    Input::MouseMove(offer.Require<TouchArea>().CentreInPixels());
    test::StepFrames();
    Input::KeyDown(Key::MouseLeft);
    test::StepFrames(3);
    Input::KeyUp(Key::MouseLeft);
    bot.Wait(0.3);
  };

  ASSERT_TRUE(Input::IsMouseCaptured());
  clickOffer();
  EXPECT_EQ(Save::Gold, pack.price_gold) << "a shot in a fight spent money";
  EXPECT_TRUE(player.isUsingGun && Shows("AimCentre")) << "the click went to the gun";

  Input::KeyDown(Key::Tab);
  // The mouse is freed on the frame after Tab goes down, so that frame has to pass before the
  // click.
  test::StepFrames();
  ASSERT_FALSE(Input::IsMouseCaptured());
  clickOffer();
  EXPECT_EQ(Save::Gold, 0);
  EXPECT_EQ(Save::PistolBullet, 19 + pack.sell_num);
}

}  // namespace
}  // namespace dw
