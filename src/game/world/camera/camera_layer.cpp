/*
 * Once, when it starts, the component picks a row of seven distances by scene and device tier and
 * writes them into the camera beside it. It does not follow a later change of scene or tier, so
 * both must be settled before then.
 */
#include "game/world/camera/camera_layer.h"

#include "engine/render/camera.h"
#include "game/core/device_tier.h"
#include "game/core/scene_status.h"

namespace dw {
namespace {

// Each distance belongs to the layer at the same position: the 45 in the first row below goes to
// layer 15.
constexpr std::array kCulledLayers{11, 15, 20, 21, 22, 23, 24};
using Distances = std::array<float, kCulledLayers.size()>;

Distances DistancesFor(GameScenes scene, SystemPerformance tier) {
  using enum SystemPerformance;
  switch (scene) {
    case GameScenes::NoviceVillage:
      if (tier == middle) return {50, 45, 40, 15, 28, 60, 30};
      if (tier == low_middle) return {40, 40, 40, 15, 20, 50, 30};
      return {50, 50, 50, 15, 35, 70, 60};
    case GameScenes::Forest:
      return {50, 50, 50, 15, 20, 70, 50};
    case GameScenes::Cemetery:
      if (tier == middle) return {40, 40, 40, 15, 20, 40, 35};
      if (tier == low_middle) return {40, 40, 40, 15, 20, 40, 30};
      return {50, 50, 50, 15, 20, 40, 50};
    default:
      if (tier == low_middle) return {50, 50, 50, 15, 20, 50, 30};
      return {50, 50, 50, 15, 35, 70, 100};
  }
}

}  // namespace

void CameraLayer::OnStart() {
  const Distances metres = DistancesFor(SceneStatus::currentScene, DeviceTier::systemPerformance);
  auto& limits = GetNode().Require<Camera>().layerCullDistances;
  limits = {};
  for (size_t i = 0; i < metres.size(); ++i) limits[kCulledLayers[i]] = metres[i];
}

}  // namespace dw
