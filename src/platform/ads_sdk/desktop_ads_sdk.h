// The desktop's stand-in for the ads network. It serves the game's own period posters, one for each
// aspect ratio, from the resources' folder AdPosters/ ("AdPosters/16x5.png"), and paints a plain
// handbill for a shape that has none. Nothing leaves the machine, and a click opens nothing. Every
// answer waits in a queue that a per-frame pump empties on real time, so a test can script when
// each one comes and how each load ends.
#pragma once

#include <deque>
#include <map>

#include "engine/base/ref.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "platform/ads_sdk/ads_sdk.h"

namespace dw::ads {

class DesktopAdsSdk final : public AdsSdk {
 public:
  static constexpr char kPosterFolder[] = "AdPosters/";

  // May be changed at any time; a load takes the values of the moment it starts.
  struct Script {
    double initSeconds = 0.2;
    bool initStatusMissing = false;  // start-up reports no status
    bool displayAdsSupported = true;
    bool supportQueryThrows = false;
    double displayInitSeconds = 0.1;
    double loadSeconds = 0.5;
    // Every load fails so, when set.
    std::optional<LoadError> failure;
    bool loadsWithoutAd = false;
    double impressionSeconds = 1;  // after the ad's object is first live
    std::optional<AdValue> earnings = AdValue{"USD", 1500, PrecisionKind::Estimated};
    // Ahead of all the rest, the outcome of each of the next loads, oldest first. A null entry
    // loads an ad.
    std::deque<std::optional<LoadError>> nextOutcomes;
    std::string graphicsDevice = "GLES3";  // also without a window
    // Where the posters are looked for, as "AdPosters/16x5.png"; a test may give its own.
    std::string posterFolder = kPosterFolder;
    bool offersInspectors = true;  // the viewability inspectors of viewability.h
  };

  DesktopAdsSdk();
  ~DesktopAdsSdk() override;

  Script script;

  void Initialize(std::function<void(const InitStatus*)> done) override;
  bool IsInitialized() const override { return initialized_; }
  void RunOnMainThread(std::function<void()> task) override;
  bool IsDisplayAdsSupported() override;
  void InitializeDisplayAds(std::function<void()> done) override;
  void SetMeasureCamera(Camera* camera) override;
  std::shared_ptr<AdLoader> CreateLoader(LoaderRequest request) override;
  const InspectorType* FindInspectorType(std::string_view fullName) const override;

  std::string GraphicsDeviceKind() const override { return script.graphicsDevice; }
  bool SupportsComputeShaders() const override { return false; }
  std::string Platform() const override { return "Linux"; }
  Camera* MeasureCamera() const;

  // What the library has asked for, oldest first.
  const std::vector<LoaderRequest>& Requests() const { return requests_; }
  // The ads that are alive now.
  std::vector<std::shared_ptr<DisplayAd>> LiveAds() const;
  // As a finger that let go of the ad would: the click is raised at the next pump. Fingers click
  // canvas ads through their touch areas, and 3D ads as the measuring camera sees them.
  void Click(const DisplayAd& ad);

  // What stands in for a poster that is missing: 256 pixels along its longer side.
  static Image PaintHandbill(AspectRatio aspect);

  // Raises what has fallen due. The pump calls it once a frame.
  void Pump();

 private:
  class Ad;
  class Loader;
  struct Queued {
    double due;
    uint64_t order;
    std::weak_ptr<Loader> loader;
    bool ofLoader;  // dropped once its loader is released; start-up answers are not
    std::function<void()> raise;
  };

  struct Press {
    int finger;
    std::weak_ptr<Ad> ad;
    bool enabledWhileHeld;
  };

  void Queue(double delay, std::weak_ptr<Loader> loader, std::function<void()> raise);
  void WatchFingers();
  std::shared_ptr<Ad> AdUnder(Vec2 pixels) const;
  void EnsurePump();

  std::shared_ptr<DesktopAdsSdk*> handle_;  // loaders hold it weakly
  std::vector<Queued> queue_;
  uint64_t queued_ = 0;
  Ref<Camera> measureCamera_;
  std::vector<LoaderRequest> requests_;
  std::vector<std::weak_ptr<Ad>> ads_;
  std::vector<Press> presses_;
  std::vector<InspectorType> inspectorTypes_;
  bool initialized_ = false;
  bool displayInitialized_ = false;
  struct PumpNode;
  std::unique_ptr<PumpNode> pump_;
};

}  // namespace dw::ads
