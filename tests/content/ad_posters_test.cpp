#include "adlib/ad_inventory.h"
#include "engine/render/image.h"
#include "platform/ads_sdk/desktop_ads_sdk.h"
#include "support/support.h"

namespace dw {
namespace {

// A shape without a poster of its own would be served the plain handbill.
TEST(AdPosters, EveryShapeTheLibraryAsksForHasAPosterOfThatShape) {
  for (const auto preset : EnumValues<ImmersiveAdAspectRatioPreset>()) {
    const ads::AspectRatio aspect = ImmersiveAdAspectRatios::GetSize(preset);
    const std::string file =
        fmt::format("{}{}x{}.png", ads::DesktopAdsSdk::kPosterFolder, aspect.width, aspect.height);
    const Asset asset = Asset::Find(file);
    ASSERT_TRUE(asset) << file;
    const IVec2 size = Image::Load(asset).Size();
    EXPECT_GE(std::max(size.x, size.y), 1000) << file;
    EXPECT_NEAR(float(size.x) / float(size.y), aspect.Value(), aspect.Value() * 0.01f) << file;
  }
}

}  // namespace
}  // namespace dw
