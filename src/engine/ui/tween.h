// A tween carries one property of its node from `from` to `to`. It plays for as long as it is
// enabled, so a template gives "enabled": false to one that is to wait for code.
//
//   "TweenScale": {"from": 0.8, "to": 1, "duration": 0.25, "ease": "Back"}
//   "TweenAlpha": {"duration": 0.6, "curve": [[0, 0], [0.33, 1], [1, 0]]}
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace dw {

// Back overshoots its end and settles; Bounce falls on to it.
NAMED_ENUM(Ease, Linear, In, Out, InOut, Back, Bounce);
NAMED_ENUM(TweenLoop, Once, Loop, PingPong);

float Eased(Ease ease, float fraction);

class Tween : public Component {
 public:
  void Describe(Fields& fields) override;

  // These two enable it, and go on from where it stands.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Goes to the end that it is playing away from, and shows it.
  void ResetToBeginning();
  // Forward from the beginning.
  void Restart();

  // From 0 at `from` to 1 at `to`, before easing.
  float Progress() const { return progress_; }
  void SetProgress(float progress);

  float duration = 1;
  float delay = 0;  // before it leaves its beginning, forward only
  Ease ease = Ease::Linear;
  std::vector<Vec2> curve;  // points of time and share, joined with the ease
  TweenLoop loop = TweenLoop::Once;
  bool realTime = true;
  // At either end of a single run, when it has just disabled itself.
  Signal<> finished;

 private:
  virtual void Apply(float share) = 0;

  void OnStart() override { SetProgress(progress_); }
  void OnUpdate() override;
  void Play(bool forward);
  float Share() const;

  float progress_ = 0;
  float waited_ = 0;
  bool forward_ = true;
};

template <class Value>
class TweenOf : public Tween {
 public:
  void Describe(Fields& fields) override {
    Tween::Describe(fields);
    fields("from", from)("to", to);
  }

  Value from;
  Value to;

 protected:
  TweenOf(Value from, Value to) : from(from), to(to) {}

 private:
  virtual void Set(Value value) = 0;
  void Apply(float share) final { Set(from * (1 - share) + to * share); }
};

// The local position.
class TweenPosition : public TweenOf<Vec2> {
 public:
  TweenPosition() : TweenOf(Vec2(0), Vec2(0)) {}

 private:
  void Set(Vec2 value) override;
};

class TweenScale : public TweenOf<Vec2> {
 public:
  TweenScale() : TweenOf(Vec2(1), Vec2(1)) {}

 private:
  void Set(Vec2 value) override { GetNode().SetLocalScale({value, 1}); }
};

// Degrees anticlockwise.
class TweenRotation : public TweenOf<float> {
 public:
  TweenRotation() : TweenOf(0, 0) {}

 private:
  void Set(float value) override { GetNode().SetLocalEuler({0, 0, value}); }
};

// Of the first panel or widget on its node.
class TweenAlpha : public TweenOf<float> {
 public:
  TweenAlpha() : TweenOf(0, 1) {}

 private:
  void Set(float value) override;
};

// Of the first widget on its node.
class TweenColour : public TweenOf<Colour> {
 public:
  TweenColour() : TweenOf(kWhite, kWhite) {}

 private:
  void Set(Colour value) override;
};

class TweenValue : public TweenOf<float> {
 public:
  TweenValue() : TweenOf(0, 1) {}

  Signal<float> changed;

 private:
  void Set(float value) override { changed.Emit(value); }
};

// From one node's world position and rotation and local scale to another's.
class TweenTransform : public Tween {
 public:
  void Describe(Fields& fields) override;

  Ref<Node> from;
  Ref<Node> to;

 private:
  void Apply(float share) override;
};

}  // namespace dw
