// Drives the clips of one character. They lie on two layers: movement ("Layer0") beneath actions
// ("Layer1"), which hide the movement on the bones that they cover.
//
//   ctrl.InitAnmation(body, model, ModelBonesType::Cowboy, AnimalType::Cowboy);
//   ctrl.PlayAnimation(1, AnimationType::run, false);
//   ctrl.PlayAnimation(1, AnimationType::rightHandShoot, true);
//
// A clip that the model lacks is logged once, and reads as finished and of no length.
#pragma once

#include <bitset>
#include <vector>

#include "engine/anim/animator.h"
#include "game/characters/animation/animation_type.h"
#include "game/characters/animation/clip_timing.h"
#include "game/core/character_kinds.h"

namespace dw {

struct ClipSetup;

// What the clips need of the body that wears a model. Without a bone, its mask is left off.
struct AnimatedBody {
  Node* node = nullptr;
  Node* UpHalfBody = nullptr;
  Node* Neck = nullptr;
};

class AnimationCtrl final : public Component, public ClipTiming {
 public:
  static constexpr int MoveLayer = -1;
  static constexpr float kCrossFadeTime = 0.2f;

  // Spares the first clip that is played the making of the table of names.
  static void InitAnimationName();
  static std::string_view AnimationName(AnimationType type);

  // Prepares the model's clips for its rig, once the body knows its bones. Calling it again, as for
  // a pooled or copied body, starts afresh.
  void InitAnmation(const AnimatedBody& player, Node& model, ModelBonesType type,
                    AnimalType animalType);
  template <std::derived_from<Component> Body>
  void InitAnmation(Body& player, Node& model, ModelBonesType type, AnimalType animalType) {
    InitAnmation({&player.GetNode(), player.UpHalfBody, player.Neck}, model, type, animalType);
  }

  // --- Playing. The sign of `speed` is ignored: holstering and walk_back always run backwards.
  // `weight` is what an action fades in from. `enableWeight` keeps the movement from showing
  // through while it takes over from the last action. A fade of no time restarts the clip.

  void PlayAnimation(float speed, AnimationType type, bool enableWeight) {
    PlayAnimationFinal(speed, kCrossFadeTime, type, 0, enableWeight);
  }
  void PlayAnimation(float speed, AnimationType type, float weight, bool enableWeight) {
    PlayAnimationFinal(speed, kCrossFadeTime, type, weight, enableWeight);
  }
  void PlayAnimation(float speed, float crossFadeTime, AnimationType type, bool enableWeight) {
    PlayAnimationFinal(speed, crossFadeTime, type, 0, enableWeight);
  }
  void PlayAnimation(float speed, float crossFadeTime, AnimationType type, float weight,
                     bool enableWeight) {
    PlayAnimationFinal(speed, crossFadeTime, type, weight, enableWeight);
  }

  void StopAnimationLayer0() { StopRecorded(currentAnimationType); }
  void StopAnimationLayer1() { StopRecorded(currentAnimationTypeLayer1); }
  // Leaves the two records as they are.
  void StopAllAnimation();

  // --- Questions

  // The clips last played on the movement and on the action layer.
  AnimationType GetCurrentAnimationType() const { return currentAnimationType; }
  AnimationType GetCurrentAnimationTypeLayer1() const { return currentAnimationTypeLayer1; }
  bool IsPlaying(AnimationType type) const;

  // Whether the clip is past that fraction of its length, has stopped, or has been replaced.
  bool IsAnimationFinish(AnimationType type, float time) const;
  bool IsAnimationFinish(float time) const { return IsAnimationFinish(currentAnimationType, time); }
  // The same for one that runs backwards.
  bool IsAnimationFinishBack(AnimationType type, float time) const;

  float GetAnimationSpeed(AnimationType type) const;
  // Keeps the direction; a clip that stands still counts as running backwards.
  void SetCurrentAnimationSpeed(AnimationType type, float speed);
  float GetCurrentAnimationNormalizedTime(AnimationType type) const;
  void SetCurrentAnimationNormalizedTime(AnimationType type, float normalizeTime);
  // The length in seconds.
  float GetAnimationTime(AnimationType type) const;
  float GetCurrentAnimationLengthTime(AnimationType type) const { return GetAnimationTime(type); }

  // --- Around hiding a body, which stops its clips

  void StoreAnimationState();
  void RecoverAnimation();

 private:
  static constexpr size_t kClipCount = static_cast<size_t>(AnimationType::shock_pro02) + 1;

  void OnUpdate() override;

  void AddAnimationClip(const ClipSetup& setup);
  void SetMixAnimation(const ClipSetup& setup, const AnimatedBody& player);
  void SetAnimationLayer(const ClipSetup& setup);
  void AddAnimationEvent(const ClipSetup& setup);

  void PlayAnimationFinal(float speed, float crossFadeTime, AnimationType type, float weight,
                          bool enableWeight);
  void BeginRectifying(AnimationType type);
  void EndRectifying();
  void StopRecorded(AnimationType& record);

  // Both give null for a clip that the model lacks; Expect logs it.
  ClipState* Find(AnimationType type) const;
  ClipState* Expect(AnimationType type);
  // Null unless it plays and is one of the two records.
  const ClipState* FindCurrent(AnimationType type) const;

  Ref<Animator> charactorHolder;
  AnimationType currentAnimationType = AnimationType::Null;
  AnimationType currentAnimationTypeLayer1 = AnimationType::Null;
  std::vector<AnimationType> aniPlayBackList;

  bool enableWeightRectify = false;
  bool weightRectify = false;
  std::vector<AnimationType> playingPreAnimation;   // earlier actions that are still fading out
  AnimationType curAniState = AnimationType::Null;  // the action that is taking over from them

  bool IsPlayingLayer0 = false;
  bool IsPlayingLayer1 = false;
  std::bitset<kClipCount> reportedMissing_;
};

}  // namespace dw
