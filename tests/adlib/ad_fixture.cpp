#include "ad_fixture.h"

#include "adlib/pellarkit_ads.h"
#include "engine/render/image.h"

namespace dw::test {

ImmersiveAdConfig AdConfig(std::string name, ImmersiveAdType type,
                           std::vector<ImmersiveAdAspectRatioPreset> aspects,
                           ImmersiveAspectLoadMode mode) {
  ImmersiveAdConfig config;
  config.adName = name;
  config.adType = type;
  config.adUnitId = "unit/" + name;
  if (!aspects.empty()) config.aspectRatios = std::move(aspects);
  config.aspectLoadMode = mode;
  return config;
}

const std::string kTestPosterFolder = "TestAdPosters/";

void AddPosters(const std::vector<std::string>& sizes) {
  std::map<std::string, std::string> files;
  const std::string png = Image({4, 4}, {200, 150, 90, 255}).ToPng();
  for (const std::string& size : sizes) {
    files[kTestPosterFolder + size + ".png"] = png;
  }
  AddResources(std::move(files));
}

AdLibrary::AdLibrary(std::vector<ImmersiveAdConfig> configs)
    : root([]() -> Node& {
        Node& node = Node::Create("AdsBootstrap");
        node.SetActive(false);
        return node;
      }()),
      manager(root.Add<ImmersiveInGameAdMgr>()),
      inventory(root.Add<ImmersiveAdInventory>()) {
  inventory.ads = std::move(configs);
  // Only the posters that a test adds, never the ones the game ships.
  sdk.script.posterFolder = kTestPosterFolder;
  NetworkAdsBackend::EnsureRegistered();
}

// Before the network goes, and the facade that was started on it with it, as at the end of a run.
AdLibrary::~AdLibrary() {
  Destroy(&root);
  PellarkitAds::Reset();
}

void AdLibrary::Start() {
  root.SetActive(true);
  PellarkitAds::OnCreate();
  EXPECT_TRUE(StepUntil([this] { return manager.IsInitialized(); }));
}

bool AdLibrary::WaitReady(const std::string& name, double seconds) {
  return StepUntil([&] { return inventory.IsReady(name); }, seconds);
}

}  // namespace dw::test
