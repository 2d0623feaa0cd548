/*
 * Hands the overlay's component types to RegisterComponents in one call for each group: managers,
 * common parts, touch controls, pooled items, screen adaptors, small widgets, map parts, map
 * interface and window parts. The types are template arguments, so the list is fixed when the
 * program is built.
 */
#include "game/overlay/components.h"

#include "engine/scene/template.h"
#include "game/overlay/common/logo_scroll.h"
#include "game/overlay/common/time_left.h"
#include "game/overlay/minimap/minimap_ctrl.h"
#include "game/overlay/pools/blood_bars.h"
#include "game/overlay/pools/damage_numbers.h"
#include "game/overlay/pools/drop_notices.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/overlay/widgets/render_to_texture.h"
#include "game/overlay/widgets/screen_adaptors.h"
#include "game/overlay/widgets/scrolling.h"
#include "game/overlay/widgets/small_widgets.h"
#include "game/overlay/widgets/ui_following.h"
#include "game/overlay/widgets/window_parts.h"

namespace dw {

void RegisterOverlayComponents() {
  RegisterComponents<UI_AnimationCtrl, UI_Manage, UI_Common>();
  RegisterComponents<UI_Common_BackMoneyBlood, UI_Common_Loading, UI_BarRider, UI_ScreenEffect,
                     UI_WordsHints, UI_WordsHintAlpha, UI_TimeLeft, UI_LogoScroll, UI_Cmmon_Windows,
                     UI_Common_Background, UI_Common_Tutorial>();
  // MyJoystick and DragWidget stand beside UI_Common_Joystick and UI_ForCameraRotate, which hold
  // them by Ref: both halves of each pair are components in their own right.
  RegisterComponents<MyJoystick, UI_Common_Joystick, DragWidget, UI_ForCameraRotate>();
  RegisterComponents<UI_PlayingUI_BloodFactory, UI_PlayingUI_BloodFollow,
                     UI_PlayingUI_SubBloodFactory, UI_PlayingUI_SubBlood, UI_PlayingUI_DropList,
                     UI_PlayingUI_DropItem>();
  RegisterComponents<ScreenAdaptorRoot, ScreenAdaptorRootSquare, ScreenAdaptorRootSquareForParent,
                     ScreenAdaptorForTweenPos, ScreenAdaptorMissionAdapt, ScreenPositionAdaptorX,
                     ScreenScrollPanelSize>();
  RegisterComponents<UIButtonLimitClickTime, MyOnClick, UIRound, ChangeMaterialAlpha, UIFollowing,
                     RenderToTexture, UIWrapContentMy, UIScrollViewFits, TweenTransformEx>();
  // MapLayer leaves Draw pure and cannot be created, so its concrete kinds, MapSheet and PathLine,
  // are listed instead.
  RegisterComponents<MiniMapCtrl, MiniMapPosCtrl, MiniMapMiniCtrl, MiniMapFullScreenCtrl, MapCamera,
                     MapSheet, PathLine, MapView>();
  RegisterComponents<UI_MiniMapCtrl, UI_MiniMap_MapCtrl, UI_MiniMap_IconCtrl, UI_MiniMap_Icon>();
  RegisterComponents<UI_DialogFrame, UI_FitToText, UI_Tab, UI_ItemSlot, UI_Price>();
}

}  // namespace dw
