/*
 * Bends the user's cowboy towards what he looks or aims at, by handing bone chains and limits to
 * look rigs. FindLookRigs must come first, then the two parameter methods, which fit the rigs that
 * were found; EnableLook and DisableLook afterwards only change the state of those rigs. While the
 * head rig is enabled, SetPlayerHeadDirWithRock writes its direction, from the camera or from
 * LookTarget, which is searched for on a timer and kept in between.
 */
#include "game/characters/body/gaze.h"

#include "game/characters/body/player.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/rigs/look_controllers.h"
#include "game/core/play_state.h"
#include "game/data/texts/param_data.h"

namespace dw {
namespace {

// The way that each gun points in its aiming clip, in the root's space.
constexpr Vec3 kPistolBarrel{0.7f, 0, 1};
constexpr Vec3 kTwoPistolBarrels{0, 0.2f, 1};
constexpr Vec3 kLongGunBarrel{0.1f, 0, 1};

// In the order of BendingSegment's fields.
struct Suppleness {
  float threshold, multiplier, maxDifference, maxBend, responsiveness;
};

// These rows are positional, so a new field or a changed order in Suppleness shifts their meaning.
// kHeadToLook, for example, reads as threshold 30, multiplier 8, greatest difference 30, greatest
// bend 30 and responsiveness 4.
constexpr Suppleness kChestToLook{30, 0.6f, 90, 70, 2.5f};
constexpr Suppleness kHeadToLook{30, 8, 30, 30, 4};
constexpr Suppleness kChestToPistol{15, 0.6f, 90, 50, 10};
constexpr Suppleness kSpineToTwoPistols{20, 1, 40, 60, 10};
constexpr Suppleness kSpineToLongGun{0, 1, 40, 90, 50};
constexpr Suppleness kGunArm{0, 0.8f, 30, 80, 100};

// How much an arm that has no part in it swings with the chest.
constexpr float kArmSwingLooking = 0.3f;
constexpr float kArmSwingAiming = 0.5f;

BendingSegment Segment(Node* first, Node* last, Suppleness how) {
  BendingSegment segment;
  segment.firstTransform = first;
  segment.lastTransform = last;
  segment.thresholdAngleDifference = how.threshold;
  segment.bendingMultiplier = how.multiplier;
  segment.maxAngleDifference = how.maxDifference;
  segment.maxBendingAngle = how.maxBend;
  segment.responsiveness = how.responsiveness;
  return segment;
}

// A rig stays inert on a model that lacks one of its bones.
void Fit(LookRig& rig, Node* root, std::vector<BendingSegment> segments,
         std::vector<NonAffectedJoints> joints = {}) {
  // Checked before anything is assigned: one missing bone leaves the whole rig unfitted, and Init
  // is not called.
  const auto lacksBone = [](const BendingSegment& segment) {
    return !segment.firstTransform || !segment.lastTransform;
  };
  if (std::ranges::any_of(segments, lacksBone)) return;
  // A missing joint is merely dropped, for the segments can do without it.
  std::erase_if(joints, [](const NonAffectedJoints& entry) { return !entry.joint; });
  rig.rootNode = root;
  rig.segments = std::move(segments);
  rig.nonAffectedJoints = std::move(joints);
  rig.Init();
}

template <class Rig>
void FadeIn(Rig* rig, float time) {
  if (!rig) return;
  rig->SetEnabled(true);
  rig->SetCurrentGunLookState(LookStates::ToEnable, time);
}

// Skips a rig that is not enabled, so DisableLook can pass every gun rig without starting a fade
// on idle ones. The component itself stays enabled here; only its state changes.
template <class Rig>
void FadeOut(Rig* rig, float time) {
  if (rig && rig->IsEnabled()) rig->SetCurrentGunLookState(LookStates::ToDisable, time);
}

bool WithHead(LookType type) {
  return type == LookType::head_look || type == LookType::head_and_gun_look;
}

bool WithGun(LookType type) {
  return type == LookType::gun_look || type == LookType::head_and_gun_look;
}

Vec3 FacePosition(const Player& body) {
  return body.Head ? body.Head->Position() : body.GetPosition();
}

}  // namespace

void Gaze::FindLookRigs() {
  const Node& node = body_.GetNode();
  headLookCtrl = node.Get<HeadLookController>();
  gunLookCtrlR = node.Get<GunLookControllerR>();
  gunLookCtrlD = node.Get<GunLookControllerL>();
  gunLookCtrlM = node.Get<GunLookControllerM>();
}

// Chest and head are chains of a single bone each, hence the same node as first and last. The
// timer is set even if a bone is missing and the rig stays inert.
void Gaze::SetHeadLookParam() {
  if (!headLookCtrl) return;
  const BodyBones& bones = body_;
  Fit(*headLookCtrl, bones.Root,
      {Segment(bones.UpperArm, bones.UpperArm, kChestToLook),
       Segment(bones.Head, bones.Head, kHeadToLook)},
      {{bones.LUpperArm, kArmSwingLooking}, {bones.RUpperArm, kArmSwingLooking}});
  m_dRunLookTimeRegulator.ResetPeriodTime(ParamData::HeadLookRunUpdateTime);
}

// The start bone and barrel vector are set before Fit, because Fit ends by calling Init. One
// pistol leaves the left arm out of the aim, so that arm is listed as a joint with a swing of 0.5.
// With two pistols both arms are segments of their own, and with a long gun the spine alone
// carries the aim.
void Gaze::InitGunLookParam() {
  const BodyBones& bones = body_;
  if (GunLookController* rig = gunLookCtrlR) {
    rig->LookStartBone = bones.RUpperArm;
    rig->headLookVector = kPistolBarrel;
    Fit(*rig, bones.Root,
        {Segment(bones.UpperArm, bones.Neck, kChestToPistol),
         Segment(bones.RUpperArm, bones.RUpperArm, kGunArm)},
        {{bones.LUpperArm, kArmSwingAiming}});
  }
  if (GunLookController* rig = gunLookCtrlD) {
    rig->LookStartBone = bones.Neck;
    rig->headLookVector = kTwoPistolBarrels;
    Fit(*rig, bones.Root,
        {Segment(bones.UpHalfBody, bones.Neck, kSpineToTwoPistols),
         Segment(bones.RUpper, bones.RHand, kGunArm), Segment(bones.LUpper, bones.LHand, kGunArm)});
  }
  if (GunLookController* rig = gunLookCtrlM) {
    rig->LookStartBone = bones.Neck;
    rig->headLookVector = kLongGunBarrel;
    Fit(*rig, bones.Root, {Segment(bones.UpHalfBody, bones.Neck, kSpineToLongGun)});
  }
}

// Null for the knife and for no weapon, which FadeIn accepts.
GunLookController* Gaze::RigOfGunInHand() const {
  const GunType gun = body_.GetCurrentGunType();
  if (gun == GunType::RightGun) return gunLookCtrlR;
  if (gun == GunType::DoubleGun) return gunLookCtrlD;
  return IsLongGun(gun) ? gunLookCtrlM.Get() : nullptr;
}

void Gaze::EnableLook(LookType type, float time) {
  if (WithGun(type)) FadeIn(RigOfGunInHand(), time);
  if (WithHead(type)) FadeIn(headLookCtrl.Get(), time);
}

void Gaze::DisableLook(LookType type, float time) {
  if (WithGun(type)) {
    // The gun in hand now need not be the one whose rig was enabled, so all three are offered.
    for (GunLookController* rig : {gunLookCtrlR, gunLookCtrlD, gunLookCtrlM}) FadeOut(rig, time);
  }
  if (WithHead(type)) FadeOut(headLookCtrl.Get(), time);
}

void Gaze::SetPlayerHeadDirWithRock(Vec3 velocity) {
  // This also guards FollowCamera, which uses headLookCtrl without a test of its own.
  if (!headLookCtrl || !headLookCtrl->IsEnabled()) return;
  // Not squared: for his head he is standing up to about a third of a metre a second.
  if (SquaredLength(velocity) < Player::idleSpeed) return FollowCamera();
  headLookCtrl->lookDirWorld = GlanceAhead();
}

// The gap between the two limits stops the head from flicking to and fro at the edge. With a limit
// of 60, he faces ahead above 65 degrees, follows the camera below 55, and in between keeps the
// last direction written.
void Gaze::FollowCamera() {
  constexpr float kHesitation = 5;  // degrees on either side of the limit, where he stays as he is
  const Vec3 view = PlayState::GetInstance()->cameraNode->Forward();
  // Flattened for the comparison only, so looking up or down does not count towards the limit; the
  // direction given to the rig keeps its pitch.
  const float angle = Angle(Flattened(view), body_.Heading());
  if (angle > ParamData::HeadLookIdleMaxAngle + kHesitation) {
    headLookCtrl->lookDirWorld = body_.Heading();
  } else if (angle < ParamData::HeadLookIdleMaxAngle - kHesitation) {
    headLookCtrl->lookDirWorld = view;
  }
}

// The search runs only when the timer is up, but the offset is worked out in each call, so the
// head follows a moving target between searches. A target that is no longer in front is kept, and
// he looks ahead until it is in front again or a search replaces it.
Vec3 Gaze::GlanceAhead() {
  if (m_dRunLookTimeRegulator.IsTimeEnd()) {
    m_dRunLookTimeRegulator.ReEnableRegulator();
    const EnemyFactory* others = EnemyFactory::GetInstance();
    LookTarget = others ? others->GetHeadLookTarget(body_) : nullptr;
  }
  if (!LookTarget) return body_.Heading();
  const Vec3 offset = FacePosition(*LookTarget) - FacePosition(body_);
  return body_.IsInFront(offset) ? offset : body_.Heading();
}

}  // namespace dw
