// Where the tutorial's fingers point, on the 800 x 480 design screen. On another screen a spot
// moves as its control does, so the control must carry the adaptor that its Fit names.
#pragma once

#include <optional>

#include "engine/base/maths.h"

namespace dw::tutorial {

enum class Fit {
  Spread,  // ScreenPositionAdaptorX on the control: the HUD, the joystick, the top bar's Back
  Shrink,  // under a centred ScreenAdaptorRootSquare: the content of a page or a dialog
};

struct TapSpot {
  Fit fit;
  Vec2 FingerPos;
  std::optional<Vec2> CirclePos;
};

struct SwipePath {
  Fit fit;
  Vec2 FingerFrom;
  Vec2 FingerTo;
};

constexpr SwipePath SwipeMoveToTopDes{Fit::Spread, {-291, -127}, {-281, -54}};
constexpr SwipePath SwipeMoveToLeftDes{Fit::Spread, {-291, -127}, {-358, -127}};
constexpr SwipePath SwipeMoveToRightDes{Fit::Spread, {-291, -127}, {-218, -127}};
constexpr SwipePath SwipeToLook{Fit::Spread, {170, -70}, {290, -70}};
constexpr SwipePath SwipeDartDes{Fit::Spread, {0, -10}, {0, 90}};
constexpr SwipePath ScrollToKnife{Fit::Shrink, {233.9, -47.9}, {70.1, -47.9}};

constexpr TapSpot DrawYourGun{Fit::Spread, {300, -133}, Vec2(299.7, -140.7)};
constexpr TapSpot ClickStore{Fit::Spread, {335.2, 211.4}, Vec2(338.4, 200.6)};
constexpr TapSpot ClickBack{Fit::Spread, {-331.4, 207.3}, Vec2(-329.2, 201.5)};
constexpr TapSpot ClickMap{Fit::Spread, {310, 116}, Vec2(310, 108)};
constexpr TapSpot ClickCallHorse{Fit::Spread, {344.7, -37.3}, Vec2(344.7, -45.5)};
constexpr TapSpot ClickHorseSprint{Fit::Spread, {265, -45}, Vec2(265, -45)};
constexpr TapSpot QuickDrawTapScreen{Fit::Spread, {205.8, -37.3}, Vec2(204.1, -44.7)};
constexpr TapSpot ClickMissionFailedBuyWeapon{Fit::Spread, {336.9, 208.9}, {}};

constexpr TapSpot MainStart{Fit::Shrink, {0, -122.7}, Vec2(0, -125.1)};
constexpr TapSpot ClickWeapon{Fit::Shrink, {71.2, 140.1}, Vec2(70.4, 138.9)};
constexpr TapSpot ClickBuy{Fit::Shrink, {153.9, -189.6}, Vec2(153.2, -197.5)};
constexpr TapSpot ClickUseBlood{Fit::Shrink, {-135.9, 130.6}, Vec2(-133.8, 128.2)};
constexpr TapSpot Click7DayReward{Fit::Shrink, {-166.1, 19.8}, Vec2(-164, 14.4)};
constexpr TapSpot ClickUpdagraWeapon{Fit::Shrink, {-223.9, -140.3}, Vec2(-223.3, -140.7)};
constexpr TapSpot ClickMissionFailedClose{Fit::Shrink, {241.8, 141.1}, {}};
constexpr TapSpot ClickSideMission{Fit::Shrink, {-62, 152.8}, Vec2(-62, 157.2)};

// Of the backpack's rows, 0 to 4.
constexpr TapSpot ClickMapExpand(int row) {
  constexpr float kHeights[] = {105.9, 30.7, -41.8, -118.3, -189.9};
  const Vec2 spot(-132.5, kHeights[row]);
  return {Fit::Shrink, spot, spot};
}

}  // namespace dw::tutorial
