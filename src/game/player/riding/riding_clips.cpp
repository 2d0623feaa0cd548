/*
 * Chooses matching clips for rider and horse and reports how far they have got. Mounting plays a
 * clip for one side and later asks for its end with the same side, while the turn is re-evaluated
 * from the horse's state on each call. Turning compares the clip now playing with the one wanted,
 * so the clips themselves serve as its memory and no flag is kept. The rein is a line between a
 * hand and the bit, set when the rider leans and cleared when the reins are shown or hidden.
 */
#include "game/player/riding/riding_clips.h"

#include "game/data/texts/param_data.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/riding/liner_horse.h"
#include "game/player/staging.h"

namespace dw {
namespace {

using enum AnimationType;

constexpr float kNearlyOver = 0.9f;
constexpr float kRiderStraightenSeconds = 0.5f;

// The mounting point is a pointer to member, so the choice can be made from the side alone and
// applied to a particular horse later.
struct Vault {
  AnimationType rider;
  AnimationType horse;
  Ref<Node> BodyBones::*point;
};

Vault MountFrom(GetOnHorseType side) {
  switch (side) {
    case GetOnHorseType::HorseRight:
      return {horseTakeOn_right, horseTakeOn_right_horse, &BodyBones::TakeOnRightHorse};
    case GetOnHorseType::HorseBack:
      return {horseTakeOn_back, horseTakeOn_back_horse, &BodyBones::TakeOnBackHorse};
    // A called horse falls in here with the left side, which is where the cowboy has stepped to.
    default:
      return {horseTakeOn_left, horseTakeOn_left_horse, &BodyBones::TakeOnLeftHorse};
  }
}

Vault DismountTo(GetOnHorseType side) {
  if (side == GetOnHorseType::HorseRight) {
    return {horseTakeOff_right, horseTakeOff_right_horse, &BodyBones::TakeOffRightHorse};
  }
  return {horseTakeOff_left, horseTakeOff_left_horse, &BodyBones::TakeOffLeftHorse};
}

// The clips of a turn to either side.
struct Turn {
  AnimationType left;
  AnimationType right;

