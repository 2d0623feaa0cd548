/*
 * Plays a character's clips by AnimationType on top of an Animator. InitAnmation has to come
 * first: it finds the animator and applies the rig's ClipSetup, and before that every lookup gives
 * null. Each play ends in PlayAnimationFinal, which notes the clip in one of two records according
 * to its layer; stopping, the finish tests and store and recover all work from those records. When
 * one action takes over from another, OnUpdate may raise the new one's weight until it stands on
 * its own.
 */
#include "game/characters/animation/animation_ctrl.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/characters/animation/animation_events_listener.h"
#include "game/characters/animation/clip_setup.h"

namespace dw {
namespace {

// A little over 1, so that rounding leaves nothing for the layer beneath.
constexpr float kFullActionWeight = 1.01f;

// Built on first use and then kept. AnimationName uses the enum value as the index, so the values
// must run from zero without gaps, in the order listed.
const std::vector<std::string_view>& AnimationNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const AnimationType type : EnumValues<AnimationType>()) all.push_back(EnumName(type));
    return all;
  }();
  return names;
}

bool Contains(const std::vector<AnimationType>& list, AnimationType type) {
  return std::ranges::find(list, type) != list.end();
}

}  // namespace

void AnimationCtrl::InitAnimationName() { AnimationNames(); }

std::string_view AnimationCtrl::AnimationName(AnimationType type) {
  return AnimationNames().at(static_cast<size_t>(type));
}

void AnimationCtrl::InitAnmation(const AnimatedBody& player, Node& model, ModelBonesType type,
                                 AnimalType animalType) {
  charactorHolder = model.Require<Animator>();
  charactorHolder->autoPlay.clear();
  currentAnimationType = currentAnimationTypeLayer1 = AnimationType::Null;
  IsPlayingLayer0 = IsPlayingLayer1 = false;
  enableWeightRectify = type == ModelBonesType::Cowboy || type == ModelBonesType::NPC;
  EndRectifying();

  const ClipSetup& setup = ClipSetup::Of(type, animalType);
  // Copies come first, because the later steps look clips up by name and a copy has no state until
  // it is added.
  AddAnimationClip(setup);
  SetMixAnimation(setup, player);
  SetAnimationLayer(setup);
  AddAnimationEvent(setup);
  if (setup.events.empty()) return;

  // A model that is set up again keeps its listener, which is only pointed at the new body.
  auto* listener = model.Get<AnimationEventsListener>();
  if (!listener) listener = &model.Add<AnimationEventsListener>();
  listener->player = player.node;
  listener->modelType = type;
}

// Adds a clip a second time under another name, so that the copy has a state, and thus a speed and
// wrap, of its own. Reversed copies are also listed in aniPlayBackList, from which
// PlayAnimationFinal takes the direction.
void AnimationCtrl::AddAnimationClip(const ClipSetup& setup) {
  aniPlayBackList.clear();
  for (const ClipCopy& copy : setup.copies) {
    const ClipState* source = Expect(copy.source);
    if (!source) continue;
    ClipState& state = charactorHolder->AddClip(source->Clip(), AnimationName(copy.name));
    state.speed = copy.reversed ? -1 : 1;
    if (copy.reversed) aniPlayBackList.push_back(copy.name);
  }
}

void AnimationCtrl::SetMixAnimation(const ClipSetup& setup, const AnimatedBody& player) {
  for (const ClipGroup& group : setup.groups) {
    for (const AnimationType type : group.clips) {
      ClipState* state = Expect(type);
      if (!state) continue;
      state->wrap = group.wrap;
      if (group.mask == BoneMask::None) continue;
      state->SetMask(group.mask == BoneMask::Neck ? player.Neck : player.UpHalfBody);
      // Only masked clips get full weight here; an unmasked one has left the loop with its weight
      // untouched.
      state->weight = 1;
    }
  }
}

// PlayAnimationFinal tells movement from action by this layer alone, so a movement clip missing
// from the list would be recorded as an action.
void AnimationCtrl::SetAnimationLayer(const ClipSetup& setup) {
  for (const AnimationType type : setup.movement) {
    if (ClipState* state = Expect(type)) state->layer = MoveLayer;
  }
}

// All clearing is done before any adding, since a clip may appear under several events and would
// otherwise lose those just added. Clearing also keeps a second set-up from doubling them.
void AnimationCtrl::AddAnimationEvent(const ClipSetup& setup) {
  for (const ClipEvent& event : setup.events) {
    for (const AnimationType type : event.clips) {
      if (ClipState* state = Expect(type)) state->ClearEvents();
    }
  }
  for (const ClipEvent& event : setup.events) {
    for (const AnimationType type : event.clips) {
      ClipState* state = Find(type);
      // The event's place is a fraction of the clip: 0.5 of a 1.2 s clip fires at 0.6 s.
      if (state) state->AddEvent(event.fraction * state->Length(), std::string(event.name));
    }
  }
}

void AnimationCtrl::PlayAnimationFinal(float speed, float crossFadeTime, AnimationType type,
                                       float weight, bool enableWeight) {
  ClipState* state = Expect(type);
  if (!state) return;

  state->speed = Contains(aniPlayBackList, type) ? -std::abs(speed) : std::abs(speed);
  // A clip that runs backwards starts from its end whatever the fade, as at time 0 it would have
  // nothing left to play.
  if (crossFadeTime < kFloatEpsilon || state->speed < 0) {
    state->SetSeconds(state->speed > 0 ? 0 : state->Length());
  }

  if (state->layer == MoveLayer) {
    currentAnimationType = type;
  } else {
    state->weight = weight;
    // Must run before the record changes, because BeginRectifying reads the outgoing action from
    // it.
    if (enableWeight && enableWeightRectify && IsPlaying(currentAnimationTypeLayer1)) {
      BeginRectifying(type);
    }
    currentAnimationTypeLayer1 = type;
  }
  charactorHolder->CrossFade(AnimationName(type), crossFadeTime);
}

