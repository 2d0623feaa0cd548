#pragma once

#include "game/core/analytics_events.h"
#include "game/data/supplies.h"

namespace dw {

// A kind of goods that has a capacity, which skins can raise: a vial or ammunition.
struct Supply {
  // Null for other goods.
  static const Supply* Of(DropGoodsType kind);

  bool IsVial() const { return bullet == BulletType::Null; }
  bool IsBigVial() const { return kind == DropGoodsType::BigBloodVial; }
  const SupplyOriData& Row() const;
  bool CanExpand() const;
  CapacityExpansion NextExpansion() const;

  DropGoodsType kind;
  BulletType bullet;
  int& capacity;  // in the save
  std::string_view title;
  FlurryType expansionEvent;
};

// From the table of its kind; empty when that has no row for it.
std::string_view NameOfGoods(DropGoodsType kind);
// "x3".
std::string CountText(DropGoodsType kind);

}  // namespace dw
