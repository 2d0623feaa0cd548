/*
 * Moves the saved values between memory and the preference store, and changes the two balances.
 * Loading and saving both walk Scalars(), so an entry there is enough for a value to be read at
 * launch and written at each save point. AddGold and AddGem bundle a balance with its lifetime and
 * daily counters and hand them to ChangeBalance, while SaveGold and SaveGem set a balance without
 * counting anything. AwakeLoad has to run before SaveDatas will write.
 */
#include "game/data/save/game_data_save.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "game/data/achievements.h"
#include "game/data/daily_quests.h"
#include "game/data/game_data.h"
#include "game/data/save/counters.h"
#include "game/data/vip.h"
#include "game/services/hud.h"
#include "game/services/outfit.h"

namespace dw {
namespace {

// Axis 1 of CurrentPlayerPosition_Name gives the key CurrentPlayerPosition_Namey.
std::string AxisKey(std::string_view key, int axis) { return std::string(key) + "xyz"[axis]; }

// The current value is passed as the fallback, so a missing key leaves it unchanged.
void Read(std::string_view key, int& value) { value = preferences::GetInt(key, value); }
void Read(std::string_view key, bool& value) { value = preferences::GetInt(key, value) > 0; }
void Read(std::string_view key, Vec3& value) {
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    value[axis] = preferences::GetFloat(AxisKey(key, axis), value[axis]);
  }
}

void Write(std::string_view key, int value) { preferences::SetInt(key, value); }
void Write(std::string_view key, Vec3 value) {
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    preferences::SetFloat(AxisKey(key, axis), value[axis]);
  }
}

// `value` is one of the saved scalars.
template <class T>
std::string_view KeyOf(T& value) {
  using Scalar = GameDataSave::Scalar;
  // Compares addresses, not contents, so the argument has to be the static member itself; a copy
  // matches no entry, and the search result is used unchecked.
  return std::ranges::find(GameDataSave::Scalars(), decltype(Scalar::value)(&value), &Scalar::value)
      ->key;
}

void SetAndWrite(int& scalar, int value) {
  scalar = value;
  Write(KeyOf(scalar), value);
}

struct Currency {
  int& balance;
  int& earned;
  int& spent;
  int& spentToday;
};

void ChangeBalance(const Currency& currency, int amount) {
  // With a balance of 300 and an amount of -500 the balance becomes 0, yet both spending counters
  // grow by 500.
  currency.balance = std::max(0, SaturatedSum(currency.balance, amount));
  if (amount < 0) {
    // Taken before the counters change, to be compared with the level after them.
    const int vipLevel = VipDailyBonusLoader::GetVipLevel();
    // Widened before it is negated, since the lowest int has no positive counterpart.
    AddToCounter(currency.spentToday, -int64_t{amount});
    AddToCounter(currency.spent, -int64_t{amount});
    services::Hud().CheckButtonMissionScale();
    // The perks of a level reached by this spending hold from now on, not from the next scene.
    if (VipDailyBonusLoader::GetVipLevel() != vipLevel) services::Outfit().UpdatePlayerProperty();
  } else {
    // An amount of 0 also lands here and rewrites the unchanged balance.
    Write(KeyOf(currency.balance), currency.balance);
    AddToCounter(currency.earned, amount);
  }
}

}  // namespace

void GameDataSave::InitHasPlayedTutorial() { Read(KeyOf(HasPlayedTutorial), HasPlayedTutorial); }

void GameDataSave::AwakeLoad() {
  IsDataLoaded = true;
  for (const Scalar& scalar : Scalars()) {
    std::visit([&](auto* value) { Read(scalar.key, *value); }, scalar.value);
  }
}

void GameDataSave::SaveDatas() {
  // Without a load, memory may hold only defaults, which would overwrite the player's save.
  if (!IsDataLoaded) return;
  for (const Scalar& scalar : Scalars()) {
    std::visit([&](const auto* value) { Write(scalar.key, *value); }, scalar.value);
  }
  StoreLiveRecords();
  LogInfo("RefreshData");
  if (preferences::Flush()) {
    LogInfo("SaveDatas********8Finisheds*******");
  } else {
    LogError("The save could not be written; the next save point will try again.");
  }
}

void GameDataSave::AddGold(int addnum) {
  AchievementRealtimeData& ever = AchievementLoader::GetAchievementRealtimeData();
  DailyMissionRealtimeData& today = DailyMissionLoader::GetDailyMissionRealtimeData();
  ChangeBalance({Gold, ever.earn_gold, ever.spend_gold, today.hasSpendGold}, addnum);
}

void GameDataSave::AddGem(int addnum) {
  AchievementRealtimeData& ever = AchievementLoader::GetAchievementRealtimeData();
  DailyMissionRealtimeData& today = DailyMissionLoader::GetDailyMissionRealtimeData();
  ChangeBalance({Gem, ever.earn_gem, ever.spend_gem, today.hasSpendGem}, addnum);
}

void GameDataSave::SaveGold(int value) { SetAndWrite(Gold, value); }

void GameDataSave::SaveGem(int value) { SetAndWrite(Gem, value); }

void GameDataSave::SaveAssetBundleSceneVersion(int value) {
  SetAndWrite(AssetBundleSceneVersion, value);
}

std::string GameDataSave::ReadSpecialMissionData() {
  return preferences::GetString(SpecialMissionData_Name);
}

void GameDataSave::SaveSpecialMissionData(std::string_view text) {
  preferences::SetString(SpecialMissionData_Name, text);
}

}  // namespace dw