  AnimationType To(bool toRight) const { return toRight ? right : left; }
  bool Has(AnimationType clip) const { return clip == left || clip == right; }
};

constexpr Turn kHorseRunning{horseTurnLeftHead_horse, horseTurnRightHead_horse};
constexpr Turn kHorseStanding{horseTurnLeft_horse_idle, horseTurnRight_horse_idle};
constexpr Turn kRiderRunning{horseTurnLeft, horseTurnRight};
constexpr Turn kRiderStanding{horseTurnLeft_idle, horseTurnRight_idle};

AnimationType ActionOf(const Player& body) {
  return body.animationCtrl->GetCurrentAnimationTypeLayer1();
}

void StretchRein(const Player& horse, Node* hand, Node* bit) {
  if (horse.bridgeRenderer) horse.bridgeRenderer->Require<LinerHorse>().SetTransform(hand, bit);
}

}  // namespace

void RidingClips::PlayGetOnHorseAnmation(GetOnHorseType type) {
  const Vault vault = MountFrom(type);
  Player& horse = *ctrl_.myHorse;
  CutTo(*ctrl_.ctrlPlayer, vault.rider);
  FadeTo(horse, vault.horse);
  // The model follows the chosen point through the clip, until SettleInSaddle moves it to the
  // seat.
  HangModel(*ctrl_.ctrlPlayer, *(horse.*vault.point));
}

void RidingClips::PlayGetOffHorseAnmation(GetOnHorseType type) {
  const Vault vault = DismountTo(type);
  Player& horse = *ctrl_.myHorse;
  CutTo(*ctrl_.ctrlPlayer, vault.rider);
  CutTo(horse, vault.horse);
  FadeTo(horse, IdleForTransition_horse, crossTime);
  HangModel(*ctrl_.ctrlPlayer, *(horse.*vault.point));
}

bool RidingClips::GetOnHorseAnmationFinished(float time, GetOnHorseType type) const {
  // The rider's clip alone decides, and the side must be the one the clip was played with.
  return BodyClips(*ctrl_.ctrlPlayer).IsPast(MountFrom(type).rider, time);
}

bool RidingClips::GetOffHorseAnmationFinished(float time, GetOnHorseType type) const {
  return BodyClips(*ctrl_.ctrlPlayer).IsPast(DismountTo(type).rider, time);
}

void RidingClips::PlayPlayHorseTurnAni(bool withGun) {
  Player& rider = *ctrl_.ctrlPlayer;
  Player& horse = *ctrl_.myHorse;
  if (horse.HorseNeedPlayRotateAni()) return LeanIntoTurn(withGun);

  const AnimationType action = ActionOf(horse);
  // A horse that has begun to move counts as done with its turn, however little of the clip has
  // played.
  const bool turnIsOver = horse.IsMoving() || BodyClips(horse).IsPast(action, kNearlyOver);
  // A turn on the spot is seen through; a turn of the head while running is given up at once.
  const bool onTheSpot = kHorseStanding.Has(action);
  // A standing horse at 0.5 of its turn returns here. At 0.95 it passes and fades to the idle over
  // crossTime.
  if (onTheSpot && !turnIsOver) return;
  // A running turn on a horse that has since stopped is left to play to 0.9, and goes to the last
  // branch until then.
  if (onTheSpot || (kHorseRunning.Has(action) && turnIsOver)) {
    const float fade = onTheSpot ? crossTime : AnimationCtrl::kCrossFadeTime;
    FadeTo(horse, onTheSpot ? IdleForTransition_horse : IdleForTransitionHead_horse, fade);
    // With a gun out the rider's clips belong to the shooting, so he is left alone throughout.
    if (!withGun) FadeTo(rider, horseIdleForTransition, fade);
  } else if (!withGun &&
             (kRiderRunning.Has(ActionOf(rider)) || kRiderStanding.Has(ActionOf(rider)))) {
    // The horse still turns its head, and the rider sits up meanwhile.
    FadeTo(rider, horseIdleForTransition, kRiderStraightenSeconds);
  }
}

void RidingClips::LeanIntoTurn(bool withGun) {
  Player& rider = *ctrl_.ctrlPlayer;
  Player& horse = *ctrl_.myHorse;
  const bool moving = horse.IsMoving();
  const float angle = horse.GetHorseAniRotateAngle();
  const float least =
      moving ? ParamData::ShouldRotateAngleRunning : ParamData::ShouldRotateAngleNotRun;
  // The limit differs for a moving and a standing horse. An angle exactly on it starts no turn,
  // and a turn already playing is left as it is.
  if (std::abs(angle) <= least) return;

  const bool toRight = angle > 0;
  const AnimationType horseClip = (moving ? kHorseRunning : kHorseStanding).To(toRight);
  // A fade is started only when the clip changes, since a turn held over many frames would
  // otherwise begin anew on each.
  if (ActionOf(horse) != horseClip) FadeTo(horse, horseClip, crossTime);

  const AnimationType riderClip = (moving ? kRiderRunning : kRiderStanding).To(toRight);
  // The horse has its clip by now, so leaving here keeps the rider as he is. The rein is thus set
  // once per change of the rider's clip.
  if (withGun || ActionOf(rider) == riderClip) return;
  FadeTo(rider, riderClip, crossTime);
  // The rein is stretched on the side he turns to, from that hand to that end of the bit.
  StretchRein(horse, toRight ? rider.RHandBride : rider.LHandBride,
              toRight ? horse.RBrideTransform : horse.LBrideTransform);
}

// The idle that follows a turn on the spot still counts as turning until 0.9 of it. Head turns
// made while running do not count by themselves.
bool RidingClips::IsHorsePlayingTurning() const {
  const Player& horse = *ctrl_.myHorse;
  return kHorseStanding.Has(ActionOf(horse)) ||
         !BodyClips(horse).IsPast(IdleForTransition_horse, kNearlyOver);
}

void RidingClips::PlayStopAnimationNoGun() {
  PlaySound(AudioName::horse_stop);
  FadeTo(*ctrl_.myHorse, horseSpeedDown_horse);
  FadeTo(*ctrl_.ctrlPlayer, horseSpeedDown);
}

bool RidingClips::IsHorseSpeedFinished(float time) const {
  return BodyClips(*ctrl_.myHorse).IsPast(horseSpeedDown_horse, time);
}

void RidingClips::PlayPlayHorseIdle() {
  FadeTo(*ctrl_.ctrlPlayer, horseRideIdle02);
  FadeTo(*ctrl_.myHorse, horseRideIdle02_horse);
}

bool RidingClips::IsIdleFinished() const {
  return BodyClips(*ctrl_.myHorse).IsPast(horseRideIdle02_horse, kNearlyOver);
}

void RidingClips::ShowReins(bool show) {
  const Player& horse = *ctrl_.myHorse;
  if (horse.bridgeRenderer) horse.bridgeRenderer->SetActive(show);
  // Two null ends leave the line without points until the next lean sets them.
  StretchRein(horse, nullptr, nullptr);
}

}  // namespace dw
