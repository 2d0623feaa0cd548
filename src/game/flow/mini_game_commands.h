#pragma once

#include "game/core/message_types.h"

namespace dw {

// What the mini-games' windows tell the game flow. Those that close a window which froze play also
// set time running again.
class MiniGameCommands {
 public:
  static void AcceptShootGame() { ResumeAndSend(GameShootPracticeBegin); }
  static void SpShootingGiveUp() { Send(GameShootPracticeGiveUp); }
  static void SpGameOverLeave() { Send(GameShootPracticeLeave); }

  static void AcceptDrawGame() { ResumeAndSend(GameQuickDrawBegin); }
  static void QdShootingGiveUp() { Send(GameQuickDrawGiveUp); }
  static void QdGameOverLeave() { ResumeAndSend(GameQuickDrawLeave); }
  static void QdGameOverRetry() { Send(GameQuickDrawRetry); }

  static void AcceptRideGame() { ResumeAndSend(GameHorseRideBegin); }
  static void HrGameGiveUp() { Send(GameHorseRideGiveUp); }
  static void HrGameOverLeave() { Send(GameHorseRideLeave); }

  static void AcceptDartGame() { ResumeAndSend(GameDartBegin); }
  static void DartGameGiveUp() { Send(GameDartGiveUp); }
  static void DartGameOverLeave() { Send(GameDartLeave); }

  static void AcceptTwentyOneGame() { ResumeAndSend(GameTwentyOneBegin); }
  static void TwentyOneGameGiveUp() { Send(GameTwentyOneGiveUp); }
  static void TwentyOneGameOverLeave() { Send(GameTwentyOneLeave); }

  // A race and a game of darts are played again by accepting them anew.
  static void HrGameOverRetry() {}
  static void DartGameOverRetry() {}

 private:
  using enum FSMMessageType;

  static void Send(FSMMessageType message);
  static void ResumeAndSend(FSMMessageType message);
};

}  // namespace dw
