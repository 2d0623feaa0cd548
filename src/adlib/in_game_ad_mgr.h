// Starts the network's in-game display ads once the facade is ready, keeps the objects of the ads
// now shown so that their clicks can be switched, and takes every ad down when ads are switched
// off.
#pragma once

#include <string>
#include <vector>

#include "adlib/listeners.h"
#include "engine/scene/component.h"

namespace dw {

class Camera;
class Node;

// Whatever shows ads that it took from the inventory: the scene's anchors and the screen overlays.
class ImmersiveAdHolder : public Component {
 public:
  // Drops every ad it shows. Overlays are asked after all the others.
  virtual void HideShownAds() = 0;
  virtual bool IsOverlay() const { return false; }
};

class ImmersiveInGameAdMgr final : public Component {
 public:
  static constexpr int kGraphicsWaitFrames = 120;

  static ImmersiveInGameAdMgr* Instance();
  bool IsInitialized() const { return initialized_; }

  // Runs at once when the registered manager is initialised, and otherwise once it is.
  static Listeners<>::Id AddOnImmersiveReady(std::function<void()> callback);
  static void RegisterAfterImmersiveReady(std::function<void()> action);

  void Describe(Fields& fields) override;
  void InitImmersive();

  void RegisterAd(Node* root);
  void UnregisterAd(Node* root);
  std::vector<Node*> AdRoots() const;
  void SetImmersiveClicksEnabled(bool enabled);
  void SetImmersiveClicksEnabled(Node* root, bool enabled);
  static void SetAdCollidersEnabled(Node* root, bool enabled);

  void SetMeasureCamera(Camera* camera);
  Camera* MeasureCamera() const;
  void HideAllShowingAds();

  bool autoInitOnAdsReady = true;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  Routine Initialise();
  void Completed();

  Ref<Camera> measureCamera_;
  std::vector<Ref<Node>> adRoots_;
  bool initialized_ = false;
  bool initStarted_ = false;
  bool registered_ = false;
  Listeners<bool>::Id enabledListener_ = 0;
};

}  // namespace dw
