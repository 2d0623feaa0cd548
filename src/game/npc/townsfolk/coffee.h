// A coffee at a table, which townsfolk and the bounty hunter take alike: stir for a while, sip,
// and stir again.
#pragma once

#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "game/characters/body/player.h"

namespace dw::coffee {

inline constexpr float kSitDownFade = 0.1f;

// Sits down to stir, with a cup in the hand that drinks, when the rig has one. Any cup from
// before is thrown away.
inline void SitDownToStir(Player& body, Ref<Node>& cup, FlexibleTimeRegulator& timer) {
  constexpr float kShortestStir = 10, kLongestStir = 20;
  body.animationCtrl->PlayAnimation(1, kSitDownFade, AnimationType::sittingIdle02, false);
  timer.ResetPeriodTime(Random::Shared().Range(kShortestStir, kLongestStir));
  Destroy(cup);
  if (!body.DrinkHands) return;
  Node& made = Template::Load("Prefabs/Cup").Instantiate(body.DrinkHands);
  made.SetLocalPose(Vec3(0), kNoRotation, made.LocalScale());
  cup = made;
}

// The stirring and sipping that follow, for any sub-step with those two values.
template <class Steps>
void StirAndSip(Player& body, FlexibleTimeRegulator& timer, Steps& step) {
  constexpr float kFade = 0.3f, kShareOfSip = 0.9f;
  constexpr float kShortestStir = 10, kLongestStir = 20;
  if (!timer.IsTimeEnd()) return;
  AnimationCtrl& clips = *body.animationCtrl;
  if (step == Steps::StirCoffee) {
    clips.PlayAnimation(1, kFade, AnimationType::sittingIdle03, false);
    timer.ResetPeriodTime(kShareOfSip * clips.GetAnimationTime(AnimationType::sittingIdle03));
    step = Steps::DrinkingCoffee;
  } else if (step == Steps::DrinkingCoffee) {
    clips.PlayAnimation(1, kFade, AnimationType::sittingIdle02, false);
    timer.ResetPeriodTime(Random::Shared().Range(kShortestStir, kLongestStir));
    step = Steps::StirCoffee;
  }
}

}  // namespace dw::coffee
