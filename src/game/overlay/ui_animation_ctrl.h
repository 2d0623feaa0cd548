#pragma once

#include <functional>
#include <vector>

#include "engine/ui/tween.h"
#include "game/core/regulators.h"

namespace dw {

enum class UIAnimationType { Null, Alpha, Scale, Position, Alpha_Scale };

// Brings a window or a part of the overlay in and out, on real time. A tween that the template does
// not name is looked for on its own node.
class UI_AnimationCtrl final : public Component {
 public:
  using Listener = std::function<void()>;

  void Describe(Fields& fields) override;

  // The listeners are kept, and called when the way in and the way out have ended.
  void Show(UIAnimationType type, Listener inListener = {}, Listener outListener = {});
  void Hide(bool deactivateAtEnd);

  // Leaves it where it is, and calls no listener.
  void Stop();

  void PlayInAnimation();
  void PlayOutAnimation();
  void OnFinishedIn();
  void OnFinishedOut();
  void SetActive(bool active) { GetNode().SetActiveWithChildren(active); }

 private:
  void OnUpdate() override;
  // The first one sets the pace.
  std::vector<Tween*> Tweens() const;

  Ref<TweenAlpha> tweenAlpha;
  Ref<TweenScale> tweenScale;
  Ref<TweenPosition> tweenPosition;
  UIAnimationType animationType = UIAnimationType::Null;
  FlexibleRealTimeRegulator realTimeRegulatorIn;
  FlexibleRealTimeRegulator realTimeRegulatorOut;
  Listener AnimationInListener;
  Listener AnimationOutListener;
  bool HideSetFalse = true;
};

}  // namespace dw
