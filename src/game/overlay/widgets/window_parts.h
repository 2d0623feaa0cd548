// The code behind the ready-made pieces in UIPrefab/Parts, each of which says how to include it.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/core/item_kinds.h"

namespace dw {

// Sizes a dialog's frame and paper, and hangs its title and close button on the top edge.
class UI_DialogFrame final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Vec2 size_{0};
  Ref<Sprite> shadow_, frame_, paper_;
  Ref<Node> title_, close_;
};

// Keeps a plate as large as a label's text, and a margin.
class UI_FitToText final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override { Fit(); }
  void OnLateUpdate() override { Fit(); }
  void Fit();

  Ref<Widget> plate_;
  Ref<Label> label_;
  Vec2 margin_{0};  // on each side
  Vec2 least_{0};
};

// A tab stands on its node, and rises when it is selected.
class UI_Tab final : public Component {
 public:
  void Describe(Fields& fields) override;

  Button& GetButton() const { return GetNode().Require<Button>(); }
  // Also lowers the tabs that share its parent.
  void Select();

 private:
  void OnCreate() override { SetSelected(selected_); }
  void SetSelected(bool selected);

  Ref<Sprite> plate_;
  Ref<Node> face_;
  bool selected_ = false;
};

// An icon over an amount.
class UI_ItemSlot final : public Component {
 public:
  void Describe(Fields& fields) override { fields("icon", icon)("label", label); }

  void Set(std::string_view sprite, std::string_view text);
  void SetGoods(DropGoodsType type, int count);

  Ref<Sprite> icon;
  Ref<Label> label;
};

// A coin or a gem and an amount, centred together on its node.
class UI_Price final : public Component {
 public:
  void Describe(Fields& fields) override { fields("icon", icon)("label", label); }

  void Set(PriceType currency, int amount);

  Ref<Sprite> icon;
  Ref<Label> label;

 private:
  void OnCreate() override { Centre(); }
  void Centre();
};

}  // namespace dw
