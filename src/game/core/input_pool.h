#pragma once

#include "engine/base/maths.h"

namespace dw {

enum class RockerState { NoTouching, Begin, Touching, End };

// The board on which the HUD and the mini-game windows leave the player's input for the states that
// poll it. It outlives scenes. The "rock" is the joystick.
struct InputPool {
  // The first thing in each frame step: turns a pending press into a reload.
  template <class Controller>
  static void MyUpdate(Controller& gameCtrl) {
    if (!buttonBulletsReload) return;
    gameCtrl.ReloadBullets();
    buttonBulletsReload = false;
  }

  static void ClearShootButton() { buttonShootClicked = buttonShootPressing = false; }
  static void ClearRockButton() { IsTouchRockBegin = IsTouchingRock = isTouchRockEnd = false; }
  static void ClearHorseButtons() { buttonOnHorse = buttonHorseSprint = false; }
  static void ClearDartScreen() { IsTouchBegin = IsTouchScreen = IsTouchEnd = false; }

  // Leaves a pending reload and HasTouchedScreen to their writers.
  static void ClearAll() {
    ClearRockButton();
    ClearDartScreen();
    ClearShootButton();
    ClearHorseButtons();
  }

  static inline bool IsTouchRockBegin = false;
  static inline bool IsTouchingRock = false;
  static inline bool isTouchRockEnd = false;
  static inline Vec2 RockPreTouchingPos{0};
  static inline Vec2 RockTouchingPos{0};
  static inline RockerState rockerState = RockerState::NoTouching;

  static inline bool buttonShootClicked = false;
  static inline bool buttonShootPressing = false;
  static inline bool buttonOnHorse = false;
  static inline bool buttonHorseSprint = false;
  static inline bool HasTouchedScreen = false;  // in the duel and the race
  static inline bool buttonBulletsReload = false;

  // A free touch of the screen, in darts.
  static inline bool IsTouchBegin = false;
  static inline bool IsTouchScreen = false;
  static inline bool IsTouchEnd = false;
  static inline Vec2 TouchScreenPos{0};
};

}  // namespace dw
