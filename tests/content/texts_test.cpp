// The lookups of the built-in texts, at the edges of what they are given.
#include "content/shipped_tables.h"
#include "game/data/texts/mission_string.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"

namespace dw::test {
namespace {

using BuiltInTexts = ShippedTables;
using namespace MissionString;
using namespace MyString;

// The lookups answer with an empty text, not an error, for a mission or step out of range and for
// a kind without a text. Step 10 of main mission 13 has one and step 11 has none, which pins the
// border from both sides.
TEST_F(BuiltInTexts, WhatDoesNotExistHasNoText) {
  EXPECT_EQ(GetLittleMissionMainDescribe(13, 10), "Bring the [36D80F]Lost Cowboy[-] back");
  EXPECT_EQ(GetLittleMissionMainDescribe(13, 11), "");
  EXPECT_EQ(GetLittleMissionMainDescribe(17, 0), "");
  EXPECT_EQ(GetLittleMissionBranchDescribe(-1, 0), "");
  EXPECT_EQ(GetLittleMissionBranchDescribe(0, -1), "");

  EXPECT_EQ(GetDropItemUIName(DropGoodsType::Null), "");
  EXPECT_EQ(GetDropItemUIName(DropGoodsType::BloodVial), "xuePingXiao");
  EXPECT_EQ(GetDropItemUIName(DropGoodsType::Diamond), "M_Gem");
  // The cast makes a value that the lookup has no name for.
  EXPECT_EQ(GetDropItemUIName(static_cast<DropGoodsType>(18)), "");

  EXPECT_EQ(GetUICharacterWords(AnimalType::Cowboy2), "Quote? What quote?");
  EXPECT_EQ(GetUICharacterDescribe(AnimalType::Cowboy1), "");
}

TEST_F(BuiltInTexts, SevenDayRewardsHaveAnIconAndALabel) {
  struct Case {
    BoxDropType type;
    int ID;
    std::string_view icon;
    std::string_view label;
  };
  // Weapons are labelled with their names, read from the tables so that renaming one breaks
  // nothing. Goods show the count instead, with an x for row 0 and without it for rows 15 and 16.
  const Case cases[] = {
      {BoxDropType::Guns, 11, "Icon_Day7", GunLoader::GetGunOriData(11).name},
      {BoxDropType::Knifes, 0, "knige_01", KnifeLoader::GetKnifeOriData(0).name},
      {BoxDropType::Goods, 0, "xuePingXiao", "x3"},
      {BoxDropType::Goods, 15, "UI_Pay_gold2", "3"},
      {BoxDropType::Goods, 16, "UI_Pay_gemstone2", "3"},
      {BoxDropType::Horse, 0, "", ""},
  };
  for (const auto& [type, ID, icon, label] : cases) {
    EXPECT_EQ(GetDailyBounsName(type, ID), icon);
    EXPECT_EQ(GetDailyBounsNum(type, ID, 3), label);
  }
}

}  // namespace
}  // namespace dw::test
