/*
 * Releases a few eagles over a place and keeps each one gliding inside a flat rectangle. EagleCtrl
 * waits for the model to load, makes the birds from its template and then starts them with Init.
 * Until that call a bird is in the Null state and its update does nothing. Afterwards it moves by
 * its own velocity, turns back at the edges, and alternates between two clips for times drawn at
 * random.
 */
#include "game/npc/animals/eagles.h"

#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "game/characters/models/character_generate.h"
#include "game/core/device_tier.h"

namespace dw {
namespace {

constexpr float kCrossFadeSeconds = 0.3f;
constexpr float kShortestHeading = 0.00001f;

// x and z each drawn in [-1, 1].
Vec3 AnyGroundDirection() {
  Random& random = Random::Shared();
  const float x = random.Range(-1, 1);
  const float z = random.Range(-1, 1);
  const Vec3 direction{x, 0, z};
  // Scaled to length 1, so that the draw sets the direction but not the speed. A draw too close to
  // zero has no usable direction and gives a bird that stays in place.
  return glm::length(direction) < kShortestHeading ? Vec3(0) : Normalised(direction);
}

}  // namespace

void EagleFly::Describe(Fields& fields) {
  fields("flyingTime", flyingTime)("IdleFlyTime", IdleFlyTime)("FlyingSpeed", FlyingSpeed);
}

void EagleFly::Init(Vec3 leftDown, Vec3 rightTop) {
  leftDownPos = leftDown;
  rightTopPos = rightTop;
  Random& random = Random::Shared();
  const float x = random.Range(leftDown.x, rightTop.x);
  const float z = random.Range(leftDown.z, rightTop.z);
  // The velocity has no upward part, so the bird keeps this height.
  GetNode().SetPosition({x, leftDown.y, z});
  curVelocity = AnyGroundDirection() * FlyingSpeed;
  FaceVelocity();
  SetCurrentState(EagleState::Flying);
}

void EagleFly::SetCurrentState(EagleState state) {
  // Asking for the present state again must not restart its clip or its time.
  if (state == curState) return;
  curState = state;
  const bool flying = state == EagleState::Flying;
  for (Animator* animator : GetNode().GetAllInSubtree<Animator>()) {
    animator->CrossFade(flying ? "fly" : "idle01", kCrossFadeSeconds);
  }
  if (flying) {
    // The draw overwrites the field, so a value given through Describe lasts only until the state
    // begins.
    flyingTime = Random::Shared().Range(10, 20);
  } else {
    IdleFlyTime = Random::Shared().Range(3, 5);
  }
  curFlyingTime = 0;
}

void EagleFly::OnUpdate() {
  if (curState == EagleState::Null) return;
  const float seconds = Time::Delta();
  curFlyingTime += seconds;
  // The bird moves in both states; IdleFly changes the clip and not the speed.
  GetNode().SetPosition(GetNode().Position() + curVelocity * seconds);
  Check();
  if (curState == EagleState::Flying && curFlyingTime > flyingTime) {
    SetCurrentState(EagleState::IdleFly);
  } else if (curState == EagleState::IdleFly && curFlyingTime > IdleFlyTime) {
    SetCurrentState(EagleState::Flying);
  }
}

void EagleFly::Check() {
  Vec3 position = GetNode().Position();
  const auto bounce = [&](float& coordinate, float& speed, float low, float high) {
    if (coordinate >= low && coordinate <= high) return;
    speed = -speed;
    // Without this a bird could still be outside after the next, shorter frame, and would turn
    // outwards again. With an edge at 50 and a speed of 6, one at 50.1 is put at 50 and leaves at
    // -6.
    coordinate = coordinate < low ? low : high;
    FaceVelocity();
  };
  // The axes are tested apart, so a bird that overshoots a corner has both parts of its velocity
  // reversed.
  bounce(position.x, curVelocity.x, leftDownPos.x, rightTopPos.x);
  bounce(position.z, curVelocity.z, leftDownPos.z, rightTopPos.z);
  GetNode().SetPosition(position);
}

void EagleFly::FaceVelocity() {
  // A zero velocity points nowhere, so the bird keeps the rotation it has.
  if (SquaredLength(curVelocity) > 0) GetNode().SetRotation(LookRotation(curVelocity));
}

void EagleCtrl::Describe(Fields& fields) {
  fields("eaglePrefab", eaglePrefab)("leftDown", leftDown)("rightTop", rightTop);
  fields("minNumber", minNumber)("maxNumber", maxNumber);
}

void EagleCtrl::OnStart() {
  // Release uses the template and both corners without testing them, so it must not start if one
  // is missing.
  if (!DeviceTier::ShouldShowEagle() || !eaglePrefab || !leftDown || !rightTop) return;
  StartRoutine(Release(Random::Shared().Between(minNumber, maxNumber)));
}

Routine EagleCtrl::Release(int count) {
  const std::string config = CharacterGenerate::GetCommonCharacterConfig(AnimalType::Eagle);
  CharacterGenerate& models = *CharacterGenerate::GetInstance();
  // The models must be loaded before the loop asks for them.
  co_await models.GenerateCommonCharacter(config);
  for (int made = 0; made < count; ++made) {
    Node& bird = eaglePrefab.Instantiate(&GetNode());
    models.GetCommonCharacter(config, AnimalType::Eagle).SetParent(&bird, Keep::LocalPose);
    eagleList.emplace_back(bird.Require<EagleFly>());
  }
  for (EagleFly* bird : eagleList) bird->Init(leftDown->Position(), rightTop->Position());
}

}  // namespace dw
