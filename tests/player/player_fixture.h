// The real game in the village, with the tutorial behind him. Input goes straight to the InputPool,
// and the missions are a stand-in.
#pragma once

#include "game/core/input_pool.h"
#include "game/player/staging.h"
#include "game/player/states/states.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"
#include "support/mock_services.h"

namespace dw::test {

class PlayerTest : public testing::Test {
 protected:
  static constexpr int kRustyPocket = 0;  // a pistol of 6 rounds, which does 20
  static constexpr int kCoachGun = 121;
  static constexpr int kPlainsRifle = 132;
  static constexpr int kTwinRanchHands = 176;

  PlayerTest() : PlayerTest(VeteranIn(GameScenes::NoviceVillage)) {}
  explicit PlayerTest(Options options);

  static MyCtrlPlayer& Ctrl() { return *MyCtrlPlayer::GetInstance(); }
  static Player& Cowboy() { return *Ctrl().ctrlPlayer; }
  static Player& Horse() { return *Ctrl().myHorse; }
  static int& BloodOf(Player& body) { return body.m_player->Property().m_dCurrentBlood; }
  static int& Magazine();

  template <class State>
  static bool IsIn() {
    return Ctrl().GetFSM().IsInState(State::Instance());
  }
  template <class State>
  void WaitFor() {
    bot.WaitUntil(TypeName(typeid(State)), IsIn<State>);
  }

  // A body without a mind of its own, on that spot as the camera sees it: x to the cowboy's right
  // and y ahead of him.
  Player& Dummy(AnimalType kind, Vec2 spot);
  void TakeUp(int gunID, int loaded, int spare);
  void AimAt(Vec3 point);
  // Holds the trigger until a round is gone, and lets the shot play out.
  void FireOnce();
  void Mount();
  // As the window that opens on his death does.
  static void Revive();

  Bot bot;
  testing::NiceMock<MockMissions> missions;
};

}  // namespace dw::test
