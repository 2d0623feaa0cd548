/*
 * Turns the renderers that a camera can see into an ordered series of draw calls. Paint collects
 * and sorts them, has the shadow maps drawn, and then paints the opaque things, the sky and
 * whatever comes after it. Calls and their sifted indices pile up in shared vectors until
 * MakeCalls issues and empties them, so the order in which calls are added and flushed is the
 * order on screen.
 */
#include "engine/render/gl/scene_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/base/clock.h"
#include "engine/render/frustum.h"
#include "engine/render/gl/meshes.h"
#include "engine/render/sky.h"

namespace dw::gl {
namespace {

// Distances for far meshes are meant for this field of view.
constexpr float kUsualFieldOfView = 50;
constexpr float kReachOfDetail = 28;  // where the shader has faded a detail texture out
constexpr float kNearBand = 30;
constexpr size_t kFewestForACall = 40;  // triangles
constexpr double kClockPeriod = 3600;   // seconds; a float would grow too coarse

// The w of toSun and of sunLight stay zero here, and the fields for the shadow maps are unset;
// Shadows::Prepare fills them in.
ViewBlock ViewOf(const Camera& camera, const Atmosphere& air) {
  Mat4 upsideDown(1);
  // Negating y in clip space turns the image over and with it the winding of each triangle, so the
  // choice of front face has to agree with this.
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
      // Only a camera with a target of its own keeps the alpha of its background; otherwise the
      // result is opaque.
      return Clear(camera.target ? camera.background : Colour(Vec3(camera.background), 1));
    case ClearMode::Depth:
      return Clear(std::nullopt);
    case ClearMode::Nothing:
      return;
  }
}

// A limit of zero or less means that there is none.
bool IsWithin(float distance, float limit) { return limit <= 0 || distance <= limit; }

}  // namespace

void ScenePainter::Paint(const Camera& camera, Target& target) {
  const Environment* place = camera.studioLight ? nullptr : Environment::Current();
  const Atmosphere studio = Atmosphere::Studio(camera.GetNode().Rotation());
  const Atmosphere& atmosphere = place ? *place : studio;
  ViewBlock view = ViewOf(camera, atmosphere);

  Collect(camera);
  // Comes before the target is bound, because drawing a shadow map binds another framebuffer and
  // changes the viewport.
  if (!items_.empty()) shadows_.Prepare(camera, atmosphere, place, view);
  target.Bind();
  ClearFor(camera, atmosphere);
  // Has to follow Prepare, which writes the last fields of this view and gives the device views of
  // its own while it draws the maps.
  device_.SetView(view);
  const Node& eye = camera.GetNode();
  sieveView_ = {view.viewProjection,
                camera.orthographic ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1),
                view.toSunSpace};

  // With the near things first and the sky last, most pixels are shaded once. Changing shader costs
  // too, so within each band of distance the opaque things are grouped by it.
  auto item = items_.begin();
  while (item != items_.end() && item->queue <= Queue::Backdrop) {
    const auto band = [](const Item& of) {
      // The items are sorted by these same keys, so a band is one unbroken run. Opaque things at
      // 12, 25 and 41 in the same queue and order make two bands, the first two and the last.
      return std::tuple(of.queue, of.order, of.rank < kNearBand);
    };
    for (const Item& first = *item; item != items_.end() && band(*item) == band(first); ++item) {
      AddCalls(*item, camera, atmosphere);
    }
    // Greatest first, so skinned draws lead. Being stable, the sort leaves calls with equal keys
    // nearest first, and since a call refers to its indices by offset, moving it does no harm.
    std::ranges::stable_sort(calls_, std::greater(), [](const Call& call) {
      return std::tuple(call.draw.skinned, std::string_view(call.draw.material->GetShader().name),
                        call.draw.features);
    });
    MakeCalls();
  }
  // By now the opaque things have filled the depth buffer, while the blended ones still to come
  // need the sky behind them.
  if (camera.clear == ClearMode::Sky && atmosphere.sky && !camera.orthographic) {
    PaintSky(place ? atmosphere : Atmosphere(), place ? place->Version() : 0);
  }
  // No regrouping by shader here: blended things have to stay in the order that Collect gave them.
  for (; item != items_.end(); ++item) AddCalls(*item, camera, atmosphere);
  MakeCalls();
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
    // The limits are measured to the nearest part of the box, so a large thing does not vanish
    // while its edge is close. The ranking below goes by the centre.
    const float distance = Distance(eye, box);
    if (!IsWithin(distance, renderer->drawDistance) ||
        !IsWithin(distance, camera.layerCullDistances[layer])) {
      continue;
    }
    const Material& material = *renderer->SharedMaterial();
    const Shader& shader = material.GetShader();
    const float toCentre = glm::distance(eye, box.Centre());
    // The sign turns the order round for blended things. Centres at 5 and 20 rank as 5, 20 when
    // opaque, nearest first, but as -20, -5 when blended, farthest first.
    items_.push_back({renderer, box, distance, shader.queue, material.Order(),
                      shader.blend == Blend::Opaque ? toCentre : -toCentre});
  }
  std::ranges::stable_sort(
      items_, {}, [](const Item& item) { return std::tuple(item.queue, item.order, item.rank); });
}

