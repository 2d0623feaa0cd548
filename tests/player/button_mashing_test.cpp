/*
 * Throws random input at the cowboy and checks that he ends up somewhere the player can control
 * him. Each bout makes twelve random deeds with a random number of frames after each, then clears
 * the input pool, lets the game settle and examines his state. Deaths on the way are answered with
 * a revival, so that a bout can go on.
 */
#include <random>

#include "game/data/save/game_data_save.h"
#include "player/player_fixture.h"

namespace dw::test {
namespace {

using namespace MyCtrlPlayerStates;

class ButtonMashing : public PlayerTest {
 protected:
  int Draw(int choices) { return static_cast<int>(dice_() % choices); }

  // Two of the nine draws toggle the trigger and two (7 and 8) fall to the default, which hurts
  // him only while he can be hit.
  void DoAnything() {
    switch (Draw(9)) {
      case 0:
      case 1:
        InputPool::buttonShootPressing = !InputPool::buttonShootPressing;
        return;
      case 2:
        InputPool::IsTouchingRock = !InputPool::IsTouchingRock;
        InputPool::RockTouchingPos = Normalised(Vec2(Draw(3) - 1, Draw(3) - 1));
        return;
      case 3:
        InputPool::buttonOnHorse = true;
        return;
      case 4:
        InputPool::buttonBulletsReload = true;
        return;
      case 5:
        return Bot::Game().ChangedWeapon(Draw(2) ? kTwinRanchHands : kPlainsRifle, true);
      case 6:
        return Bot::Game().ChangedWeapon(Loadout().knife_ID, false);
      case 7:
        GameDataSave::PistolBullet = GameDataSave::RilfeBullet = Draw(3) * 7;
        return Player::UpdateBullets();
      default:
        if (Play().GetCanHitPlayer()) Ctrl().SubPlayerBlood(40, Vec3(0));
    }
  }

  void Pass(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      StepFrames();
      // A revival counts only once the death has reached its choice, so the earlier steps of dying
      // are left to play out.
      if (!IsIn<ReadyToDieState>()) continue;
      if (Ctrl().Data().currentReadyToDieStates != ReadyToDieStates::WaitingPlayerMakeChoose)
        continue;
      Revive();
    }
  }

 private:
  // Seeded by default, so a failing bout comes up again on the next run.
  std::mt19937 dice_;
};

TEST_F(ButtonMashing, NeverStrandsHim) {
  for (int bout = 0; bout < 12; ++bout) {
    SCOPED_TRACE(bout);
    for (int deed = 0; deed < 12; ++deed) {
      DoAnything();
      Pass(1 + Draw(40));
    }
    InputPool::ClearAll();
    Pass(RoundToInt(12 / kFrame));

    const bool riding = Play().isOnHorse;
    ASSERT_TRUE(riding ? IsIn<RunWithHorseState>() : IsIn<RunWithoutHorseState>());
    EXPECT_EQ(Ctrl().ControlledBody().GetMoveType(), Player::MoveType::RockCtrl);
    EXPECT_EQ(Cowboy().Root->IsWithin(Horse().GetNode()), riding);
    EXPECT_TRUE(Play().GetCanHitPlayer());
    EXPECT_FALSE(Play().isShooting || Play().isHoldingGun);
    EXPECT_FALSE(Cowboy().knife->IsLive());
  }
}

}  // namespace
}  // namespace dw::test
