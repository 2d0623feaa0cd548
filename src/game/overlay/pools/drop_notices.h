#pragma once

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "game/core/item_kinds.h"
#include "game/overlay/pools/widget_pool.h"

namespace dw {

class UI_PlayingUI_DropList;

// An icon and a count, which stand for a second and then fly off. It runs on scaled time.
class UI_PlayingUI_DropItem final : public Component {
 public:
  void Describe(Fields& fields) override;

  void GeneraItem(DropGoodsType type, int count);

  Ref<UI_PlayingUI_DropList> uiPlayingUIDropList;

 private:
  Routine StandAndLeave();

  Ref<TweenPosition> tweenPosition;
  Ref<TweenAlpha> tweenAlpha;
  Ref<TweenScale> tweenScale;
  Ref<Sprite> spritItem;
  Ref<Label> labelNum;
};

// The notices of what the player has picked up.
class UI_PlayingUI_DropList final : public Component {
 public:
  void Describe(Fields& fields) override { fields("DropItemPrefab", notices_.prefab); }

  void GenerateDropItem(DropGoodsType type, int count);
  void Recycle(UI_PlayingUI_DropItem& notice) { notices_.GiveBack(notice); }

 private:
  WidgetPool<UI_PlayingUI_DropItem> notices_;
};

}  // namespace dw
