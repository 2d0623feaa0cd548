// Which shadow he and his horse throw: a true one where the device can afford it, and elsewhere the
// round patch under his feet.
#include "game/characters/rigs/character_shadow.h"
#include "game/core/device_tier.h"
#include "player/player_fixture.h"

namespace dw::test {
namespace {

struct Device {
  TierSetting setting;
  SystemPerformance tier;
  bool trueShadows;
};

// The tier is measured once a process, so a later game in the same one keeps what is set here.
Options On(const Device& device) {
  DeviceTier::systemPerformance = device.tier;
  Options options = VeteranIn(GameScenes::NoviceVillage);
  options.tier = device.setting;
  return options;
}

class Shadows : public PlayerTest, public testing::WithParamInterface<Device> {
 protected:
  Shadows() : PlayerTest(On(GetParam())) {}

  static bool ThrowsTrueShadow(Player& body) {
    return body.shadowTest && body.shadowTest->IsEnabled();
  }
  static bool ShowsPatch(Player& body) { return body.Shadow && body.Shadow->IsActive(); }
};

TEST_P(Shadows, OnlyTheBestDevicesDrawTrueShadowsOfHimAndHisHorse) {
  const bool trueShadows = GetParam().trueShadows;
  EXPECT_EQ(ThrowsTrueShadow(Cowboy()), trueShadows);
  EXPECT_EQ(ShowsPatch(Cowboy()), !trueShadows);

  // In the saddle the horse's shadow is the pair's.
  Mount();
  EXPECT_EQ(ThrowsTrueShadow(Horse()), trueShadows);
  EXPECT_FALSE(ThrowsTrueShadow(Cowboy()));
  EXPECT_FALSE(ShowsPatch(Cowboy()));
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, Shadows,
    testing::Values(Device{TierSetting::low_middle, SystemPerformance::low_middle, false},
                    Device{TierSetting::middle, SystemPerformance::middle, false},
                    Device{TierSetting::high, SystemPerformance::High, true}),
    [](const auto& info) { return std::string(EnumName(info.param.setting)); });

}  // namespace
}  // namespace dw::test
