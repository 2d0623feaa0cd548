// Grows the gallery's cards as they near the middle of the carousel: from scaleMin, childsInvolved
// cells away and further, to scaleCenter in the middle. It sits on the carousel, whose Panel it
// needs, and serves the gallery that it lies in unless it is given another.
#pragma once

#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"

namespace dw {

class UI_Character;

class UIScale final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Finds the panel, or warns and removes itself when there is none.
  void UpdateParas();
  void SetPositionAndScale();

  Ref<UI_Character> uiCharacter;
  Ref<ScrollView> uiScrollView;
  Ref<Grid> uiGrid;
  Vec3 scaleCenter{1};
  Vec3 scaleMin{0.3f};
  int childsInvolved = 1;

 private:
  void OnStart() override { UpdateParas(); }
  void OnLateUpdate() override;

  float maxOffset = 0;
  bool scrollViewIsHorizontal = true;
  Ref<Panel> panel;
};

}  // namespace dw
