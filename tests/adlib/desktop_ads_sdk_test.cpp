#include "platform/ads_sdk/desktop_ads_sdk.h"

#include "engine/scene/node.h"
#include "support/support.h"

namespace dw::ads {
namespace {

using test::StepFrames;
using test::StepSeconds;

TEST(DesktopAdsSdk, AnswersOnlyInLaterFramesAsScripted) {
  DesktopAdsSdk sdk;
  sdk.script.loadSeconds = 1;
  sdk.script.nextOutcomes = {LoadError{2, "Network error."}};
  std::vector<std::string> heard;
  std::shared_ptr<DisplayAd> ad;
  const auto load = [&](AspectRatio aspect) {
    auto loader = sdk.CreateLoader({.unitId = "unit", .aspects = {aspect}});
    loader->onLoaded = [&heard, &ad](std::shared_ptr<DisplayAd> loaded) {
      heard.push_back(fmt::format("loaded {}", loaded->AspectRatio()));
      ad = loaded;
    };
    loader->onFailed = [&heard](const LoadError& error) {
      heard.push_back(fmt::format("failed {}", error.code));
    };
    loader->Load();
    return loader;
  };
  const auto failing = load({16, 5});
  const auto loading = load({16, 5});
  const auto released = load({1, 1});
  released->Release();
  EXPECT_TRUE(heard.empty());
  StepSeconds(0.9);
  EXPECT_TRUE(heard.empty());
  StepSeconds(0.2);
  EXPECT_THAT(heard, testing::ElementsAre("failed 2", "loaded 3.2"));

  // Without a poster of its own, the ad is a painted handbill of its shape.
  ASSERT_EQ(sdk.LiveAds(), std::vector{ad});
  EXPECT_EQ(DesktopAdsSdk::PaintHandbill({16, 5}).Size(), IVec2(256, 80));
  EXPECT_EQ(DesktopAdsSdk::PaintHandbill({1, 2}).Size(), IVec2(128, 256));
  Node& park = Node::Create("Park");
  ad->SetParent(park);
  ASSERT_EQ(park.ChildCount(), 1);
  EXPECT_TRUE(park.Child(0).Name().starts_with(DisplayAd::kObjectPrefix));
  EXPECT_FALSE(park.Child(0).IsActive());
  ad->Show();
  EXPECT_TRUE(park.Child(0).IsActive());
  ad->Destroy();
  EXPECT_EQ(park.ChildCount(), 0);
  EXPECT_FALSE(test::ErrorOf([&] { ad->AspectRatio(); }).empty());
  StepFrames();
  EXPECT_TRUE(sdk.LiveAds().empty());
}

}  // namespace
}  // namespace dw::ads
