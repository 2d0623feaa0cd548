// How windows are asked for, and what their callers hand them.
#pragma once

#include <optional>

#include "engine/base/named_enum.h"
#include "game/core/item_kinds.h"
#include "game/core/mission_kinds.h"
#include "game/core/scenes.h"

namespace dw {

// Odd values show a window, and the next even one hides it.
// clang-format off
NAMED_ENUM(UI_Manage_Message, UMM_NULL,
  UMM_Character_Show, UMM_Character_Hide,
  UMM_PlayingUI_Show, UMM_PlayingUI_Hide,
  UMM_Shop_Show, UMM_Shop_Hide,
  UMM_Store_Show, UMM_Store_Hide,
  UMM_VipWindow_Show, UMM_VipWindow_Hide,
  UMM_MainMenu_Show, UMM_MainMenu_Hide,
  UMM_Setting_Show, UMM_Setting_Hide,
  UMM_Rate_Show, UMM_Rate_Hide,
  UMM_Credits_Show, UMM_Credits_Hide,
  UMM_FreeReward_Show, UMM_FreeReward_Hide,
  UMM_Downloading_Show, UMM_Downloading_Hide,
  UMM_Exit_Show, UMM_Exit_Hide,
  UMM_Achievement_Show, UMM_Achievement_Hide,
  UMM_Pause_Show, UMM_Pause_Hide,
  UMM_ReplayMission_Show, UMM_ReplayMission_Hide,
  UMM_MissionRelate_Show, UMM_MissionRelate_Hide,
  UMM_ShootPractice_Show, UMM_ShootPractice_Hide,
  UMM_QuickDraw_Show, UMM_QuickDraw_Hide,
  UMM_HorseRide_Show, UMM_HorseRide_Hide,
  UMM_Dart_Show, UMM_Dart_Hide,
  UMM_TwentyOne_Show, UMM_TwentyOne_Hide,
  UMM_Map_Show, UMM_Map_Hide,
  UMM_SaleOffer_Show, UMM_SaleOffer_Hide,
  UMM_SevenDaily_Show, UMM_SevenDaily_Hide,
  UMM_Warnning_Show, UMM_Warnning_Hide,
  UMM_DiedRecover_Show, UMM_DiedRecover_Hide);
// clang-format on

// Who opened a window, and so where its Back returns.
NAMED_ENUM(UIWindows, ShootPracticeUI, QuickDrawUI, HorseRideUI, DartUI, TwentyOneUI,
           MissionRelateUI, MissionRelateUI_MissionFailed, ReplayMission, PlayingUI, Shop, MainMenu,
           Achievement, Pause, UIMap, UIDieRecover, UISetting);

// The parts of the common overlay.
enum class UICommonType { UICamerRotate, MyJoystick, UIMiniMap, Loading, Coin_Gem, Blood, Back };
enum class LoadingVecolity { slow = 10, normal = 5, quick = 1 };

enum class UIPlayingTutorialStep {
  Setp_MoveToDest,
  Setp_ShootEnemy,
  Step_WaitingClickStore,
  Step_UseKnifeAttack,
  Step_EnemyDied,
  Step_GoPickDrops,
  Step_GetBlood,
  Step_CallHorse,
  Step_RidingHorse,
  Step_WalkingToTown
};
enum class UIShopTutorialStep {
  Step_WaitingClickWeapon,
  Step_ScrollWeapon,
  Step_WaitingClickBack,
  Step_Recover
};
enum class UIMapTutorialStep { Step_ClickUseBlood, Step_ClickBack, Step_Recoiver };

enum class MissionRelateWindows {
  MissionAccept,
  MissionSuccess,
  MissionFailed_Retry,
  MissionFailed_RetryContinue,
  MissionGiveUp
};

struct UIMissionRelatePara {
  MissionRelateWindows showWhich;
  UIWindows whichCallMe;
  // These two are for the accept page.
  MissionUnlockType missionType = MissionUnlockType::Main;
  int missionID = 0;
  bool IsShopCallMe = false;  // the failed page is shown again after the shop
};

enum class ShopWindow { Weapon, Clothes, Supplies, Horse, Box, Null };

struct ShopParam {
  ShopWindow window;
  UIWindows whichCall;
  std::optional<UIMissionRelatePara> extraParam;  // the failed page to go back to
};

struct StoreParam {
  PriceType window;
  UIWindows whichCall;
};

// The pages of the five mini-games' windows.
enum class QuickDrawWindows { Ready2Enter, Shooting, GameOver };
enum class ShootPracticeWindows { Ready2Enter, Shooting, GameOver };
enum class DartWindows { Ready2Enter, Shooting, GameOver };
enum class HorseRideWindows { Ready2Enter, Riding, GameOver };
enum class TwentyOneWindows { Null, Ready2Enter, Playing_Bet };

template <class Pages>
struct MiniGamePara {
  using Page = Pages;

  Page showWhich{};
  UIWindows whichCallMe{};
};

using UIQrPara = MiniGamePara<QuickDrawWindows>;
using UISpPara = MiniGamePara<ShootPracticeWindows>;
using UIDartPara = MiniGamePara<DartWindows>;
using UIHrPara = MiniGamePara<HorseRideWindows>;
using UIToPara = MiniGamePara<TwentyOneWindows>;

enum class DownloadingCall { MainMenu, GamePlaying };

struct UIDownloadPara {
  GameScenes gameScenes;
  SceneState sceneState;
  DownloadingCall whichCallMe;
};

}  // namespace dw
