#pragma once

#include "engine/render/material.h"
#include "engine/ui/atlas.h"
#include "engine/ui/widget.h"

namespace dw {

// The way in which a fill grows. The round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

// Shows a sprite of the atlas, nine-sliced if its file notes borders.
class Sprite : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Paint(Painter& painter) override;
  Vec2 Size() const override;

  const std::string& SpriteName() const;
  // An empty name shows nothing; an unknown one throws an Error.
  void SetSprite(std::string_view name);
  Vec2 NativeSize() const { return sprite_ ? sprite_->size : Vec2(0); }
  void MakeNativeSize() { SetSize(NativeSize()); }

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }

  FillDirection fill = FillDirection::Right;
  bool flipX = false;
  bool flipY = false;
  bool fit = false;     // keeps its proportions, as large as they allow within its size
  bool hollow = false;  // leaves out the middle of its nine slices
  float borderScale = 1;
  Vec2 shadowOffset{0};  // a dark copy lies under it, this far off
  // A slanting band of light, which enters at the left at 0 and has left at 1.
  float shine = 0;
  MaterialPtr material;  // null is plain
  // For a large picture that is seldom on show, such as the loading screen's: its page goes once
  // it is hidden, and is read again when it is next shown.
  bool dropsPageWhenHidden = false;
  // Says that the sprite is opaque, as a window's backdrop of planks is: while it is drawn whole
  // over the entire screen, nothing of the world shows, and the world is not drawn. Read when the
  // sprite is enabled.
  bool hidesWorld = false;

  // Whether one that hides the world is on show, unfaded and not cut, over every pixel just now.
  static bool AnyHidesTheWorld();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A page is kept while a sprite that was drawn or prepared from it lives; `finestLevel` is said
  // to it, before it is read when it is not loaded yet.
  const TexturePtr& HoldPage(const SpriteInfo& sprite,
                             std::optional<int> finestLevel = std::nullopt);
  bool HidesTheWorld() const;
  int FinestLevelAtItsSize() const;
  void PaintFilled(Painter& painter, const SpriteInfo& sprite, Rect area, Colour colour) const;
  void PaintSlices(Painter& painter, const SpriteInfo& sprite, Rect area, Colour colour) const;
  void PaintShine(Painter& painter, const SpriteInfo& sprite, const TexturePtr& page,
                  Rect area) const;

  const SpriteInfo* sprite_ = nullptr;
  TexturePtr page_;
  float fillAmount_ = 1;

  friend void PreparePages(Node& root);
};

// Has the pages of the sprites below `root`, shown or hidden, taken in by the graphics driver
// ahead of their first drawing, so that a window opens without waiting for its pictures.
void PreparePages(Node& root);

}  // namespace dw
