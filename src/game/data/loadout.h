// The player: the base stats, and what is carried, worn and ridden.
#pragma once

#include <string>

#include "engine/base/fields.h"

namespace dw {

// The ids are what a new game starts with; a weapon's may be negative for none.
struct MyPlayerOriData {
  std::string name;
  int blood = 0;  // the maximum before bonuses
  int gun_ID = 0;
  int pistol_ID = 0, long_gun_ID = 0, knife_ID = 0;
  int head_ID = 0, body_ID = 0, pant_ID = 0;
  int horse_ID = 0;
  float walk_speed = 0, run_speed = 0;
  float acc = 0, dec = 0;

  void Describe(Fields& fields);
};

struct MyPlayerRealtimeData {
  static constexpr int kNone = -1;

  int max_blood = 0;
  int current_blood = 0;
  bool isUsingGun = false;  // or else the knife
  int gun_kind_ID = kNone;  // the one in hand, of the two that are carried
  int pistol_ID = kNone;
  int long_gun_ID = kNone;
  int knife_ID = 0;
  int head_ID = 0, body_ID = 0, pant_ID = 0;
  int horse_ID = 0;

  void Describe(Fields& fields);
};

class MyPlayerLoader {
 public:
  // Needs the guns, knives, clothes and horses: it marks the starting ones owned.
  static void LoadData();
  static void SaveMyPlayerRealtimeData();

  static const MyPlayerOriData& GetMyPlayerOriData() { return myOriData_; }
  static MyPlayerRealtimeData& GetMyPlayerRealtimeData() { return myRealtimeData_; }

 private:
  static inline MyPlayerOriData myOriData_;
  static inline MyPlayerRealtimeData myRealtimeData_;
};

}  // namespace dw
