// The shop's arithmetic: prices, ammunition by the round, reload times, the chart's geometry and
// the chests' clock and odds.
#include <gtest/gtest.h>

#include "game/shop/chests.h"
#include "game/shop/pentagon.h"
#include "game/shop/purse.h"
#include "game/shop/upgrade.h"

namespace dw::test {
namespace {

// Checks the shop's calculations on plain values, with no game running: price and currency,
// ammunition, reload times, the chart's mesh, the chest countdown and the draw. Tables of cases
// sit on both sides of the points where a result changes, and a failure prints the inputs that led
// to it.
TEST(ShopPrice, GemsWinOverGoldAndARowWithNeitherIsFreeInTheLastCurrency) {
  struct Case {
    int gold, gem;
    // The currency to answer with when neither price is above zero. A price of -5 gold counts as
    // none, so that row costs 0.
    PriceType kept;
    ShopPrice expected;
  };
  for (const Case& c : {Case{500, 0, PriceType::Gem, {PriceType::Gold, 500}},
                        Case{500, 20, PriceType::Gold, {PriceType::Gem, 20}},
                        Case{0, 0, PriceType::Gem, {PriceType::Gem, 0}},
                        Case{-5, 0, PriceType::Gold, {PriceType::Gold, 0}}}) {
    const ShopPrice price = PriceOf(c.gold, c.gem, c.kept);
    EXPECT_EQ(price.priceType, c.expected.priceType) << c.gold << "/" << c.gem;
    EXPECT_EQ(price.priceCost, c.expected.priceCost) << c.gold << "/" << c.gem;
  }
}

TEST(AmmunitionSale, FillsTheRoomAtTheRoundPriceRoundedDown) {
  struct Case {
    int current, maximum, sellNum, priceGold;
    AmmunitionSale expected;
  };
  // The sale is the smaller of the room and the pack, at the pack's price divided by its size in
  // whole numbers. With room for 5 at 60 / 30 = 2 gold a round, the cost is 10. A pack of no
  // rounds has to be answered before that division.
  for (const Case& c : {
           Case{0, 120, 30, 60, {30, 60}},     // a whole pack
           Case{115, 120, 30, 60, {5, 10}},    // room for 5
           Case{110, 120, 30, 100, {10, 30}},  // 100 / 30 = 3 gold a round
           Case{10, 20, 30, 20, {10, 0}},      // a price below a gold a round gives them away
           Case{120, 120, 30, 60, {0, 0}},     // no room
           Case{0, 120, 0, 60, {0, 0}},        // a row that sells no rounds
       }) {
    const AmmunitionSale sale = SellAmmunition(c.current, c.maximum, c.sellNum, c.priceGold);
    EXPECT_EQ(sale.rounds, c.expected.rounds) << c.current << " of " << c.maximum;
    EXPECT_EQ(sale.cost, c.expected.cost) << c.current << " of " << c.maximum;
  }
}

TEST(ReloadText, IsTheClipOfTheGunsKindTimesItsFactorToTwoPlaces) {
  EXPECT_EQ(ReloadText(0, 0.9f), "1.50");  // one pistol
  EXPECT_EQ(ReloadText(1, 1.f), "2.67");   // two pistols
  EXPECT_EQ(ReloadText(2, 1.f), "1.87");   // shotgun
  // The factor scales the clip's length: a rifle clip of about 1.87 s at 0.5 gives 0.93.
  EXPECT_EQ(ReloadText(3, 0.5f), "0.93");  // rifle
}

TEST(Chart, SpokesStartUpAndGoRoundTowardsRight) {
  TestMeshCreator chart;
  const std::vector<Vec3> corners = chart.GengerateMesh({1, 0.5f, 1, 1, 1});
  // The centre comes first, followed by one corner for each of the five values.
  ASSERT_EQ(corners.size(), 6);
  EXPECT_EQ(corners[0], Vec3(0));
  EXPECT_NEAR(corners[1].x, 0, 1e-6);
  EXPECT_NEAR(corners[1].y, 0.22f, 1e-6);
  EXPECT_GT(corners[2].x, 0);
  // A value is a share of the full spoke, so 0.5 of 0.22 gives 0.11.
  EXPECT_NEAR(glm::length(corners[2]), 0.11f, 1e-6);
  EXPECT_LT(corners[5].x, 0);
}

TEST(Chart, TheOutlineMeetsItselfInMitredJoints) {
  TestMeshCreator chart{.maxLength = 1, .meshEdge = {.width = 0.05f}};
  const std::vector<Vec3> corners = chart.GengerateMesh({1, 0.4f, 0.8f, 0.1f, 0.6f});
  // Leaves out the centre, so that point q is the corner where side q of the outline begins.
  const std::vector<Vec3> points(corners.begin() + 1, corners.end());
  const std::vector<EdgeQuad>& quads = chart.edge;
  ASSERT_EQ(quads.size(), 5);
  for (size_t q = 0; q < quads.size(); ++q) {
    // Adding 4 modulo 5 steps one side back and wraps round, so side 0 is compared with side 4 and
    // the outline has to close.
    const auto& previous = quads[(q + 4) % 5];
    // Vertices 0 and 1 begin a side, 2 and 3 end it. They must be equal, not merely close, or the
    // joint would show a gap or an overlap.
    EXPECT_EQ(quads[q][0], previous[2]) << q;
    EXPECT_EQ(quads[q][1], previous[3]) << q;
    // Both sides of a joint stay near the corner that they mitre.
    EXPECT_LT(glm::length(quads[q][0] - points[q]), 0.2f) << q;
    EXPECT_LT(glm::length(quads[q][1] - points[q]), 0.2f) << q;
  }
}

TEST(ChestClock, CountsDownInHoursOfTwoDigitsOrMoreAndChargesTwoGemsAnHourBegun) {
  struct Case {
    int64_t remaining;
    std::string_view text;
    int gems;
  };
  // An hour begun is charged in full: 3600 s cost 2 gems and 3601 s cost 4. For 100 hours and 61
  // seconds, 101 hours have begun, which makes 202.
  for (const Case& c : {Case{1, "00:00:01", 2}, Case{59, "00:00:59", 2}, Case{3599, "00:59:59", 2},
                        Case{3600, "01:00:00", 2}, Case{3601, "01:00:01", 4},
                        Case{4 * 3600 - 1, "03:59:59", 8}, Case{36000 - 1, "09:59:59", 20},
                        Case{36000, "10:00:00", 20}, Case{100 * 3600 + 61, "100:01:01", 202}}) {
    EXPECT_EQ(ChestCountdownText(c.remaining), c.text) << c.remaining;
    EXPECT_EQ(ChestRefreshPrice(c.remaining), c.gems) << c.remaining;
  }
  // Zero and anything below it read the same, so a countdown that has run over shows no negative
  // time.
  EXPECT_EQ(ChestCountdownText(0), "00:00:00");
  EXPECT_EQ(ChestCountdownText(-5), "00:00:00");
}

// Each row: the rolls at which a rarity ends and the next begins, for one state of ownership.
TEST(ChestDraw, AnOwnedVeryRareOrRareIsLeftOutAndItsChanceGoesOnDown) {
  using enum BoxDropLevel;
  struct Case {
    bool veryRareOwned, rareOwned;
    std::vector<std::pair<float, BoxDropLevel>> rolls;
  };
  // With nothing owned the chances are 0.04, 0.15 and 0.25, and Common has the remaining 0.56.
  // Each owned item gives up its range and adds 0.05 to Uncommon, so that has 0.30 with one owned
  // and 0.35 with both; Common takes what is left. A range includes its lower end, so 0.04 is
  // already Rare, and a roll of exactly 1 still gives Common.
  for (const Case& c : {
           Case{false,
                false,
                {{0, VeryRare},
                 {0.0399f, VeryRare},
                 {0.04f, Rare},
                 {0.1899f, Rare},
                 {0.19f, Uncommon},
                 {0.4399f, Uncommon},
                 {0.44f, Common},
                 {1, Common}}},
           Case{true,
                false,
                {{0, Rare},
                 {0.1499f, Rare},
                 {0.15f, Uncommon},
                 {0.4499f, Uncommon},
                 {0.4501f, Common},
                 {1, Common}}},
           Case{false,
                true,
                {{0.0399f, VeryRare},
                 {0.04f, Uncommon},
                 {0.3399f, Uncommon},
                 {0.34f, Common},
                 {1, Common}}},
           Case{true, true, {{0, Uncommon}, {0.3499f, Uncommon}, {0.35f, Common}, {1, Common}}},
       }) {
    for (const auto& [roll, level] : c.rolls) {
      EXPECT_EQ(DrawBoxDropLevel(c.veryRareOwned, c.rareOwned, roll), level)
          << c.veryRareOwned << c.rareOwned << " at " << roll;
    }
  }
}

}  // namespace
}  // namespace dw::test
