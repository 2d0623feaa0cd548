#pragma once

#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "game/overlay/pools/widget_pool.h"

namespace dw {

class UI_PlayingUI_SubBloodFactory;

// A number that slides as it fades, and then goes back to its pool.
class UI_PlayingUI_SubBlood final : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlayAnimation(UI_PlayingUI_SubBloodFactory* factory, int amount, Vec2 from, Vec2 to);
  void Finished();

 private:
  void OnCreate() override;

  Ref<UI_PlayingUI_SubBloodFactory> uiFactory;
  Ref<Label> labelBlood;
  Ref<TweenAlpha> tweenAlpha;
  Ref<TweenPosition> tweenPosition;
};

// The damage numbers. A loss is given as a negative amount.
class UI_PlayingUI_SubBloodFactory final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Where that node shows on the screen; without one, in the middle.
  void GenerateEnemySubBlood(int amount, Node* target);
  // At the player's own health bar.
  void ShowMyBloodSub(int amount) { Show(amount, MyBloodFrom); }
  void CollectBlood(UI_PlayingUI_SubBlood& number) { numbers_.GiveBack(number); }
  void DestroyAllBlood() { numbers_.GiveAllBack(); }

 private:
  void Show(int amount, Vec2 from);

  WidgetPool<UI_PlayingUI_SubBlood> numbers_;
  // Just below the health bar, so that the loss never covers the figure.
  Vec2 MyBloodFrom{-121, 190};
  Vec2 BloodOffset{0, -27};
};

}  // namespace dw
