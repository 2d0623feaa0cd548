#pragma once

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "game/core/regulators.h"

namespace dw {

// Words that a tween brings in, and takes out again after a span of real time.
class TimedWords : public Component {
 public:
  static constexpr float kUsualSeconds = 2.5f;

  void PlayInAnimation();
  void PlayOutAnimation();
  void FinishDisappear() { Hide(); }
  void Hide() { GetNode().SetActiveWithChildren(false); }

  Ref<Label> uiLabel;

 protected:
  void OnCreate() override;
  void ShowFor(float seconds);

  Ref<Tween> tween_;

 private:
  void OnUpdate() override;
  void InFinsihed();

  FlexibleRealTimeRegulator realTimeRegulator;
  bool enableFinishFunc = true;  // false on the way out
};

// Where the toast comes in: high in the middle, or low, over a window whose title stands high.
enum class ToastPlace { High, Low };

// The toast. A new one takes the place of the one that shows.
class UI_WordsHints final : public TimedWords {
 public:
  void Describe(Fields& fields) override;

  void PlayDisappearAni(std::string_view text, float ShowTime = kUsualSeconds,
                        ToastPlace place = ToastPlace::High);
  // For the caller to start: it waits that much scaled time first.
  Routine PlayDisappearAni(std::string text, float ShowTime, float waitTime);

 private:
  void OnCreate() override;

  Ref<TweenTransform> rise_;
  // Where it rises from and to, in each place.
  Ref<Node> highFrom, highTo, lowFrom, lowTo;
};

// A banner that a window carries: see UIPrefab/Parts/Banner.
class UI_WordsHintAlpha final : public TimedWords {
 public:
  void Describe(Fields& fields) override { fields("tweenAlpha", tween_)("uiLabel", uiLabel); }

  void PlayAppearAni(std::string_view text, float ShowTime = kUsualSeconds);
  // Shows the text that it has.
  void PlayAppearAni(float ShowTime) { ShowFor(ShowTime); }
};

}  // namespace dw
