// The card table of a scene: the post, the table's own camera with its fly-in, and the cards that
// fly from the deck over the turn point to their places in the player's and the dealer's rows.
//
//   TwentyOnePosCtrl::GetInstance()->DealCard(code, /*isPlayer=*/true, /*isFront=*/true);
#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "game/core/regulators.h"
#include "game/minigames/frame/mini_game_ctrl.h"

namespace dw {

NAMED_ENUM(PokerState, UpToTurn, MoveToPlayerPos, MoveToDealerPos, Null, TurnToFront_Up,
           TurnToFront_Down);

class TwentyOnePosCtrl;

// One card. It eases toward its target a part of the way each frame, on game time.
class PokerCtrl final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Shows the card's face and starts it on its way from the deck.
  void DealCard(int code, bool isPlayer, bool isFront);
  // Entering the state that it is in already changes nothing.
  void SetCurrentState(PokerState state);
  void InitPos();
  void TurnPoker() { SetCurrentState(PokerState::TurnToFront_Up); }

  PokerState pokerCurrentState = PokerState::Null;
  int CurrentTargetIndex = 0;
  bool isPlayer = false, isFront = false;
  Vec3 targetPos{0};
  Quat targetRotation = kNoRotation;

 private:
  void OnUpdate() override;
  void Follow(float positionSpeed, float rotationSpeed, float dt);
  const TwentyOnePosCtrl& Table() const;

  Ref<MeshRenderer> PokerNum, PokerCenter;
  Vec3 pokerBetween{0, 0, -.1562626f};
  FlexibleTimeRegulator m_TimeRegulator;
  float MoveToTurnRotSpeed = 15, MoveToTurnTime = .4f, MoveToTurnTransSpeed = 15;
  float MoveToPlayerSpeed = 8, MoveToPlayerRotSpeed = 8, MoveToDealerSpeed = 8;
};

class TwentyOnePosCtrl final : public MiniGamePosCtrl {
 public:
  TwentyOnePosCtrl() : MiniGamePosCtrl(MiniGameType::TwentyOne) {}
  void Describe(Fields& fields) override;

  static TwentyOnePosCtrl* GetInstance() {
    return static_cast<TwentyOnePosCtrl*>(Of(MiniGameType::TwentyOne));
  }

  // The table camera on, the cards put away and the deck out; and all back as it was.
  void InitTwentyOnePos();
  void RecoverTwentyOnePos();
  void SetCameraActive(bool active) const;
  void PlayCamFly2TwentyOne() const;
  void InitCameraPos() const;

  void DealCard(int code, bool isPlayer, bool isFront);
  // The card object for that place in the order of dealing; copies stand in past the scene's own.
  PokerCtrl& GetPoker(int index);
  // Turns the card dealt at that place face up, and lets the dealer's total count it.
  void TurnDealerPoker(int index);

  int CardCount() const { return static_cast<int>(listPokers.size() + listPokersAdd.size()); }

  Ref<Node> pokerDealStartPos, PokerTurnPos, playerStartPos, dealerStartPos;
  Ref<Node> dealerFrontUpRotation, dealerBackUpRotation;

 private:
  void PutCardsAway();

  Ref<Node> Cam;
  std::string AnimationName = "Fly2Poker21";
  std::vector<Ref<PokerCtrl>> listPokers;
  std::vector<Ref<PokerCtrl>> listPokersAdd;
  Ref<Node> PokerBack;
};

}  // namespace dw
