/*
 * Passes the component types of the renderer to RegisterComponents in one call; a new type has to
 * join this list to be registered with them.
 */
#include "engine/render/components.h"

#include "engine/render/accumulation_blur.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/figure_shadows.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/ribbons.h"
#include "engine/scene/template.h"

namespace dw {

void RegisterRenderComponents() {
  RegisterComponents<Camera, Environment, MeshRenderer, SkinnedRenderer, ProjectedShadow,
                     BlobShadow, AccumulationBlur, ParticleSystem, LineRenderer, TrailRenderer>();
}

}  // namespace dw
