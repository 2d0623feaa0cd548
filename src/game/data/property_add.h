#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// The kinds of bonus that a suit of clothes can give.
NAMED_ENUM(PropertyAddType, Null, HpAdd, KnifeUp, HeadshotUp, GoldUp, MoveUp, HumanUp, NonhumanUp,
           Defense);

// The player's bonuses from clothes and VIP level. The fractions come on top of the plain value.
struct PropertyAdd {
  float defence = 0;  // the fraction of incoming damage that is taken away
  int HpIncrease = 0;
  float HeadshotDamageUp = 0;
  float KnifeDamageUp = 0;
  float GunDamageUp_Human = 0;
  float GunDamageUp_NonHuman = 0;
  float MoveSpeedUp = 0;
  float GetMoreGold = 0;
  float AllDamageUp = 0;
  int FreeContinueTimes = 0;  // a day

  void ClearAllData() { *this = {}; }
  bool operator==(const PropertyAdd&) const = default;
};

// Tables give fractions in hundredths.
constexpr float FromHundredths(int hundredths) { return static_cast<float>(hundredths) / 100; }

}  // namespace dw
