/*
 * Sizes the gallery's cards anew after each frame's updates, by how far each lies from the middle
 * of the clipped panel. The axis and the reach are worked out once at the start, so a later change
 * to the grid's cells, the scroll direction or childsInvolved takes effect after another
 * UpdateParas.
 */
#include "game/menus/gallery/card_scale.h"

#include "engine/base/log.h"
#include "game/menus/gallery/gallery.h"

namespace dw {

void UIScale::Describe(Fields& fields) {
  fields.Optional("uiCharacter", uiCharacter);
  fields("uiScrollView", uiScrollView)("uiGrid", uiGrid);
  fields("scaleCenter", scaleCenter)("scaleMin", scaleMin)("childsInvolved", childsInvolved);
}

void UIScale::UpdateParas() {
  panel = GetNode().GetInParents<Panel>();
  if (!panel) {
    LogWarning("{} requires {} on a parent object in order to work", TypeName(typeid(UIScale)),
               TypeName(typeid(Panel)));
    Destroy(*this);
    return;
  }
  if (!uiCharacter) uiCharacter = GetNode().GetInParents<UI_Character>();
  scrollViewIsHorizontal = uiScrollView->movement == ScrollMovement::Horizontal;
  const Vec2 cell = uiGrid->cellSize;
  maxOffset = (scrollViewIsHorizontal ? cell.x : cell.y) * static_cast<float>(childsInvolved);
}

void UIScale::OnLateUpdate() {
  // The panel stays empty when UpdateParas has given up, which keeps the scaling from running
  // without one.
  if (panel) SetPositionAndScale();
}

// In the grid's units, the distance of each card from the middle of the view.
void UIScale::SetPositionAndScale() {
  const Node& view = uiScrollView->GetNode();
  const Vec2 middle = panel->ClipOffset() + panel->clipCentre;
  const float gridScale = uiGrid->GetNode().LocalScale().x;
  for (const UI_Character_AnimalItem* card : uiCharacter->Cards()) {
    if (!card) continue;
    const Vec2 place = Vec2(view.ToLocal(card->GetNode().Position()));
    // Dividing by the grid's scale turns the view's units into those of cellSize, in which
    // maxOffset is measured.
    const Vec2 apart = (middle - place) / gridScale;
    const float distance = scrollViewIsHorizontal ? apart.x : apart.y;
    // With a reach of 200, a card 100 away has nearness 0.5; between scales of 0.3 and 1 it is
    // drawn at 0.65.
    const float nearness = 1 - std::abs(distance) / maxOffset;
    card->GetNode().SetLocalScale(nearness > 0 ? scaleMin + nearness * (scaleCenter - scaleMin)
                                               : scaleMin);
  }
}

}  // namespace dw
