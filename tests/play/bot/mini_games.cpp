/*
 * Drives the bot through the mini-games by tapping their buttons and polling the games' own static
 * state. Play picks a routine by kind. Cards, darts, races and duels share one shape: walk to the
 * post, play a game, then let Again either leave, if `won` holds, or tap Retry for another pass.
 * The shooting range goes by the round number instead, then gives up through the back key and
 * waits for `won`. Each wait must see the right page or step before the next tap, since the taps
 * assume the button is already there.
 */
#include "play/bot/mini_games.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/core/mathf_vec.h"
#include "game/data/save/game_data_save.h"
#include "game/minigames/darts/dart_ctrl.h"
#include "game/minigames/darts/dart_pos_ctrl.h"
#include "game/minigames/darts/dart_states.h"
#include "game/minigames/darts/ui_dart.h"
#include "game/minigames/duel/quick_draw_ctrl.h"
#include "game/minigames/duel/quick_draw_opponent.h"
#include "game/minigames/duel/quick_draw_pos_ctrl.h"
#include "game/minigames/duel/quick_draw_states.h"
#include "game/minigames/duel/ui_quick_draw.h"
#include "game/minigames/frame/mini_game_ctrl.h"
#include "game/minigames/practice/shoot_practice_ctrl.h"
#include "game/minigames/practice/shoot_practice_states.h"
#include "game/minigames/race/horse_ride_ctrl.h"
#include "game/minigames/race/horse_ride_pos_ctrl.h"
#include "game/minigames/race/horse_ride_states.h"
#include "game/minigames/race/ui_horse_ride.h"
#include "game/minigames/twenty_one/twenty_one_ctrl.h"
#include "game/minigames/twenty_one/twenty_one_states.h"
#include "game/minigames/twenty_one/ui_twenty_one.h"
#include "game/missions/running_mission.h"
#include "game/services/mini_games.h"

