/*
 * Plays named clips on a model. CrossFade puts a ClipState into playing_ and sets the fades;
 * OnAnimate moves time on through Advance, which poses the model, drops ended clips and tells the
 * listeners. Posing goes through one shared blender: Blend adds a state's tracks, EndLayer closes
 * a layer and Apply writes to targets_. A state's tracks refer to targets_ by index and are bound
 * on first use, so whatever replaces targets_ must unbind them.
 */
#include "engine/anim/animator.h"

#include "engine/anim/pose_blender.h"
#include "engine/base/clock.h"
#include "engine/scene/template.h"

namespace dw {
namespace {

constexpr int kNoTarget = -1;
constexpr float kLeastWeight = 1e-6f;

// All animators share one, so that it stays in the cache.
PoseBlender blender;

}  // namespace

void Animator::Describe(Fields& fields) {
  fields("autoPlay", autoPlay)("clips", states_).Optional("model", model_);
}

ClipState& Animator::AddClip(ClipPtr clip) { return AddClip(clip, clip->name); }

ClipState& Animator::AddClip(ClipPtr clip, std::string_view name) {
  // playing_ points into states_, so a state of this name has to leave the list before its entry
  // is replaced.
  Stop(name);
  return states_.insert_or_assign(std::string(name), ClipState(std::move(clip))).first->second;
}

ClipState& Animator::AddCopy(std::string_view source, std::string_view name) {
  return AddClip(State(source).Clip(), name);
}

ClipState* Animator::Find(std::string_view name) {
  const auto entry = states_.find(name);
  return entry == states_.end() ? nullptr : &entry->second;
}

ClipState& Animator::State(std::string_view name) {
  if (ClipState* state = Find(name)) return *state;
  throw Error("'{}' has no clip '{}'", GetNode().Path(), name);
}

// Stops first and erases afterwards, so the list does not change while it is walked. The erasing
// relies on Stop clearing playing_.
template <class Condition>
void Animator::StopWhere(Condition condition) {
  for (ClipState* state : playing_) {
    if (condition(*state)) state->Stop();
  }
  std::erase_if(playing_, [](const ClipState* state) { return !state->playing_; });
}

void Animator::CrossFade(std::string_view name, float seconds) {
  ClipState& chosen = State(name);
  // A clip that is already playing is not listed twice, and only its fade changes.
  if (!std::exchange(chosen.playing_, true)) {
    playing_.push_back(&chosen);
    awaitsFirstPose_ = true;
  }
  const bool atOnce = seconds <= kFloatEpsilon;
  for (ClipState* state : playing_) {
    // Only the chosen clip's layer is touched: walk to run over 0.3 s fades walk to 0 and run to
    // 1, while an aim on another layer keeps its weight.
    if (state->layer == chosen.layer) state->FadeTo(state == &chosen ? 1 : 0, atOnce ? 0 : seconds);
  }
  // In a timed fade the others stay in playing_, as they are still part of the pose while their
  // weight falls.
  if (atOnce) {
    StopWhere(
        [&](const ClipState& state) { return state.layer == chosen.layer && &state != &chosen; });
  }
}

void Animator::Stop(std::string_view name) {
  if (ClipState* state = Find(name)) {
    state->Stop();
    std::erase(playing_, state);
  }
}

void Animator::StopAll() {
  StopWhere([](const ClipState&) { return true; });
}

bool Animator::IsPlaying(std::string_view name) const {
  const auto entry = states_.find(name);
  return entry != states_.end() && entry->second.playing_;
}

void Animator::Sample() {
  Unbend();
  awaitsFirstPose_ = false;
  // Highest layer first, with states of one layer side by side, as the closing of layers below
  // needs. The stable sort keeps the order within a layer.
  const auto higher = [](const ClipState* a, const ClipState* b) { return a->layer > b->layer; };
  if (!std::ranges::is_sorted(playing_, higher)) std::ranges::stable_sort(playing_, higher);

  for (size_t index = 0; index < playing_.size(); ++index) {
    ClipState& state = *playing_[index];
    if (state.weight > kLeastWeight) Blend(state, state.KeyTime(), state.weight);
    const bool isLast = index + 1 == playing_.size();
    // Tested even when the state was too light to blend, or its layer would run on into the next.
    // With layers 2, 2, 0 it closes after the second and the third state.
    if (isLast || playing_[index + 1]->layer != state.layer) blender.EndLayer();
  }
  blender.Apply(targets_);
}

// Poses one clip alone at full weight. Clips in playing_ are left out but not stopped, so the next
// Sample() shows them again.
void Animator::Sample(std::string_view name, float seconds) {
  ClipState& state = State(name);
  Unbend();
  Blend(state, seconds, 1);
  blender.EndLayer();
  blender.Apply(targets_);
}

void Animator::Advance(float seconds) {
  std::vector<std::string> events;
  // Events are only gathered here and sent at the end, so a listener that starts or stops clips
  // does not change playing_ during a walk over it.
  for (ClipState* state : playing_) state->Advance(seconds, events);
  // A clip that ends in this step still shows its last frame.
  Sample();
  StopWhere([](const ClipState& state) { return state.HasEnded(); });

  for (const std::string& event : events) {
    for (Component* component : GetNode().Components()) {
      auto* listener = dynamic_cast<ClipEventListener*>(component);
      // A listener called earlier may have destroyed this component, hence the test of Exists.
      if (listener && component->Exists()) listener->OnClipEvent(event);
    }
  }
}

void Animator::Bind(Node* model) {
  model_ = model;
  const std::vector<Node*> nodes = Model().Subtree();
  targets_.assign(nodes.begin(), nodes.end());
  // Indexes bound against the old targets_ would now reach other nodes, so each state binds again
  // before it is next blended.
  for (auto& [name, state] : states_) state.bound_ = false;
}

void Animator::KeepUnbent(Node& bone) {
  const auto isBone = [&](const Unbent& kept) { return kept.bone == &bone; };
  // The first call wins: a bone bent twice between poses keeps the rotation from before the first
  // bend, which Unbend puts back.
  if (std::ranges::none_of(unbent_, isBone)) unbent_.push_back({bone, bone.LocalRotation()});
}

void Animator::OnCreate() {
  if (targets_.empty()) Bind(model_);
}

void Animator::OnEnable() {
  if (!autoPlay.empty()) Play(autoPlay);
}

void Animator::OnCopied(const Component& original, FieldContext& copies) {
  for (auto& [name, state] : states_) {
    if (state.playing_) state.Stop();
    // Turns a mask that was copied along into its copy, so that the new animator tests against its
    // own nodes.
    CopyField(state.mask_, Ref<Node>(state.mask_), copies);
    state.bound_ = false;
  }
  // Two animators must not fight over a model that was left out of the copy.
  const auto& source = static_cast<const Animator&>(original);
  if (model_ == source.model_) model_ = nullptr;
  for (const Unbent& kept : source.unbent_) {
    auto* bone = static_cast<Node*>(copies.CopyOf(kept.bone.Get()));
    // A bone that maps to itself was not copied and stays the original's to restore.
    if (bone != kept.bone) unbent_.push_back({bone, kept.rotation});
  }
}

void Animator::OnAnimate() {
  // Rigs rest while time stands still, so posing again would take their bends away.
  if (Time::Delta() > 0) {
    Advance(Time::Delta());
  } else if (awaitsFirstPose_) {
    // Gives a clip started while time stands still its one pose; Sample clears the flag.
    Sample();
  }
}

int Animator::TargetIndex(const std::string& name) {
  if (name.empty()) return 0;
  for (size_t index = 0; index < targets_.size(); ++index) {
    const Node* node = targets_[index];
    if (node && node->Name() == name) return static_cast<int>(index);
  }
  Node* newcomer = Model().FindInSubtree(name);
  if (!newcomer) return kNoTarget;
  // Reached by a node that joined the model after Bind. Adding it at the end keeps the indexes
  // already bound valid.
  targets_.push_back(newcomer);
  return static_cast<int>(targets_.size()) - 1;
}

void Animator::BindTracks(ClipState& state) {
  if (targets_.empty()) Bind(model_);
  state.tracks_.clear();
  for (const ClipTrack& track : state.clip_->tracks) {
    const int target = TargetIndex(track.node);
    // A track without a node is left out, so a clip may name bones that this model lacks.
    if (target == kNoTarget || !targets_[target]) continue;
    if (state.mask_ && !targets_[target]->IsWithin(*state.mask_)) continue;
    state.tracks_.push_back({&track, target});
  }
  // A node that appears later is not picked up by this state until something unbinds it.
  state.bound_ = true;
}

void Animator::Blend(ClipState& state, float keyTime, float weight) {
  if (!state.bound_) BindTracks(state);
  // After binding, which may have made targets_ longer.
  blender.Reserve(targets_.size());
  for (const auto& [track, target] : state.tracks_) blender.Add(target, *track, keyTime, weight);
}

void Animator::Unbend() {
  for (const auto& [bone, rotation] : unbent_) {
    if (bone) bone->SetLocalRotation(rotation);
  }
  unbent_.clear();
}

void RegisterAnimComponents() { RegisterComponents<Animator>(); }

}  // namespace dw