void AnimationCtrl::BeginRectifying(AnimationType type) {
  const AnimationType previous = currentAnimationTypeLayer1;
  // Replaying the same action adds nothing, and no action is listed twice, or OnUpdate would count
  // its weight double.
  if (previous != type && !Contains(playingPreAnimation, previous)) {
    playingPreAnimation.push_back(previous);
  }
  curAniState = type;
  weightRectify = true;
}

void AnimationCtrl::EndRectifying() {
  weightRectify = false;
  playingPreAnimation.clear();
}

// Keeps the actions' weights from summing to less than 1 during a takeover, when the movement
// would show through. With an earlier action at 0.6 and the newest at 0.2, the sum is 0.8, so the
// newest is raised to 0.41. It ends once the newest reaches 1 by itself.
void AnimationCtrl::OnUpdate() {
  if (!weightRectify) return;
  ClipState* newest = Find(curAniState);
  if (!newest) return EndRectifying();

  // This must come before the sum, which uses Find without a null check: whatever still plays is
  // sure to have a state.
  std::erase_if(playingPreAnimation, [this](AnimationType type) { return !IsPlaying(type); });
  float fading = 0;
  for (const AnimationType type : playingPreAnimation) fading += Find(type)->weight;
  if (!playingPreAnimation.empty() && fading + newest->weight < 1) {
    newest->weight = kFullActionWeight - fading;
  }
  if (newest->weight >= 1) EndRectifying();
}

// The record is cleared even if its clip had already ended.
void AnimationCtrl::StopRecorded(AnimationType& record) {
  if (IsPlaying(record)) charactorHolder->Stop(AnimationName(record));
  record = AnimationType::Null;
}

void AnimationCtrl::StopAllAnimation() {
  if (charactorHolder) charactorHolder->StopAll();
}

bool AnimationCtrl::IsPlaying(AnimationType type) const {
  const ClipState* state = Find(type);
  return state && state->IsPlaying();
}

// With a time of 0.9, a clip at 0.95 is finished and one at exactly 0.9 is not. A clip that was
// never played also reads as finished, so do not take true as proof that it ran.
bool AnimationCtrl::IsAnimationFinish(AnimationType type, float time) const {
  const ClipState* state = FindCurrent(type);
  return !state || state->NormalisedTime() > time;
}

// Time falls from 1 towards 0 here, so with a time of 0.1 the clip is finished at 0.05.
bool AnimationCtrl::IsAnimationFinishBack(AnimationType type, float time) const {
  const ClipState* state = FindCurrent(type);
  return !state || state->NormalisedTime() < time;
}

float AnimationCtrl::GetAnimationSpeed(AnimationType type) const {
  const ClipState* state = Find(type);
  return state ? state->speed : 0;
}

void AnimationCtrl::SetCurrentAnimationSpeed(AnimationType type, float speed) {
  ClipState* state = Expect(type);
  if (state) state->speed = state->speed > 0 ? std::abs(speed) : -std::abs(speed);
}

float AnimationCtrl::GetCurrentAnimationNormalizedTime(AnimationType type) const {
  const ClipState* state = Find(type);
  return state ? state->NormalisedTime() : 0;
}

void AnimationCtrl::SetCurrentAnimationNormalizedTime(AnimationType type, float normalizeTime) {
  if (ClipState* state = Find(type)) state->SetNormalisedTime(normalizeTime);
}

float AnimationCtrl::GetAnimationTime(AnimationType type) const {
  const ClipState* state = Find(type);
  return state ? state->Length() : 0;
}

// Call it before the body is hidden; afterwards the clips have stopped and would be noted as not
// playing.
void AnimationCtrl::StoreAnimationState() {
  if (currentAnimationTypeLayer1 != AnimationType::Null) {
    IsPlayingLayer1 = IsPlaying(currentAnimationTypeLayer1);
  }
  if (currentAnimationType != AnimationType::Null)
    IsPlayingLayer0 = IsPlaying(currentAnimationType);
}

// The flags are not reset, so a second call plays the same clips again until the next store or
// InitAnmation.
void AnimationCtrl::RecoverAnimation() {
  if (IsPlayingLayer1 && Find(currentAnimationTypeLayer1)) {
    charactorHolder->Play(AnimationName(currentAnimationTypeLayer1));
  }
  if (IsPlayingLayer0 && Find(currentAnimationType)) {
    charactorHolder->Play(AnimationName(currentAnimationType));
  }
}

ClipState* AnimationCtrl::Find(AnimationType type) const {
  return charactorHolder ? charactorHolder->Find(AnimationName(type)) : nullptr;
}

ClipState* AnimationCtrl::Expect(AnimationType type) {
  ClipState* state = Find(type);
  // The bitset's size rests on shock_pro02 being the highest AnimationType; a value added after it
  // would fall outside. The marks survive InitAnmation, so a missing clip is logged once in the
  // controller's life.
  const auto index = static_cast<size_t>(type);
  if (!state && type != AnimationType::Null && !reportedMissing_[index]) {
    reportedMissing_.set(index);
    LogError("'{}' has no clip '{}'", GetNode().Name(), type);
  }
  return state;
}

// A clip that has been replaced gives null even while it still fades out, which is why the finish
// tests count it as done.
const ClipState* AnimationCtrl::FindCurrent(AnimationType type) const {
  if (type != currentAnimationType && type != currentAnimationTypeLayer1) return nullptr;
  const ClipState* state = Find(type);
  return state && state->IsPlaying() ? state : nullptr;
}

}  // namespace dw
