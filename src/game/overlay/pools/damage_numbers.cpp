/*
 * Floats damage numbers from a starting point and recycles them. The factory works out the start,
 * takes a number from the pool and plays it; when the fade ends, the number hides itself and
 * returns through CollectBlood.
 */
#include "game/overlay/pools/damage_numbers.h"

#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/widgets/ui_following.h"

namespace dw {

void UI_PlayingUI_SubBlood::Describe(Fields& fields) {
  fields("labelBlood", labelBlood)("tweenAlpha", tweenAlpha)("tweenPosition", tweenPosition);
}

void UI_PlayingUI_SubBlood::OnCreate() {
  // The fade alone decides when a number is done, so a slide that lasts longer is cut short.
  tweenAlpha->finished.Connect(*this, &UI_PlayingUI_SubBlood::Finished);
}

void UI_PlayingUI_SubBlood::PlayAnimation(UI_PlayingUI_SubBloodFactory* factory, int amount,
                                          Vec2 from, Vec2 to) {
  uiFactory = factory;
  labelBlood->SetText(std::to_string(amount));
  tweenAlpha->Restart();
  // The ends are set before the restart, as a pooled number still holds those of its last use.
  tweenPosition->from = from;
  tweenPosition->to = to;
  tweenPosition->Restart();
}

void UI_PlayingUI_SubBlood::Finished() {
  GetNode().SetActiveWithChildren(false);
  if (uiFactory) uiFactory->CollectBlood(*this);
}

void UI_PlayingUI_SubBloodFactory::Describe(Fields& fields) {
  fields("BloodPrefab", numbers_.prefab)("MyBloodFrom", MyBloodFrom)("BloodOffset", BloodOffset);
}

void UI_PlayingUI_SubBloodFactory::GenerateEnemySubBlood(int amount, Node* target) {
  const Camera* camera = GameCamera();
  if (!target || !camera) return Show(amount, Vec2(0));
  Show(amount, Vec2(GetNode().ToLocal(WorldToUi(*camera, target->Position()))));
}

void UI_PlayingUI_SubBloodFactory::Show(int amount, Vec2 from) {
  // With the default offset, a number that starts at (-121, 190) ends at (-121, 163).
  numbers_.Take(GetNode()).PlayAnimation(this, amount, from, from + BloodOffset);
}

}  // namespace dw
