#include "play/bot/tutorial.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/flow/states/flow_states.h"
#include "game/flow/tutorial_flags.h"
#include "game/overlay/minimap/ui_minimap.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/shop/shop_window.h"
#include "game/world/scene_references.h"

namespace dw::test {

bool IsInTutorial() {
  const GameCtrl* game = GameCtrl::GetInstance();
  return game &&
         game->gameCtrlEntity->GetFSM().IsInState(GameCtrlStates::TutorialState::Instance());
}
TutorialStep Shown() {
  return UI_Manage::GetInstance() ? Overlay().uiTutorial->GetCurStep() : TutorialStep::Null;
}

bool HasWindow(UI_Manage_Message show) {
  return UI_Manage::GetInstance()->CreatorOf(show).CanCreate();
}

bool IsFenceUp() {
  return NoviceVillageSceneReference::GetInstance()->objectFenceForTutorial->IsActive();
}

namespace {

using Step = GameCtrlStates::TutorialStates;
using testing::EndsWith;

constexpr int kPointingFinger = 9;  // beside the bot's own

GameCtrlEntityData& Lesson() { return Bot::Game().gameCtrlEntity->m_dGCEdata; }
Step CurrentStep() { return Lesson().m_sCurTutorialState; }
Node& Finger() { return *Overlay().uiTutorial->GetNode().Find("Pointers/Finger"); }
Vec2 FingerSpot() { return Ui::ToPixels(Vec2(Finger().Position())); }

// The button under the tip of the finger, be it raised above the backdrop or free. Null while
// something else takes the touch there, such as a window that is on its way out.
TouchArea* PointedAt() {
  if (!Finger().IsLive()) return nullptr;
  TouchArea* hit = Ui::TopHit(FingerSpot());
  const auto* button = dynamic_cast<const Button*>(hit);
  return button && button->IsEnabled() ? hit : nullptr;
}

// Gives the path of what was tapped.
std::string TapWhereTheFingerPoints(Bot& bot, std::string_view goal) {
  bot.WaitUntil(goal, [] { return PointedAt() != nullptr; });
  const std::string tapped = PointedAt()->GetNode().Path();
  Input::FingerDown(kPointingFinger, FingerSpot());
  StepFrames();
  Input::FingerUp(kPointingFinger);
  StepFrames(2);
  return tapped;
}

void TapTheScreen() {
  Input::FingerDown(kPointingFinger, Vec2(Screen::Size()) * 0.5f);
  StepFrames();
  Input::FingerUp(kPointingFinger);
  StepFrames();
}

void WaitForStep(Bot& bot, Step step) {
  bot.WaitUntil(fmt::format("the lesson's step {}", step), [&] { return CurrentStep() == step; });
}

void WaitForOverlay(Bot& bot, TutorialStep step) {
  bot.WaitUntil(fmt::format("the overlay's step {}", step), [&] { return Shown() == step; });
}

// Fires at the gunman until `done`, reloading whenever the gun is empty.
void ShootAtGunman(Bot& bot, std::string_view goal, const std::function<bool()>& done) {
  constexpr double kShotSeconds = 1.5;  // to draw, aim and fire
  constexpr int kShotsAtMost = 40;
  for (int shot = 0; shot < kShotsAtMost && !done(); ++shot) {
    if (const Player* gunman = Bot::Game().missions.TutorialEnemy()) {
      bot.AimAt(gunman->UpperArm->Position());
    }
    if (!Player::HasBulletsClip() && Player::CanReloadBullets()) {
      bot.Tap("buttonBulletsReload");
      bot.Wait(kShotSeconds);
      continue;
    }
    const int before = Player::GetCurrentGunTypeBullets();
    bot.Hold("buttonShoot");
    (void)StepUntil([&] { return done() || Player::GetCurrentGunTypeBullets() < before; },
                    kShotSeconds);
    bot.Release("buttonShoot");
  }
  bot.WaitUntil(goal, done);
}

// Until the shop is part of the game, the test does what the shop's own tutorial steps would: it
// tells the lesson each tap, and hands over the shotgun. The HUD tells of the store button only
// when a shop has opened.
void StandInForTheShop() {
  for (const FSMMessageType message :
       {FSMMessageType::ClickedButtonStore, FSMMessageType::ClickedButtonWeapon,
        FSMMessageType::WeaponlistKnifeReached, FSMMessageType::ClickedButtonEquiped}) {
    MessageDispatcher::DispatchMsg(-1, Bot::Game().gameFlowID, message);
  }
  GunLoader::GetGunRealtimeData(kTutorialShotgun).own = true;
  MyPlayerLoader::GetMyPlayerRealtimeData().long_gun_ID = kTutorialShotgun;
  Bot::Game().ChangedWeapon(kTutorialShotgun, true);
  MessageDispatcher::DispatchMsg(-1, Bot::Game().gameFlowID, FSMMessageType::ClickedShopBack);
}

void BuyTheShotgun(Bot& bot) {
  // The shop fades in over the HUD, and only then takes the touch at the weapon tab.
  WaitForOverlay(bot, TutorialStep::ShopClickWeapon);
  bot.WaitUntil("the shop to be open", [] {
    return UI_Shop::GetInstance() && UI_Shop::GetInstance()->GetNode().IsLive();
  });
  EXPECT_THAT(TapWhereTheFingerPoints(bot, "the weapon tab"), EndsWith("/GunTab"));
  WaitForOverlay(bot, TutorialStep::ShopScrollWeapon);
  // The finger shows a drag of the list, which must end on the shotgun.
  const Vec2 from = FingerSpot();
  Input::FingerDown(kPointingFinger, from);
  StepFrames();
  bot.Wait(0.6);
  Input::FingerMove(kPointingFinger, FingerSpot());
  StepFrames();
  Input::FingerUp(kPointingFinger);
  WaitForOverlay(bot, TutorialStep::ShopWaitingClickBuy);
  TapWhereTheFingerPoints(bot, "the Buy button");
  TapWhereTheFingerPoints(bot, "the Equip button");
  WaitForOverlay(bot, TutorialStep::ShopWaitingClickBack);
  TapWhereTheFingerPoints(bot, "the shop's Back");
}

Vec3 DropPosition() {
  for (const UI_MiniMap_Icon* icon : MiniMapIcons().GetIconList()) {
    if (icon->hintsType == MiniMapHintsType::ArrivePos) return icon->WorldPosition();
  }
  throw Error("no icon marks the drop");
}

}  // namespace

void StartTheTutorial(Bot& bot) {
  bot.WaitUntil("the finger on Start", [] { return Shown() == TutorialStep::MainMenuStart; });
  TapWhereTheFingerPoints(bot, "the Start button");
  bot.WaitForPlay();
}

void PlayTheLesson(Bot& bot) {
  WaitForStep(bot, Step::RuningToDest);
  bot.GoTo(Lesson().Destination, 1);
  bot.WaitUntil("the gunman", [] { return CurrentStep() == Step::ShootingEnemy; });
  bot.SavePicture("tutorial-gunman");

  ShootAtGunman(bot, "an empty pistol", [] { return CurrentStep() == Step::WaitingClickButton; });
  EXPECT_EQ(GameDataSave::PistolBullet, 0);
  EXPECT_TRUE(Bot::Game().missions.TutorialEnemy()) << "the pistol alone must not kill him";
  EXPECT_FALSE(Bot::Game().GetCanHitPlayer());
  bot.SavePicture("tutorial-click-store");
  // The HUD takes no second click within a tenth of a second of the last shot's.
  bot.Wait(0.2);

  EXPECT_THAT(TapWhereTheFingerPoints(bot, "the store button"), EndsWith("/buttonStore"));
  if (HasWindow(UI_Manage_Message::UMM_Shop_Show)) {
    BuyTheShotgun(bot);
  } else {
    StandInForTheShop();
  }
  WaitForOverlay(bot, TutorialStep::UseKnifeAttack);
  EXPECT_TRUE(GameDataSave::TutorialStoreFinshed);

  ShootAtGunman(bot, "the gunman's fall", [] { return Shown() == TutorialStep::EnmeyDied; });
  WaitForOverlay(bot, TutorialStep::GoPickDrops);
  bot.GoTo(DropPosition(), 0.3f, [] { return Shown() == TutorialStep::PickdedBlood; });
  WaitForOverlay(bot, TutorialStep::PickdedBlood);

  TapWhereTheFingerPoints(bot, "the map");
  WaitForOverlay(bot, TutorialStep::MapClickUse);
  bot.SavePicture("tutorial-map-use");
  EXPECT_THAT(TapWhereTheFingerPoints(bot, "the vial's Use"), EndsWith("Use"));
  WaitForOverlay(bot, TutorialStep::MapClickBack);
  TapWhereTheFingerPoints(bot, "the map's Back");
  WaitForStep(bot, Step::NavRunningToDes);
  EXPECT_TRUE(GameDataSave::TutorialMapFinshed);

  EXPECT_THAT(TapWhereTheFingerPoints(bot, "the horse button"), EndsWith("/buttonHorse"));
  EXPECT_FALSE(IsFenceUp());
  bot.WaitUntil("the saddle", [] { return Bot::Game().isOnHorse; });
  WaitForOverlay(bot, TutorialStep::RidingHorse);
  bot.SavePicture("tutorial-riding");
  // The last few metres straight on, since the walk into town begins at once.
  constexpr float kNearTown = 10;
  bot.GoTo(Lesson().Destination, kNearTown);
  bot.WaitUntil("the town", [&] {
    bot.Steer(Lesson().Destination - Bot::Position(), 0.4f);
    return CurrentStep() > Step::NavRunningToDes;
  });
  bot.LetGoOfStick();

  // Two lines go at a tap, the others in their own time.
  WaitForStep(bot, Step::ShowWordsThisIsWest);
  constexpr double kAfterTheFlash = 0.8;  // and well before the line would go by itself
  bot.Wait(kAfterTheFlash);
  bot.SavePicture("tutorial-words");
  TapTheScreen();
  EXPECT_EQ(CurrentStep(), Step::ShowWordsYouNotNew);
  TapTheScreen();
  EXPECT_EQ(CurrentStep(), Step::ShowWordsButDoYou);
  bot.WaitUntil(
      "free play", [] { return !IsInTutorial(); }, 10);
  EXPECT_TRUE(GameDataSave::HasPlayedTutorial);
  EXPECT_TRUE(Bot::Game().GetCanHitPlayer());
  EXPECT_FALSE(IsFenceUp());
  bot.SavePicture("tutorial-finished");

  if (HasWindow(UI_Manage_Message::UMM_SevenDaily_Show)) {
    TapWhereTheFingerPoints(bot, "the first day's Claim");
  }
}

}  // namespace dw::test
