/*
 * Ties the five mini-games to the rest of the game. One function registers the component classes
 * of the shared frame and of each game; the other puts the hub in place as the mini-game service
 * and registers the states of each game. The hub holds no data of its own: its calls are passed on
 * to the controller, the posts or the windows of the games.
 */
#include "game/minigames/components.h"

#include "engine/scene/template.h"
#include "game/minigames/darts/dart_pos_ctrl.h"
#include "game/minigames/darts/dart_states.h"
#include "game/minigames/darts/ui_dart.h"
#include "game/minigames/duel/quick_draw_pos_ctrl.h"
#include "game/minigames/duel/quick_draw_states.h"
#include "game/minigames/duel/ui_quick_draw.h"
#include "game/minigames/frame/mini_game_ctrl.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "game/minigames/practice/shoot_practice_pos_ctrl.h"
#include "game/minigames/practice/shoot_practice_states.h"
#include "game/minigames/practice/ui_shoot_practice.h"
#include "game/minigames/race/horse_ride_pos_ctrl.h"
#include "game/minigames/race/horse_ride_states.h"
#include "game/minigames/race/ui_horse_ride.h"
#include "game/minigames/twenty_one/twenty_one_pos_ctrl.h"
#include "game/minigames/twenty_one/twenty_one_states.h"
#include "game/minigames/twenty_one/ui_twenty_one.h"
#include "game/services/mini_games.h"

namespace dw {
namespace {

// The controller and the posts are looked up anew at each call rather than kept, so the hub holds
// no pointer that could outlive them. While there is no controller, the calls that need it do
// nothing.
class MiniGameHub final : public services::MiniGameService {
  void InitMiniGame() override {
    if (MiniGameCtrl* hub = MiniGameCtrl::GetInstance()) hub->InitMiniGame();
  }
  Node* MissionReceivePos(MiniGameType game) override {
    const MiniGamePosCtrl* posts = MiniGamePosCtrl::Of(game);
    // Null while the game has no posts, so a caller has to test the node before using it; the two
    // camera getters below do the same.
    return posts ? posts->GetMissionReceivePos() : nullptr;
  }
  Node* GetCamPos(MiniGameType game) override {
    const MiniGamePosCtrl* posts = MiniGamePosCtrl::Of(game);
    return posts ? posts->GetCamPos() : nullptr;
  }
  Node* GetSpCamLookPoint() override {
    // Takes no game as parameter, because it is the shooting practice's posts that are asked,
    // whichever game is on.
    const MiniGamePosCtrl* posts = MiniGamePosCtrl::Of(MiniGameType::ShootPractice);
    return posts ? posts->GetCamLookPoint() : nullptr;
  }
  void DisableEffect(Effects marker) override {
    if (MiniGameCtrl* hub = MiniGameCtrl::GetInstance()) hub->DisableEffect(marker);
  }
  void EnableEffect(Effects marker) override {
    if (MiniGameCtrl* hub = MiniGameCtrl::GetInstance()) hub->EnableEffect(marker);
  }
  // The count is a static member, so it can be cleared without any controller.
  void ClearMaxComboNum() override { ShootPracticeCtrl::maxComboNum = 0; }
  // The race's window has a gauge of its own; outside the race the HUD's is filled.
  void SetCurrentHorseSprint(float fill) override {
    UI_HorseRide_Creator::SetCurrentHorseSprint(fill);
  }
};

}  // namespace

void RegisterMiniGameComponents() {
  // MiniGameCtrl belongs to the shared frame and goes in with the targets and posts of the
  // shooting practice, whose windows follow in a call of their own below.
  RegisterComponents<MiniGameCtrl, ShootPracticePosCtrl, ShootTargetCtrl, ShootTarget,
                     ShootTargetRotate, ShootTargetCollider>();
  RegisterComponents<QuickDrawPosCtrl, UI_QuickDraw, UI_QuickDrawEnter, UI_QuickDrawShooting,
                     UI_QuickDrawGiveUp, UI_QuickDrawGameOver>();
  RegisterComponents<UI_ShootPractice, UI_ShootPracticeEnter, UI_ShootPracticeShooting,
                     UI_ShootPracticeGiveUp, UI_ShootPracticeGameOver>();
  RegisterComponents<DartPosCtrl, DartFollowing, DartRotate>();
  RegisterComponents<UI_Dart, UI_DartEnter, UI_DartShooting, UI_DartShootingPlayer, UI_DartGiveUp,
                     UI_DartGameOver>();
  RegisterComponents<TwentyOnePosCtrl, PokerCtrl, UI_TwentyOne, UI_TwentyOneEnter, UI_TwentyOneHelp,
                     UI_TwentyOnePlaying, UI_TwentyOneBet, UI_TwentyOneScore,
                     UI_TwentyOnePlaying_HSD, UI_TwentyOneInsurance, UI_TwentyOneInsuranceHints,
                     UI_TwentyOneGiveUp, UI_TwentyOneGameOver>();
  RegisterComponents<HorseRidePosCtrl, HorseRidePath, HorseRidePathPos>();
  RegisterComponents<UI_HorseRide, UI_HorseRideEnter, UI_HorseRideRiding, UI_HorseRideGiveUp,
                     UI_HorseRideGameOver>();
}

void ProvideMiniGames() {
  // Static, so that the hub is built once and lives on after this function returns, for those who
  // reach it through the service.
  static MiniGameHub hub;
  hub.Provide();
  // One call for each game; a further game would need its own here, besides its classes in the
  // lists above.
  RegisterShootPracticeStates();
  RegisterDartStates();
  RegisterQuickDrawStates();
  RegisterTwentyOneStates();
  RegisterHorseRideStates();
}

}  // namespace dw
