#include "engine/render/gl/scene_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/base/clock.h"
#include "engine/render/frustum.h"
#include "engine/render/sky.h"

namespace dw::gl {
namespace {

// Distances for far meshes are meant for this field of view.
constexpr float kUsualFieldOfView = 50;
constexpr double kClockPeriod = 3600;  // seconds; a float would grow too coarse

ViewBlock ViewOf(const Camera& camera, const Atmosphere& air) {
  Mat4 upsideDown(1);
  upsideDown[1][1] = -1;
  return {.viewProjection = upsideDown * camera.ViewProjection(),
          .eye = Vec4(camera.GetNode().Position(), std::fmod(Time::Now(), kClockPeriod)),
          .toSun = Vec4(Normalised(air.toSun), 0),
          .sunLight = Vec4(air.sunLight, 0),
          .skyFill = Vec4(air.skyFill, 0),
          .bounce = Vec4(air.bounce, 0),
          .lampLight = Vec4(air.lampLight, 0),
          .fogColour = air.fogColour,
          .fog = air.fog ? Vec4(air.haze, air.hazeDensity, air.fogLimit, air.fogDensity) : Vec4(0),
          .skyColour = air.sky ? air.skyColour : air.fogColour};
}

void ClearFor(const Camera& camera, const Atmosphere& atmosphere) {
  switch (camera.clear) {
    case ClearMode::Sky:
      return Clear(Colour(Vec3(atmosphere.fogColour), 1));
    case ClearMode::Colour:
      return Clear(camera.target ? camera.background : Colour(Vec3(camera.background), 1));
    case ClearMode::Depth:
      return Clear(std::nullopt);
    case ClearMode::Nothing:
      return;
  }
}

bool IsWithin(float distance, float limit) { return limit <= 0 || distance <= limit; }

}  // namespace

void ScenePainter::Paint(const Camera& camera, Target& target) {
  const Environment* place = camera.studioLight ? nullptr : Environment::Current();
  const Atmosphere studio = Atmosphere::Studio(camera.GetNode().Rotation());
  const Atmosphere& atmosphere = place ? *place : studio;
  ViewBlock view = ViewOf(camera, atmosphere);

  Collect(camera);
  if (!items_.empty()) shadows_.Prepare(camera, atmosphere, place, view);
  target.Bind();
  ClearFor(camera, atmosphere);
  device_.SetView(view);

  // With the near things first and the sky last, most pixels are shaded once.
  const auto blended = std::ranges::upper_bound(items_, Queue::Backdrop, {}, &Item::queue);
  for (const Item& item : std::span(items_.begin(), blended)) Paint(item, camera, atmosphere);
  if (camera.clear == ClearMode::Sky && atmosphere.sky && !camera.orthographic) {
    PaintSky(place ? atmosphere : Atmosphere(), place ? place->Version() : 0);
  }
  for (const Item& item : std::span(blended, items_.end())) Paint(item, camera, atmosphere);
}

void ScenePainter::Collect(const Camera& camera) {
  items_.clear();
  const Frustum frustum(camera.ViewProjection());
  const Vec3 eye = camera.GetNode().Position();
  for (Renderer* renderer : Renderer::All()) {
    const int layer = renderer->GetNode().Layer();
    if (!camera.cullingMask.Has(layer)) continue;
    const Bounds box = renderer->WorldBounds();
    if (!frustum.Touches(box)) continue;
    const float distance = Distance(eye, box);
    if (!IsWithin(distance, renderer->drawDistance) ||
        !IsWithin(distance, camera.layerCullDistances[layer])) {
      continue;
    }
    const Material& material = *renderer->SharedMaterial();
    const Shader& shader = material.GetShader();
    const float toCentre = glm::distance(eye, box.Centre());
    items_.push_back({renderer, box, distance, shader.queue, material.Order(),
                      shader.blend == Blend::Opaque ? toCentre : -toCentre});
  }
  std::ranges::stable_sort(
      items_, {}, [](const Item& item) { return std::tuple(item.queue, item.order, item.rank); });
}

void ScenePainter::Paint(const Item& item, const Camera& camera, const Atmosphere& atmosphere) {
  Renderer& renderer = *item.renderer;
  const Node& eye = camera.GetNode();
  const float zoom = camera.orthographic ? 0 : Clamp01(camera.fieldOfView / kUsualFieldOfView);
  const Mesh* mesh = renderer.MeshFor({eye.Position(), eye.Rotation(), item.distance * zoom});
  if (!mesh) return;

  const Material& material = *renderer.SharedMaterial();
  Features features = shadows_.FeaturesFor(renderer, item.box);
  LightProbe probe;
  if (!renderer.IsScenery() && material.GetShader().shadows != ShadowLookup::None) {
    features |= kFigure;
    if (renderer.useLightProbes) probe = atmosphere.Probe(item.box.Centre());
  }
  device_.DrawMesh(*mesh, renderer.Matrices(), renderer.IsSkinned(), material, features,
                   Vec4(probe.direction, probe.strength));
}

void ScenePainter::PaintSky(const Atmosphere& atmosphere, uint32_t version) {
  if (skyVersion_ != version) sky_.SetData(SkyDome(atmosphere));
  skyVersion_ = version;
  const Mat4 identity(1);
  device_.DrawMesh(sky_, {&identity, 1}, false, skyMaterial_, 0);
}

}  // namespace dw::gl