namespace dw::test {
namespace {

constexpr double kGameSeconds = 120;  // for the longest of them, a race or five rounds of a duel

template <class Window>
bool Shows(std::string_view page) {
  // Neither the window nor the page need exist yet: both count as not shown, so this can be polled
  // while they are still being built.
  const Window* window = Window::GetInstance();
  const Node* node = window ? window->GetNode().Find(page) : nullptr;
  return node && node->IsLive();
}

bool InFreePlay() { return Bot::CanTap("buttonPause"); }

// From a game-over page: another game, or back to the world.
bool Again(Bot& bot, const std::function<bool()>& won) {
  bot.WaitUntil(
      "the game over", [] { return Bot::CanTap("Retry") && Bot::CanTap("Leave"); }, kGameSeconds);
  // Asked only once the game-over page is up. A win that registers later than this check costs one
  // more game.
  if (won()) {
    bot.Tap("Leave");
    bot.WaitUntil("free play", InFreePlay);
    return false;
  }
  // Returns straight after the tap, so the caller's loop has to wait for its own first page before
  // it touches anything.
  bot.Tap("Retry");
  return true;
}

// --- Twenty-one

using Hand = MyCtrlPlayerStates::TwentyOneStates;
Hand HandStep() { return MyCtrlPlayerStates::TwentyOne::curTOStates; }

// The book's play against a dealer who stands on every 17, by his card that shows: he stands on
// a stiff hand where the dealer is the likelier to bust, and never doubles or insures, which
// would only swing the purse.
bool TakesACard(PokerPoints hand, int dealerShows) {
  // By example, a hard 16 stands against a 6 and draws against a 10.
  const bool dealerWeak = dealerShows >= 2 && dealerShows <= 6;
  // A soft hand cannot bust on one card, since its ace can fall back to 1. So soft 17 and below
  // always draw, and soft 18 draws only against a 9 or better.
  if (hand.soft) return hand.best < 18 || (hand.best == 18 && dealerShows >= 9);
  if (hand.best <= 11) return true;
  // Only a ten-valued card busts a 12, so it still draws against a 2 or 3 and stands only against
  // 4, 5 and 6.
  if (hand.best == 12) return dealerShows < 4 || dealerShows > 6;
  return hand.best < 17 && !dealerWeak;
}

// The stake stays as last chosen; he sets it to the table's least before his first hand.
void StakeTheLeast(Bot& bot) {
  const auto stake = [] {
    const Node& page = *UI_TwentyOne::GetInstance()->GetNode().Find("Playing/Stake");
    return page.Require<UI_TwentyOneBet>().GetBetNumber();
  };
  for (int before = stake(); Bot::CanTap("Stake/Less"); before = stake()) {
    bot.Tap("Stake/Less");
    // A tap that did not lower the stake means the least is reached, even if the button can still
    // be tapped. Without this the loop would not end.
    if (stake() >= before) return;
  }
}

void PlayHand(Bot& bot) {
  bot.Tap("Deal");
  // At or past the insurance step, since a hand without that offer goes beyond it. This test and
  // the loop's rely on the order in which the steps are declared.
  bot.WaitUntil("the cards", [] { return HandStep() >= Hand::WaitingInsurance; });
  while (HandStep() < Hand::ShowingResult) {
    if (HandStep() == Hand::WaitingInsurance) {
      // The first time, a hint explains the bet before it can be declined.
      if (Shows<UI_TwentyOne>("Playing/Insurance/Hint")) bot.Tap("Hint/Fit/Content/Get");
      bot.Tap("Insurance/No");
    } else if (HandStep() == Hand::WaitingHitStandDouble) {
      // Where the hit button cannot be tapped he stands, whatever the book says.
      const bool hit = TakesACard(TwentyOneCtrl::GetPlayerPokerPoints(),
                                  TwentyOneCtrl::GetDealerPokerPoints().best) &&
                       Bot::CanTap("Decision/Hit");
      bot.Tap(hit ? "Decision/Hit" : "Decision/Stand");
      // Waits out the drawing of the card, so that the next pass judges the hand with the new card
      // in it.
      bot.WaitUntil("the card", [] { return HandStep() != Hand::ClickedHit; });
    } else {
      bot.Wait(0.1);
    }
  }
}

// --- Darts

constexpr int kThrowingFinger = 9;
constexpr float kLift = .08f;  // a dart lands this much above where the finger leaves the screen

using Turn = MyCtrlPlayerStates::DartStates;
Turn DartStep() { return MyCtrlPlayerStates::Dart::curDartStates; }

Vec3 BoardAnchor(std::string_view name) {
  return DartPosCtrl::GetInstance()->GetNode().Find(name)->Position();
}

// The middle of a sector within the band between two rings, or of the bull's band straight up.
Vec3 Spot(std::optional<int> sector, std::string_view inner, std::string_view outer) {
  const Vec3 centre = BoardAnchor("DartCenterPos");
  // Halfway between the rings: with one 10 units from the centre and the other 12, the radius is
  // 11.
  const float radius =
      (glm::distance(BoardAnchor(inner), centre) + glm::distance(BoardAnchor(outer), centre)) / 2;
  if (!sector) return centre + kUp * radius;
  // The angle runs from straight up towards +x, hence the sine for x and the cosine for y: 0
  // degrees gives (0, 1, 0) and 90 gives (1, 0, 0). The board is taken to lie in the x-y plane.
  const float angle = glm::radians(DartPosCtrl::GetScoreToAngle(*sector));
  return centre + Vec3(std::sin(angle), std::cos(angle), 0) * radius;
}

void Throw(Bot& bot, Vec3 aim) {
  bot.WaitUntil("a dart in hand", [] { return DartStep() == Turn::WaitingTouchScreen; });
  const Vec3 screen = DartPosCtrl::GetInstance()->BoardCamera()->WorldToScreen(aim - kUp * kLift);
  // Noted before the finger goes down, to tell afterwards that this dart has been counted.
  const int thrown = DartCtrl::currentScoreIndex;
  Input::FingerDown(kThrowingFinger, Vec2(screen));
  // Frames pass between the press and the lift so that the game sees them as two events.
  StepFrames();
  Input::FingerUp(kThrowingFinger);
  StepFrames();
  bot.WaitUntil("the dart to land", [&] {
    return DartCtrl::currentScoreIndex != thrown || DartStep() == Turn::WaitingTouchScreen;
  });
}

// 301 in six darts: three treble twenties, a treble twenty, the outer bull and double nine.
void PlayGameOfDarts(Bot& bot) {
  // Four treble twenties make 240, the outer bull 25 and the double of sector 18 another 36: 301
  // exactly, ending on a double.
  const Vec3 treble20 = Spot(20, "DartOneInPos", "DartTriplePos");
  for (const Vec3& aim :
       {treble20, treble20, treble20, treble20, Spot(std::nullopt, "Dart50Pos", "Dart25Pos"),
        Spot(18, "DartOneOutPos", "DartDoublePos")}) {
    Throw(bot, aim);
  }
}

// --- The race

using RaceStep = GameCtrlStates::HRstates;
RaceStep RaceFlow() { return GameCtrlStates::HorseRideState::m_sCurHrState; }

void RideOnce(Bot& bot) {
  bot.WaitUntil("the start", [] { return RaceFlow() == RaceStep::Runing; });
  HorseRidePosCtrl& course = *HorseRidePosCtrl::GetInstance();
  bot.Hold("Sprint");
  bot.WaitUntil(
      "the finish",
      [&] {
        // Tested before the gates are read, so no gate is looked up once the race has stopped
        // running.
        if (RaceFlow() != RaceStep::Runing) return true;
        // Taken anew on each poll, so he turns to the next gate as soon as the lowest showing
        // index moves on.
        bot.Steer(course.Path().Gates()[course.Path().GetMinShowingIndex()]->GetPosition() -
                  Bot::Position());
        return false;
      },
      kGameSeconds);
  bot.Release("Sprint");
  bot.LetGoOfStick();
}

// --- The duel

using DuelStep = GameCtrlStates::QDstates;
DuelStep DuelFlow() { return GameCtrlStates::QuickDrawState::m_sCurQdState; }
using MyDuelStep = MyCtrlPlayerStates::QuickDrawStates;

// Sidesteps to keep the opponent straight across the ring until the ready call, then draws.
void DuelRound(Bot& bot) {
  constexpr float kMargin = 8;  // degrees off the line through the ring's centre
  bot.WaitUntil(
      "the ready call",
      [&] {
        if (MyCtrlPlayerStates::QuickDraw::curQDStates == MyDuelStep::CanShoot) return true;
        if (const Player* opponent = GetQdEnemyPlayer()) {
          const Vec3 centre = QuickDrawPosCtrl::GetInstance()->CenterPos()->Position();
          // Zero when the ring's centre lies straight between the two. At 20 degrees he steps
          // left, at -20 right, and within the margin he stands still rather than swing to and
          // fro.
          const float off = MathfVec::GetAngleBetweenVec3(centre - Bot::Position(),
                                                          opponent->GetPosition() - centre);
          const Vec3 right = Flattened(Bot::Game().cameraNode->Right());
          if (std::abs(off) <= kMargin) {
            bot.LetGoOfStick();
          } else {
            bot.Steer(off > 0 ? -right : right);
          }
        }
        return false;
      },
      kGameSeconds);
  bot.LetGoOfStick();
  bot.Tap("DrawArea");
  // Holds the round until the shots are over, so that the caller does not take the same round for
  // a new one.
  bot.WaitUntil("the shots", [] { return DuelFlow() == DuelStep::AfterGunFire; });
}

}  // namespace

void WalkUpTo(Bot& bot, MiniGameType game) {
  const MiniGamePosCtrl* stand = MiniGamePosCtrl::Of(game);
  const Node* post = stand ? stand->GetMissionReceivePos() : nullptr;
  if (!post) throw Error("no post of {} in this scene", game);
  constexpr float kNearPost = 3;
  const Vec3 at = post->Position();
  // Another zone on the way may bring up the same button, so it counts only within kNearPost of
  // this post.
  bot.GoTo(at, 0.5f, [&] {
    return Bot::CanTap("buttonFollow") && glm::distance(at, Bot::Position()) < kNearPost;
  });
  bot.Tap("buttonFollow");
}

void PlayTwentyOne(Bot& bot, const std::function<bool()>& won) {
  WalkUpTo(bot, MiniGameType::TwentyOne);
  bot.WaitUntil("the enter page", [] { return Shows<UI_TwentyOne>("Enter"); });
  // Until the help has been seen it opens over the enter page, and must be closed before Play is
  // tapped.
  if (!GameDataSave::HasShow21Help) {
    bot.WaitUntil("the rules", [] { return Shows<UI_TwentyOne>("Enter/Help"); });
    bot.PressBack();
  }
  bot.Tap("Play");
  bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
  // Once is enough, as the stake carries over from hand to hand.
  StakeTheLeast(bot);
  do {
    bot.WaitUntil("the stake", [] { return Bot::CanTap("Deal"); });
    PlayHand(bot);
  } while (Again(bot, won));
}

void PlayDarts(Bot& bot, const std::function<bool()>& won) {
  WalkUpTo(bot, MiniGameType::Dart);
  do {
    bot.WaitUntil("the enter page", [] { return Shows<UI_Dart>("Enter"); });
    bot.Tap("OnePlayer");
    PlayGameOfDarts(bot);
  } while (Again(bot, won));
}

void RideRaces(Bot& bot, const std::function<bool()>& won) {
  WalkUpTo(bot, MiniGameType::HorseRide);
  do {
    bot.WaitUntil("the enter page", [] { return Shows<UI_HorseRide>("Enter"); });
    bot.Tap("Accept");
    RideOnce(bot);
  } while (Again(bot, won));
}

void FightDuels(Bot& bot, const std::function<bool()>& won) {
  WalkUpTo(bot, MiniGameType::QuickDraw);
  do {
    bot.WaitUntil("the enter page", [] { return Shows<UI_QuickDraw>("Enter"); });
    bot.Tap("Accept");
    // Round after round, until he loses one or has won them all.
    bot.WaitUntil(
        "the end of the duel",
        [&] {
          // Looked at before and after each round, because DuelRound would otherwise wait for a
          // ready call that no longer comes.
          if (Shows<UI_QuickDraw>("GameOver")) return true;
          if (DuelFlow() == DuelStep::AIMove)
            DuelRound(bot);
          else
            bot.Wait(0.1);
          return Shows<UI_QuickDraw>("GameOver");
        },
        kGameSeconds * 3);
  } while (Again(bot, won));
}

void ShootAtTheRange(Bot& bot, const std::function<bool()>& won) {
  bot.GoTo(services::MiniGames().MissionReceivePos(MiniGameType::ShootPractice)->Position(), 0.5f,
           [] { return Bot::CanTap("buttonFollow"); });
  bot.Tap("buttonFollow");
  bot.Tap("Accept");
  bot.WaitUntil("the range", [] { return Bot::CanTap("Shoot"); });
  using Range = ShootPracticeCtrl;
  using enum GameCtrlStates::SPstates;
  // The last round asked for is played too: with a finish_time of 3, he shoots until currentRound
  // is 4.
  while (Range::currentRound <= step_row::SmallGame().finish_time) {
    bot.WaitUntil("a target", [] {
      return GameCtrlStates::ShootPracticeState::m_sCurSpState == ShowingTarget &&
             Range::currentShootTarget &&
             Range::currentShootTarget->shootTargetRotate->GetUpTime() > 1.1f;
    });
    // Read before the shot, so that the wait below sees this hit and not an earlier one.
    const int score = Range::CurScore;
    bot.AimAt(Range::currentShootTarget->shootTargetRotate->upperTrans->Find("Head")->Position());
    bot.Tap("Shoot");
    bot.WaitUntil(
        "the hit to count", [&] { return Range::CurScore > score; }, 3);
  }
  // Enough rounds: he stops there, and the game over counts them.
  bot.PressBack();
  bot.Tap("Yes");
  // There is no retry here: `won` has to come true on this page before he leaves it.
  bot.WaitUntil("the win", won);
  bot.Tap("Leave");
}

void GiveUpTheGame(Bot& bot) {
  bot.PressBack();
  bot.Tap("Yes");
  bot.WaitUntil("free play", InFreePlay);
}

void Play(Bot& bot, MiniGameType game, const std::function<bool()>& won) {
  switch (game) {
    case MiniGameType::TwentyOne:
      return PlayTwentyOne(bot, won);
    case MiniGameType::Dart:
      return PlayDarts(bot, won);
    case MiniGameType::HorseRide:
      return RideRaces(bot, won);
    case MiniGameType::QuickDraw:
      return FightDuels(bot, won);
    case MiniGameType::ShootPractice:
      return ShootAtTheRange(bot, won);
    // An unknown kind throws, so that a caller cannot take an unplayed game for a finished one.
    default:
      throw Error("the bot does not play {}", game);
  }
}

}  // namespace dw::test
