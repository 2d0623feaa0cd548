#pragma once

#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"

namespace dw {

// A touch area that shows its state. A state's sprite stands in for the Sprite on its node, and
// its tint and scale apply to all below the node. None of them is written to a widget or a node,
// so whatever code or a tween sets there survives hovering and pressing.
class Button : public TouchArea {
 public:
  enum class State { Normal, Hovered, Pressed, Disabled };

  void Describe(Fields& fields) override;
  void Affect(Placement& placement) const override;

  State GetState() const;
  // That of the Sprite on its node.
  void SetNormalSprite(std::string_view name) { GetNode().Require<Sprite>().SetSprite(name); }

  // Multiplies the tints of all states.
  Colour tint = kWhite;

 private:
  struct Look {
    void Describe(Fields& fields) { fields("sprite", sprite)("tint", tint)("scale", scale); }

    const SpriteInfo* sprite = nullptr;
    Colour tint = kWhite;
    float scale = 1;
  };

  void OnEnable() override { shown_ = {}; }
  void OnUpdate() override;
  const Look& WantedLook() const;

  Look hoverLook_{.scale = 1.035f};
  Look pressedLook_{.tint = HexColour(0xD2C8BE), .scale = 0.95f};
  Look disabledLook_;  // plain, since a window that closes disables its buttons in full view
  Look shown_;
};

}  // namespace dw
