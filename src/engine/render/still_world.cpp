/*
 * Boils down all that the screen's picture depends on to one number, or gives none when the
 * picture can't be trusted to hold. Cheap refusals come first; then cameras, surroundings,
 * renderers and overlays go into one fingerprint. Objects go in by address and, where they have
 * one, by version, so both an exchange and a change inside are noticed. Anything new that drawing
 * reads must be added here or in an `AddLook`, or a stale picture would go on showing.
 */
#include "engine/render/still_world.h"

#include <ranges>

#include "engine/base/clock.h"
#include "engine/render/accumulation_blur.h"
#include "engine/render/environment.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace dw {
namespace {

bool Blurs(const Camera* camera) {
  const auto* blur = camera->GetNode().Get<AccumulationBlur>();
  return blur && blur->IsRunning();
}

void AddCamera(Fingerprint& print, const Camera& camera) {
  print.Add(&camera).Add(camera.GetNode().WorldMatrix()).Add(camera.ProjectionMatrix());
  print.Add(camera.cullingMask.bits).Add(camera.layerCullDistances).Add(camera.clear);
  print.Add(camera.background).Add(camera.studioLight);
}

void AddAtmosphere(Fingerprint& print, const Atmosphere& air) {
  print.Add(air.toSun).Add(air.sunLight).Add(air.skyFill).Add(air.bounce).Add(air.lampLight);
  print.Add(std::span(air.lamps));
  print.Add(air.fog).Add(air.fogColour).Add(air.haze).Add(air.hazeDensity);
  print.Add(air.fogLimit).Add(air.fogDensity);
  print.Add(air.sky).Add(air.zenith).Add(air.skyColour).Add(air.horizon).Add(air.sunGlow);
  print.Add(air.sunCore).Add(air.shadowBounds);
}

// An unset texture is null, which the cast passes through as null, so it counts as still.
bool ShowsADrawnPicture(const Renderer& renderer) {
  return std::ranges::any_of(renderer.SharedMaterial()->Textures() | std::views::values,
                             [](const TexturePtr& texture) {
                               return dynamic_cast<const RenderTexture*>(texture.get()) != nullptr;
                             });
}

void AddList(Fingerprint& print, const DrawList& list) {
  print.Add(std::span(list.Vertices())).Add(std::span(list.Indices()));
  for (const DrawList::Batch& batch : list.Batches()) {
    const Brush& brush = batch.brush;
    print.Add(brush.texture.get()).Add(brush.texture ? brush.texture->Version() : 0);
    print.Add(brush.material.get()).Add(brush.material ? brush.material->Version() : 0);
    // Whether there is a clip goes in beside its value, so that no clip and a clip equal to
    // `Rect{}` stay apart; the mask likewise.
    print.Add(brush.clip.has_value()).Add(brush.clip.value_or(Rect{}));
    print.Add(brush.mask.has_value()).Add(brush.mask.value_or(CircleMask{}));
    print.Add(batch.firstIndex).Add(batch.indexCount);
  }
}

}  // namespace

std::optional<uint64_t> StillWorldLook(std::span<Camera* const> screenCameras,
                                       std::span<const DrawList> overlays, int samples) {
  if (Time::Scale() != 0 || std::ranges::any_of(screenCameras, Blurs)) return std::nullopt;
  Fingerprint print;
  print.Add(Screen::Size()).Add(samples);
  // The union of the cameras' masks: layers 0 and 1 with 1 and 3 make 0, 1 and 3. A renderer on
  // layer 2 is then passed over, so neither its movement nor a drawn picture on it keeps the world
  // live.
  LayerMask seen{0};
  for (const Camera* camera : screenCameras) {
    AddCamera(print, *camera);
    seen = seen | camera->cullingMask;
  }
  const Environment* place = Environment::Current();
  print.Add(place).Add(place ? place->Version() : 0);
  if (place) AddAtmosphere(print, *place);
  for (const Renderer* renderer : Renderer::All()) {
    if (!seen.Has(renderer->GetNode().Layer())) continue;
    if (ShowsADrawnPicture(*renderer)) return std::nullopt;
    renderer->AddLook(print);
  }
  for (const DrawList& overlay : overlays) AddList(print, overlay);
  return print.Value();
}

}  // namespace dw
