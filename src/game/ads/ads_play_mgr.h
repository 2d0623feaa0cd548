// Screen ad slots by configuration name: each AdsPosConfig says which overlay slot shows the ad
// and where it sits in the slot's host (a point of the host, the ad's own point on it, a shift as
// a share of the host's size, a scale). At start the slots beside the game's controls are fitted
// to the screen's shape.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/ui.h"

namespace dw {

class ImmersiveOverlayMgr;

NAMED_ENUM(AdsAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

struct AdsPosConfig {
  void Describe(Fields& fields);

  std::string configName;
  std::string adName;
  AdsAlign anchor = AdsAlign::Center;
  AdsAlign boundsAlign = AdsAlign::Center;
  Vec2 offset{0};
  float scale = 1;
};

class AdsPlayMgr final : public Component {
 public:
  void Describe(Fields& fields) override;

  static Vec2 ToVector(AdsAlign align);

  bool Show(const std::string& configName);
  void Close(const std::string& configName);
  AdsPosConfig* GetConfig(const std::string& configName);
  std::vector<std::string> GetDistinctAdNames() const;
  // Fits the slots to a screen of that width over height. Start does it once.
  void AdjustParams(float aspectRatio);

  Ref<ImmersiveOverlayMgr> immersiveOverlayMgr;
  std::vector<AdsPosConfig> configs;
  std::string showingConfigName;

 private:
  void OnStart() override;

  bool adjusted_ = false;
};

}  // namespace dw

namespace dw {

// The screen adaptors of the ad screens; each runs again whenever the screen changes size.

// Has the interface's adaptation values measured again.
class TopAdPanel final : public Component {
 public:
  void Describe(Fields& fields) override { fields("immersivePanel", immersivePanel); }

  Ref<Node> immersivePanel;  // kept for the template; nothing reads it

 private:
  void OnCreate() override;
  void OnDestroy() override { Ui::ScreenResized().Disconnect(*this); }
};

// Stretches its node across the screen's width, or, keeping its shape, over the whole screen.
class FullScreenAdaptor final : public Component {
 public:
  void Describe(Fields& fields) override { fields("keepAspectRatio", keepAspectRatio); }
  void Resize();

  bool keepAspectRatio = false;

 private:
  void OnStart() override;
  void OnDestroy() override { Ui::ScreenResized().Disconnect(*this); }
};

// Keeps its node square under a parent that is stretched more one way than the other.
class ReAdapterScreen final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Resize();

  bool isSnapWidth = false;
  bool isSnapHeight = true;
  Vec3 originScale{1};
  bool initedOriginScale = false;

 private:
  void OnStart() override;
  void OnDestroy() override { Ui::ScreenResized().Disconnect(*this); }
};

}  // namespace dw
