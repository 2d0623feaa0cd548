/*
 * Plays the notice for a picked-up item: it fades in, stands, then flies off while fading, and
 * goes back to the list's pool. GeneraItem resets the tweens and starts the routine that times the
 * rest, about three seconds in all.
 */
#include "game/overlay/pools/drop_notices.h"

#include "game/data/texts/my_string.h"

namespace dw {
namespace {

constexpr float kFadeInSeconds = 0.4f;
constexpr float kStandSeconds = 1;
constexpr float kFadeOutSeconds = 1;
constexpr float kLeaveSeconds = 2;

}  // namespace

void UI_PlayingUI_DropItem::Describe(Fields& fields) {
  fields("tweenPosition", tweenPosition)("tweenAlpha", tweenAlpha)("tweenScale", tweenScale);
  fields("spritItem", spritItem)("labelNum", labelNum);
}

void UI_PlayingUI_DropItem::GeneraItem(DropGoodsType type, int count) {
  if (const std::string_view icon = MyString::GetDropItemUIName(type); !icon.empty())
    spritItem->SetSprite(icon);
  spritItem->MakeNativeSize();
  labelNum->SetText(fmt::format("x{}", count));

  tweenAlpha->duration = kFadeInSeconds;
  tweenAlpha->Restart();
  // A reused notice has already flown off, so both flights are rewound and held until
  // StandAndLeave restarts them.
  for (Tween* flight : std::initializer_list<Tween*>{tweenPosition, tweenScale}) {
    flight->SetProgress(0);
    flight->SetEnabled(false);
  }
  StartRoutine(StandAndLeave());
}

Routine UI_PlayingUI_DropItem::StandAndLeave() {
  // The fade-in of 0.4 s runs within this second.
  co_await GameSeconds(kStandSeconds);
  tweenAlpha->duration = kFadeOutSeconds;
  tweenAlpha->PlayReverse();
  tweenPosition->Restart();
  tweenScale->Restart();
  // Outlasts the fade-out of 1 s, so the notice is recycled after it has vanished.
  co_await GameSeconds(kLeaveSeconds);
  uiPlayingUIDropList->Recycle(*this);
}

void UI_PlayingUI_DropList::GenerateDropItem(DropGoodsType type, int count) {
  UI_PlayingUI_DropItem& notice = notices_.Take(GetNode());
  // The routine that GeneraItem starts ends by calling Recycle through this pointer.
  notice.uiPlayingUIDropList = this;
  notice.GeneraItem(type, count);
}

}  // namespace dw
