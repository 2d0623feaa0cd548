/*
 * Moves the cards of a twenty-one table and switches its camera, deck and bar props. A deal takes
 * the card object at the next place, writes its face, puts it at the deck and sets a state; the
 * state picks a target pose, and the card's own update eases toward it, with the timed states
 * handing on to the next. The table picks card objects by the number dealt so far, the scene's own
 * first and clones after them. The cards must be put away between hands, which returns them to the
 * idle state and drops the clones.
 */
#include "game/minigames/twenty_one/twenty_one_pos_ctrl.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "game/minigames/twenty_one/twenty_one_ctrl.h"
#include "game/player/staging.h"
#include "game/world/scene_references.h"

namespace dw {
namespace {

constexpr float kTurnLift = .02f;  // a card turned over on the table rises this much
constexpr float kTurnUpSeconds = .1f;
constexpr float kToDealerRotSpeed = 5;
constexpr float kTurnUpSpeed = 15;

}  // namespace

// --- A card

void PokerCtrl::Describe(Fields& fields) {
  fields("PokerNum", PokerNum)("PokerCenter", PokerCenter);
  fields.Optional("pokerBetween", pokerBetween).Optional("MoveToTurnTime", MoveToTurnTime);
  fields.Optional("MoveToTurnRotSpeed", MoveToTurnRotSpeed);
  fields.Optional("MoveToTurnTransSpeed", MoveToTurnTransSpeed);
  fields.Optional("MoveToPlayerSpeed", MoveToPlayerSpeed);
  fields.Optional("MoveToPlayerRotSpeed", MoveToPlayerRotSpeed);
  fields.Optional("MoveToDealerSpeed", MoveToDealerSpeed);
}

// Throws when the scene has no table, so the callers can use the reference without a check.
const TwentyOnePosCtrl& PokerCtrl::Table() const {
  const TwentyOnePosCtrl* table = TwentyOnePosCtrl::GetInstance();
  if (!table) throw Error("a card with no table");
  return *table;
}

void PokerCtrl::DealCard(int code, bool player, bool front) {
  using Rules = TwentyOneCtrl;
  const int suit = static_cast<int>(Rules::GetPokerColor(code));
  Material& rank = PokerNum->OwnMaterial();
  rank.SetColour("_MainCor", Colour(Rules::GetPokerColorValue(suit)));
  rank.SetTextureOffset(kMainTexture, Rules::GetPokerNumberUV(Rules::GetPokerNumber(code)));
  PokerCenter->OwnMaterial().SetTextureOffset(kMainTexture, Rules::GetPokerColorUV(suit));
  // The row's index becomes the card's slot, so this has to run before the table records the card
  // with SaveCard.
  CurrentTargetIndex = player ? Rules::playerIndex : Rules::dealerIndex;
  InitPos();
  isPlayer = player;
  isFront = front;
  // The index and isFront must be set by now, since entering a state works out the target from
  // them. A face-down card skips the turn point and heads straight for the dealer's row.
  SetCurrentState(front ? PokerState::UpToTurn : PokerState::MoveToDealerPos);
}

void PokerCtrl::InitPos() {
  const Node& start = *Table().pokerDealStartPos;
  GetNode().SetPosition(start.Position());
  GetNode().SetRotation(start.Rotation());
}

void PokerCtrl::SetCurrentState(PokerState state) {
  using enum PokerState;
  if (state == pokerCurrentState) return;
  pokerCurrentState = state;
  const TwentyOnePosCtrl& table = Table();
  // Slot 0 lies on the row's start; with the default spacing, slot 2 lies 2 * -.1562626 =
  // -.3125252 along z from it.
  const Vec3 slot = pokerBetween * static_cast<float>(CurrentTargetIndex);
  switch (state) {
    case UpToTurn:
      PlaySound(AudioName::game_jack_flip);
      m_TimeRegulator.ResetPeriodTime(MoveToTurnTime);
      targetPos = table.PokerTurnPos->Position();
      targetRotation = table.PokerTurnPos->Rotation();
      return;
    case MoveToPlayerPos:
      PlaySound(AudioName::game_jack_fapai);
      targetPos = table.playerStartPos->Position() + slot;
      targetRotation = table.playerStartPos->Rotation();
      return;
    case MoveToDealerPos:
      PlaySound(AudioName::game_jack_fapai);
      targetPos = table.dealerStartPos->Position() + slot;
      targetRotation =
          (isFront ? table.dealerFrontUpRotation : table.dealerBackUpRotation)->Rotation();
      return;
    case TurnToFront_Up:
      PlaySound(AudioName::game_jack_flip);
      m_TimeRegulator.ResetPeriodTime(kTurnUpSeconds);
      // The lift starts from where the card is at this moment, not from its slot. TurnToFront_Down
      // takes the same lift off targetPos again, so the card settles where it was when the turn
      // began.
      targetPos = GetNode().Position() + kUp * kTurnLift;
      targetRotation = table.dealerFrontUpRotation->Rotation();
      return;
    case TurnToFront_Down:
      PlaySound(AudioName::game_jack_flip);
      targetPos -= kUp * kTurnLift;
      targetRotation = table.dealerFrontUpRotation->Rotation();
      return;
    case Null:
      return;
  }
}

// Covers a share of the way that is left: at speed 15 and a frame of .02 s that is .3 of it. The
// clamp keeps a long frame, say .1 s with a share of 1.5, from going past the target.
void PokerCtrl::Follow(float positionSpeed, float rotationSpeed, float dt) {
  Node& node = GetNode();
  node.SetPosition(Slerp(node.Position(), targetPos, Clamp01(positionSpeed * dt)));
  node.SetRotation(Slerp(node.Rotation(), targetRotation, Clamp01(rotationSpeed * dt)));
}

void PokerCtrl::OnUpdate() {
  using enum PokerState;
  const float dt = Time::Delta();
  switch (pokerCurrentState) {
    case UpToTurn:
      Follow(MoveToTurnTransSpeed, MoveToTurnRotSpeed, dt);
      // The step ends by time, not by arrival, so the card moves on after MoveToTurnTime even if
      // the easing has not quite reached the turn point.
      if (m_TimeRegulator.IsTimeEnd())
        SetCurrentState(isPlayer ? MoveToPlayerPos : MoveToDealerPos);
      return;
    case MoveToPlayerPos:
      return Follow(MoveToPlayerSpeed, MoveToPlayerRotSpeed, dt);
    case MoveToDealerPos:
      return Follow(MoveToDealerSpeed, kToDealerRotSpeed, dt);
    case TurnToFront_Up:
      Follow(kTurnUpSpeed, kToDealerRotSpeed, dt);
      if (m_TimeRegulator.IsTimeEnd()) SetCurrentState(TurnToFront_Down);
      return;
    case TurnToFront_Down:
      return Follow(MoveToDealerSpeed, kTurnUpSpeed, dt);
    case Null:
      return;
  }
}

// --- The table

void TwentyOnePosCtrl::Describe(Fields& fields) {
  MiniGamePosCtrl::Describe(fields);
  fields("Cam", Cam).Optional("AnimationName", AnimationName)("listPokers", listPokers);
  fields("PokerBack", PokerBack)("pokerDealStartPos", pokerDealStartPos);
  fields("PokerTurnPos", PokerTurnPos)("playerStartPos", playerStartPos);
  fields("dealerStartPos", dealerStartPos)("dealerFrontUpRotation", dealerFrontUpRotation);
  fields("dealerBackUpRotation", dealerBackUpRotation);
}

void TwentyOnePosCtrl::SetCameraActive(bool active) const { Cam->SetActive(active); }

void TwentyOnePosCtrl::PutCardsAway() {
  for (PokerCtrl* card : listPokers) {
    if (!card) continue;
    // Without the return to Null, a card dealt into the state it ended the last hand in would be
    // taken as unchanged by SetCurrentState and would keep its old target.
    card->pokerCurrentState = PokerState::Null;
    card->GetNode().SetActive(false);
  }
  // The copies that the last hand needed go too, so that none lies on the table in the next.
  for (PokerCtrl* card : listPokersAdd) {
    if (card) Destroy(&card->GetNode());
  }
  listPokersAdd.clear();
}

// Runs when the player sits down and again before each hand, so its steps have to bear being
// repeated.
void TwentyOnePosCtrl::InitTwentyOnePos() {
  SetCameraActive(true);
  if (const BarSceneReference* bar = BarSceneReference::GetInstance(); bar && bar->TablePokerShow)
    bar->TablePokerShow->SetActive(false);
  PutCardsAway();
  PokerBack->SetActive(true);
}

void TwentyOnePosCtrl::RecoverTwentyOnePos() {
  SetCameraActive(false);
  if (const BarSceneReference* bar = BarSceneReference::GetInstance(); bar && bar->TablePokerShow)
    bar->TablePokerShow->SetActive(true);
  PutCardsAway();
  PokerBack->SetActive(false);
}

void TwentyOnePosCtrl::PlayCamFly2TwentyOne() const {
  Animator& animator = Cam->Require<Animator>();
  ClipState& fly = animator.State(AnimationName);
  // Hold leaves the camera at the clip's last frame, and the zero time starts the flight from its
  // beginning on a later visit too.
  fly.wrap = Wrap::Hold;
  fly.speed = 1;
  fly.SetSeconds(0);
  animator.Play(AnimationName);
}

void TwentyOnePosCtrl::InitCameraPos() const {
  // The clip is stopped first, since a running one could write its own pose over the one set
  // below.
  if (Animator* animator = Cam->Get<Animator>()) animator->StopAll();
  Cam->SetLocalPose(Vec3(0), kNoRotation, Cam->LocalScale());
}

void TwentyOnePosCtrl::DealCard(int code, bool isPlayer, bool isFront) {
  // Both rows' indices together give the number of cards dealt so far, which is the place of the
  // next one. They are read before SaveCard records this card.
  PokerCtrl& card = GetPoker(TwentyOneCtrl::playerIndex + TwentyOneCtrl::dealerIndex);
  card.GetNode().SetActive(true);
  card.DealCard(code, isPlayer, isFront);
  TwentyOneCtrl::SaveCard(isPlayer, code);
}

// Places count from 0. With 8 cards in the scene, index 9 gives extra = 1, and the loop clones
// until two copies exist. The scene has to list at least one card, because the first is the
// pattern for the clones.
PokerCtrl& TwentyOnePosCtrl::GetPoker(int index) {
  if (index < std::ssize(listPokers)) return *listPokers[index];
  const int extra = index - static_cast<int>(listPokers.size());
  while (std::ssize(listPokersAdd) <= extra) {
    Node& copy = listPokers.front()->GetNode().Clone(listPokers.front()->GetNode().Parent());
    listPokersAdd.push_back(copy.Require<PokerCtrl>());
  }
  return *listPokersAdd[extra];
}

void TwentyOnePosCtrl::TurnDealerPoker(int index) {
  // This alone does not redraw the dealer's score; the label drops its "?+" at the next
  // UpdateScore.
  TwentyOneCtrl::dealerShowCards = true;
  GetPoker(index).SetCurrentState(PokerState::TurnToFront_Up);
}

}  // namespace dw
