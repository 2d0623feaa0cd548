// The mobile ads network as the ad library sees it: start-up, display ads that are drawn inside the
// game (on the ad canvas or in the 3D scene), and their loaders. On the desktop it is
// DesktopAdsSdk.
//
// No callback is ever raised inside the call that asks for it: each is queued and raised on the
// main thread at a later frame, in the order it fell due.
//
//   auto loader = AdsSdk::Current()->CreateLoader({.unitId = "...", .kind = AdKind::Canvas});
//   loader->onLoaded = [](std::shared_ptr<DisplayAd> ad) { ... };
//   loader->Load();
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/named_enum.h"
#include "platform/ads_sdk/viewability.h"

namespace dw {

class Camera;
class Material;
class Node;

namespace ads {

NAMED_ENUM(AdapterState, NotReady, Ready);

struct AdapterStatus {
  std::string name;
  AdapterState state = AdapterState::NotReady;
  int latencyMs = 0;
};

// What start-up reports, one entry per mediation adapter.
struct InitStatus {
  std::vector<AdapterStatus> adapters;
};

// Where a display ad is drawn.
NAMED_ENUM(AdKind, Canvas, Scene3D);

struct AspectRatio {
  int width = 1;
  int height = 1;
  float Value() const { return height > 0 ? float(width) / float(height) : 1.f; }
};

// Codes 0 internal, 1 invalid request, 2 network, 3 no fill.
struct LoadError {
  int code = 0;
  std::string message;
};

NAMED_ENUM(PrecisionKind, Unknown, Estimated, PublisherProvided, Precise);

// What an impression earned.
struct AdValue {
  std::string currencyCode;
  int64_t micros = 0;
  PrecisionKind precision = PrecisionKind::Unknown;
};

// A loaded ad. Its object does not exist until SetParent, and it stays hidden until Show.
class DisplayAd {
 public:
  // The unscaled width of a canvas ad, in canvas units. Its height is this over the aspect ratio.
  static constexpr float kCanvasWidth = 300;
  // The prefix of the name of the ad's object.
  static constexpr char kObjectPrefix[] = "IMMERSIVEINGAMEDISPLAY";

  virtual ~DisplayAd() = default;

  virtual AdKind Kind() const = 0;
  // Width over height: one of the ratios that were requested. Throws an Error once destroyed.
  virtual float AspectRatio() const = 0;
  // Creates the ad's object as the last child of `parent`, or moves it there.
  virtual void SetParent(Node& parent) = 0;
  // Null before SetParent and after Destroy.
  virtual Node* Object() const = 0;
  virtual void Show() = 0;
  // Detaches and destroys the object at once. Later events of its loader are dropped.
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;

  // 3D ads only: a unit-wide quad that faces its local -z. False when the material does not suit.
  virtual bool SetMaterial(std::shared_ptr<Material> material) = 0;
  virtual void SetDepthOffset(float offset) = 0;
};

struct LoaderRequest {
  std::string unitId;
  AdKind kind = AdKind::Canvas;
  std::vector<AspectRatio> aspects;
  bool optimizeAspectRatio = false;
};

// One load attempt. Exactly one of onLoaded and onFailed follows Load; there is no time-out. The
// ad's impression (once, when first seen), its earnings and its clicks come later through the same
// loader. Unset handlers are skipped.
class AdLoader {
 public:
  virtual ~AdLoader() = default;

  virtual const LoaderRequest& Request() const = 0;
  virtual void Load() = 0;
  // Drops every event not yet raised.
  virtual void Release() = 0;

  std::function<void(std::shared_ptr<DisplayAd>)> onLoaded;  // the ad may be null
  std::function<void(const LoadError&)> onFailed;
  std::function<void()> onImpression;
  std::function<void(std::optional<AdValue>)> onPaid;
  std::function<void()> onClicked;
};

class AdsSdk {
 public:
  // The newest one; null when there is none.
  static AdsSdk* Current();

  AdsSdk(const AdsSdk&) = delete;
  AdsSdk& operator=(const AdsSdk&) = delete;
  virtual ~AdsSdk();

  // The status may be null when start-up failed.
  virtual void Initialize(std::function<void(const InitStatus*)> done) = 0;
  virtual bool IsInitialized() const = 0;
  // Runs the task on the main thread in the next frame. May be called from any thread.
  virtual void RunOnMainThread(std::function<void()> task) = 0;

  // The kind of graphics device the ads draw with; "Null" while there is none.
  virtual std::string GraphicsDeviceKind() const = 0;
  virtual bool SupportsComputeShaders() const = 0;
  virtual std::string Platform() const = 0;

  // In-game display ads. The query may throw.
  virtual bool IsDisplayAdsSupported() = 0;
  virtual void InitializeDisplayAds(std::function<void()> done) = 0;
  // The camera against which 3D ads are judged seen.
  virtual void SetMeasureCamera(Camera* camera) = 0;

  virtual std::shared_ptr<AdLoader> CreateLoader(LoaderRequest request) = 0;

  // One of the network's viewability inspectors by its full name (viewability.h); null when it
  // offers none of that name.
  virtual const InspectorType* FindInspectorType(std::string_view /*fullName*/) const {
    return nullptr;
  }

  // Tells this network from any other that lived in the process, also at the same address.
  uint64_t Serial() const { return serial_; }

 protected:
  // The newest one is the current one.
  AdsSdk();

 private:
  uint64_t serial_;
};

}  // namespace ads
}  // namespace dw
