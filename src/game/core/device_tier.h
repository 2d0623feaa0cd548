/*
 * Turns one stored performance tier into yes-or-no answers and number caps for the rest of the
 * game. Measure only returns a tier; the answers read systemPerformance, so its result has to be
 * stored there before they fit the device. Most switches compare that tier with a minimum, and the
 * caps are picked from a list by its value.
 */
#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// Must run from weakest to strongest without gaps, because the values are both compared and used
// as indexes.
NAMED_ENUM(SystemPerformance, low, low_middle, middle, High);

// What the device can afford. This is the base of GameSystemSetting, which measures it at launch.
class DeviceTier {
  using enum SystemPerformance;

 public:
  // With 200 and 850 megabytes, 1050 in all, a screen 1000 wide gives High and one 1001 wide gives
  // middle.
  static SystemPerformance Measure(int graphicsMegabytes, int systemMegabytes, int screenWidth);
  static int TargetFrameRate() { return AtLeast(High) ? 60 : 30; }

  // On such a phone play is confined to the Bar.
  static bool IsVeryBadPhone() { return !AtLeast(low_middle); }
  static bool ShouldDynamicLoadUI() { return IsVeryBadPhone(); }
  static bool ShouldDestroyUIWhenLoad() { return IsVeryBadPhone(); }

  static bool ShouldShowShopPlayerModel() { return AtLeast(low_middle); }
  static bool ShouldShowShopHorseModel() { return AtLeast(low_middle); }
  static bool ShouldShowShopWeaponModel() { return AtLeast(low_middle); }
  static bool ShouldShowMainMission() { return AtLeast(low_middle); }
  static bool ShouldShowBranchMission() { return AtLeast(low_middle); }

  static bool ShouldEnableFog() { return AtLeast(middle); }
  static bool ShouldPlayGunHitEffct() { return AtLeast(middle); }
  static bool ShouldShowEagle() { return AtLeast(middle); }
  static bool ShouldShowPermanentNPC() { return AtLeast(middle); }
  static bool ShouldShowCharacterModel() { return AtLeast(middle); }
  static bool ShouldPlayerUseLightProbe() { return AtLeast(middle); }
  static bool ShouldDestroyQdEnemy() { return AtLeast(middle); }

  static bool ShouldShowRealtimeShadow() { return AtLeast(High); }
  static bool ShouldAIUseLightProbe() { return AtLeast(High); }
  // Whether retired bodies and weapons are destroyed rather than pooled.
  static bool ShouldDestroyImmediate() { return !AtLeast(High); }
  static bool ShouldLoadSceneModel() { return false; }

  static int NoPermanentNpcMaxNumber() { return ByTier({0, 1, 3, 100}); }
  static int GetAnimalMaxNum() { return ByTier({0, 1, 3, 100}); }
  static int GetMaxEnemyNumer() { return ByTier({0, 1, 3, 100}); }
  static int GetPoliceMaxNum() { return ByTier({0, 1, 2, 3}); }
  static int GetMaxShowCollectableBox() { return ByTier({0, 2, 3, 100}); }

  static inline SystemPerformance systemPerformance = middle;

 private:
  static bool AtLeast(SystemPerformance tier) { return systemPerformance >= tier; }
  // For middle, value 2, the list {0, 1, 3, 100} gives 3. A list that is too short still compiles,
  // with 0 for the missing caps.
  static int ByTier(const int (&caps)[4]) { return caps[static_cast<int>(systemPerformance)]; }
};

}  // namespace dw