void ScenePainter::AddCalls(const Item& item, const Camera& camera, const Atmosphere& atmosphere) {
  Renderer& renderer = *item.renderer;
  const Node& eye = camera.GetNode();
  // A narrow view magnifies, so it asks for a finer mesh: at 25 degrees the zoom is 0.5 and a
  // thing at 60 is treated as if at 30. Wider than usual changes nothing, and an orthographic
  // camera asks as if from distance 0.
  const float zoom = camera.orthographic ? 0 : Clamp01(camera.fieldOfView / kUsualFieldOfView);
  const Mesh* mesh = renderer.MeshFor({eye.Position(), eye.Rotation(), item.distance * zoom});
  if (!mesh) return;

  const Material& material = *renderer.SharedMaterial();
  const Shader& shader = material.GetShader();
  MeshDraw draw{mesh, &material, renderer.Matrices(), renderer.IsSkinned(),
                shadows_.FeaturesFor(renderer, item.box)};
  if (item.distance < kReachOfDetail && material.GetTexture("_DetailTex"))
    draw.features |= kDetailed;
  if (!renderer.IsScenery() && shader.shadows != ShadowLookup::None) {
    draw.features |= kFigure;
    const LightProbe probe = atmosphere.Probe(item.box.Centre());
    if (renderer.useLightProbes) draw.probe = Vec4(probe.direction, probe.strength);
  }
  // Sifting changes the order of the triangles, which only the opaque can bear.
  if (device_.IsSoftware() && renderer.IsScenery() && shader.blend == Blend::Opaque &&
      !shader.twoSided) {
    // Two-sided shaders stay out of this because the sieve drops triangles that face away.
    AddSiftedCalls(draw);
  } else {
    calls_.push_back({draw});
  }
}

// Takes its own copy of the draw, whose features are cut down from one list to the next.
void ScenePainter::AddSiftedCalls(MeshDraw draw) {
  SieveView view = sieveView_;
  // Without the feature the list of moving shadows stays empty, and then so does nearFigures.
  if (draw.features & kMovingShadows) view.movingShadows = shadows_.MovingShadows();
  SieveOf(*draw.mesh).Sift(draw.mesh->Data(), draw.matrices[0], view, sifted_);

  // A handful of triangles is not worth a call of its own, and a fuller shader draws them as well.
  const size_t firstCall = calls_.size();
  // Has to be the same test as in MakeCalls, since firstIndex counts within whichever of the two
  // vectors it picks.
  const bool isShort = HasShortIndices(draw.mesh->Data());
  const auto add = [&](const std::vector<uint32_t>& indices) {
    if (indices.empty()) return;
    // The first list that has anything opens a call, however short. With 50, 10 and 60 triangles,
    // the 10 join the 50 under the fuller shader and the 60 open a call of their own. As features
    // are only ever removed between lists, the call joined never lacks one that is needed.
    if (calls_.size() == firstCall ||
        (indices.size() >= 3 * kFewestForACall && calls_.back().draw.features != draw.features)) {
      calls_.push_back({draw, isShort ? shortIndices_.size() : indices_.size()});
    }
    calls_.back().indexCount += indices.size();
    if (isShort) {
      shortIndices_.insert(shortIndices_.end(), indices.begin(), indices.end());
    } else {
      indices_.insert(indices_.end(), indices.begin(), indices.end());
    }
  };
  add(sifted_.nearFigures);
  draw.features &= ~kMovingShadows;
  // Once moving shadows are gone, a per-pixel lookup is of use only if there is a scenery map to
  // read.
  if (!(draw.features & kSceneryShadows)) draw.features &= ~kPixelShadows;
  add(sifted_.sunward);
  draw.features &= ~(kSceneryShadows | kPixelShadows);
  add(sifted_.averted);
}

void ScenePainter::MakeCalls() {
  for (const Call& call : calls_) {
    // A sifted call can't be mistaken for a whole mesh, because an empty list never opens one.
    if (call.indexCount == 0) {
      device_.Draw(call.draw);
    } else if (HasShortIndices(call.draw.mesh->Data())) {
      device_.Draw(call.draw, std::span(shortIndices_).subspan(call.firstIndex, call.indexCount));
    } else {
      device_.Draw(call.draw, std::span(indices_).subspan(call.firstIndex, call.indexCount));
    }
  }
  // All three go together, as the calls hold offsets into the other two.
  calls_.clear();
  indices_.clear();
  shortIndices_.clear();
}

void ScenePainter::PaintSky(const Atmosphere& atmosphere, uint32_t version) {
  // The dome is rebuilt only when the version changes. The optional starts out empty, which equals
  // no version, so the first sky is built even for version 0.
  if (skyVersion_ != version) sky_.SetData(SkyDome(atmosphere));
  skyVersion_ = version;
  // The draw only points at this matrix, so it has to outlive the call.
  const Mat4 identity(1);
  device_.Draw({&sky_, &skyMaterial_, {&identity, 1}});
}

}  // namespace dw::gl
