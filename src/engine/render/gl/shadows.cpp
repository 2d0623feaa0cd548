/*
 * Draws the depth maps that shadows are read from and decides which renderers read them. Prepare
 * comes first: it turns the sun's space to the light, redraws the scenery map if the place has
 * changed, draws the figures near the camera and completes the view block. FeaturesFor then
 * answers from the state that this leaves, so its answers hold only for the camera last prepared.
 * Both maps share one rotation, in which z grows away from the light.
 */
#include "engine/render/gl/shadows.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/figure_shadows.h"
#include "engine/render/frustum.h"

namespace dw::gl {
namespace {

// Texels that stay empty around a map, so that whatever lies beyond it reads as lit.
constexpr int kBorder = 2;
constexpr float kSlopeBias = 1.5f;
constexpr float kDepthBias = 3;

constexpr float kFinestSceneryTexel = 0.035f;  // metres
constexpr int kLargestSceneryMap = 4096;
constexpr int kSmallestSceneryMap = 64;
constexpr float kWidestScenery = 320;
constexpr float kRoomTowardSun = 40;

constexpr int kMovingMapSize = 1024;
constexpr float kMovingTexel = 0.03f;
// (1024 - 4) * 0.03 / 2 = 15.3 metres to each side of the middle.
constexpr float kMovingReach = (kMovingMapSize - 2 * kBorder) * kMovingTexel / 2;
constexpr float kMovingLead = 11;  // from the eye to the middle of the map
constexpr float kMovingDepth = 50;

// Lamps hang overhead, so without a sun shadows fall steeply.
Vec3 TowardLight(const Atmosphere& atmosphere) {
  const Vec3 toSun = Normalised(atmosphere.toSun);
  // A light level with the horizon becomes 0.3 across for 1 up, about 17 degrees from upright.
  return atmosphere.HasSun() ? toSun : Normalised(Flattened(toSun) * 0.3f + kUp);
}

bool Casts(const Renderer& renderer) {
  const Shader& shader = renderer.SharedMaterial()->GetShader();
  // Unlit scenery is backdrop, such as clouds.
  return renderer.castsShadow && shader.blend == Blend::Opaque &&
         (shader.shadows != ShadowLookup::None || !renderer.IsScenery());
}

// Something long and much thinner than a texel would cast a dotted line.
std::vector<uint32_t> WithoutWires(const MeshData& mesh, const Mat4& toWorld, float texel) {
  constexpr float kThinnest = 0.4f;  // texels
  constexpr float kShortest = 12;
  std::vector<uint32_t> kept;
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    // Edges are measured in the world, since the mesh may be scaled and the texel is a world size.
    const Vec3 a = TransformVector(toWorld, mesh.positions[corner[1]] - mesh.positions[corner[0]]);
    const Vec3 b = TransformVector(toWorld, mesh.positions[corner[2]] - mesh.positions[corner[0]]);
    const float length = std::max({glm::length(a), glm::length(b), glm::distance(a, b)});
    // The cross product's length is the longest side times the height above it, so this asks
    // whether the height is under 0.4 texels. With texels of 0.035, a triangle lower than 0.014 is
    // dropped if it is at least 0.42 long.
    const bool isThin = glm::length(glm::cross(a, b)) < kThinnest * texel * length;
    if (!isThin || length < kShortest * texel) kept.insert(kept.end(), corner, corner + 3);
  }
  return kept;
}

Bounds BoxAround(std::span<Renderer* const> scenery) {
  Bounds box;
  for (const Renderer* renderer : scenery) box.Include(renderer->WorldBounds());
  // Each axis is cut to 320 about the centre, so scenery 500 long is covered for 160 either way.
  const Vec3 half = glm::min(box.Size(), kWidestScenery) / 2.f;
  return {box.Centre() - half, box.Centre() + half};
}

}  // namespace

ShadowMap::ShadowMap(IVec2 size, TextureUnit unit) : size_(size) {
  // The texture stays bound to this unit, the one that Program::FindUniforms gives to the matching
  // sampler, so nothing binds it again for each draw.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, depths_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // With comparison on, linear filtering blends the outcomes for neighbouring texels, which
  // softens the edge. Without it, ES 3.0 counts a linearly filtered depth texture as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths_, 0);
}

void ShadowMap::Draw(Device& device, const Mat4& toSunSpace, const Bounds& box,
                     std::span<Renderer* const> casters, const Viewpoint& viewpoint) {
  const IVec2 inner = size_ - 2 * kBorder;
  const Vec3 scale = Vec3(Vec2(inner) / Vec2(size_), 1) / box.Size();
  // Takes a point of the sun's space to texture coordinates and depth. The middle of the box lands
  // on 0.5 and, in a map of 1024, its low edge on 2/1024, just inside the border.
  placement_ = {Vec4(scale, 0), Vec4(0.5f - box.Centre() * scale, 0)};

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(kBorder, kBorder, inner.x, inner.y);
  // Clearing ignores the viewport, so the border is emptied too, while the casters are clipped to
  // the area within it.
  Clear(std::nullopt);
  const Mat4 projection =
      glm::ortho(box.low.x, box.high.x, box.low.y, box.high.y, box.low.z, box.high.z);
  device.SetView({.viewProjection = projection * toSunSpace});
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the light, so that a lit surface does not shadow itself. It
  // is switched off again below because it would affect later draws as well.
  glPolygonOffset(kSlopeBias, kDepthBias);
  for (Renderer* caster : casters) {
    const Mesh* mesh = caster->MeshFor(viewpoint);
    if (!mesh) continue;
    const MeshDraw draw{mesh, &caster_, caster->Matrices(), caster->IsSkinned()};
    if (caster->IsScenery()) {
      device.Draw(draw, WithoutWires(mesh->Data(), draw.matrices[0], box.Size().x / inner.x));
    } else {
      device.Draw(draw);
    }
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Shadows::Prepare(const Camera& camera, const Atmosphere& atmosphere, const Environment* place,
                      ViewBlock& view) {
  // Only a rotation, so its transpose is its inverse, which DrawFigures relies on.
  toSunSpace_ = glm::mat4_cast(glm::conjugate(LookRotation(-TowardLight(atmosphere))));
  const bool sunny = atmosphere.HasSun();
  // A camera without a place leaves the scenery map alone, so a studio view does not force the
  // next scene view to draw it again.
  if (place && !sunny) scenery_.reset();
  if (place && sunny && place->Version() != sceneryVersion_) DrawScenery(*place);
  usesScenery_ = place && sunny && scenery_;
  DrawFigures(camera);

  view.toSunSpace = toSunSpace_;
  // A texel size of 0 stands for no scenery shadows.
  view.toSun.w = usesScenery_ ? sceneryTexel_ : 0;
  view.sunLight.w = sunny ? 0 : darkness_;
  if (scenery_) view.sceneryShadows = scenery_->Placement();
  if (moving_) view.movingShadows = moving_->Placement();
}

void Shadows::DrawScenery(const Environment& place) {
  // Noted before the early return, so that a place with no casters is not searched again for every
  // view.
  sceneryVersion_ = place.Version();
  std::vector<Renderer*> casters;
  for (Renderer* renderer : Renderer::All()) {
    if (renderer->IsScenery() && Casts(*renderer) && !renderer->WorldBounds().IsEmpty()) {
      casters.push_back(renderer);
    }
  }
  if (casters.empty()) return scenery_.reset();

  const Bounds covered = place.shadowBounds.IsEmpty() ? BoxAround(casters) : place.shadowBounds;
  Bounds box = covered.Transformed(toSunSpace_);
  // The extra room lets things that stand between the covered box and the sun cast into it.
  box.low -= Vec3(1, 1, kRoomTowardSun);
  box.high += Vec3(1);
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // A box 100 across gets 2857 texels. One of 320 would need 9142, is held to 4096, and has texels
  // of about 0.078 instead.
  const IVec2 size = glm::clamp(IVec2(Vec2(box.Size()) / kFinestSceneryTexel), kSmallestSceneryMap,
                                std::min(largest, kLargestSceneryMap));
  const Vec2 texel = Vec2(box.Size()) / Vec2(size);
  sceneryTexel_ = std::max(texel.x, texel.y);
  // Storage made with glTexStorage2D can't be resized, so another size takes a new map. The old
  // one is released first.
  if (scenery_ && scenery_->Size() != size) scenery_.reset();
  if (!scenery_) scenery_.emplace(size, kSceneryShadowUnit);
  scenery_->Draw(device_, toSunSpace_, box, casters, {});
}

void Shadows::DrawFigures(const Camera& camera) {
  figures_.clear();
  figureShadows_.clear();
  const Node& eye = camera.GetNode();
  // Moving by whole texels keeps the edges of still shadows from crawling.
  Vec3 centre = TransformPoint(toSunSpace_, eye.Position() + eye.Forward() * kMovingLead);
  centre = glm::round(centre / kMovingTexel) * kMovingTexel;
  const Vec3 half{kMovingReach, kMovingReach, kMovingDepth / 2};
  const Bounds box{centre - half, centre + half};
  // The boxes below are in the sun's space, so the frustum is taken there by undoing the rotation
  // before the camera's matrix.
  const Frustum seen(camera.ViewProjection() * glm::transpose(toSunSpace_));

  for (Renderer* renderer : Renderer::All()) {
    if (renderer->IsScenery() || !camera.cullingMask.Has(renderer->GetNode().Layer())) continue;
    const ProjectedShadow* source = ProjectedShadow::Of(*renderer);
    if (!source || !Casts(*renderer)) continue;
    const Bounds body = renderer->WorldBounds();
    if (body.IsEmpty()) continue;
    Bounds shadow = body.Transformed(toSunSpace_);
    // Only the middle of the body has to lie within the map's box.
    if (!box.Overlaps({shadow.Centre(), shadow.Centre()})) continue;
    // Stretches the box away from the light to take in the shadow as well. A figure out of view is
    // thus still drawn if its shadow may fall into view.
    shadow.high.z += source->castingDistance;
    if (!seen.Touches(shadow)) continue;
    figures_.push_back(renderer);
    figureShadows_.push_back(shadow);
    // One value serves the whole view, the one from the last figure accepted.
    darkness_ = Clamp01(source->darkness);
  }
  // The old map may remain, but with no figures FeaturesFor never sends a renderer to it.
  if (figures_.empty()) return;
  if (!moving_) moving_.emplace(IVec2(kMovingMapSize), kMovingShadowUnit);
  // The infinite distance asks each figure for the mesh it shows from farthest away.
  moving_->Draw(device_, toSunSpace_, box, figures_, {.distance = kInfinity});
}

// Call after Prepare. Without shadows to read the result is 0; a per-pixel shader that both maps
// concern gets all three shadow bits, and a per-vertex one the scenery bit at most.
Features Shadows::FeaturesFor(const Renderer& renderer, const Bounds& box) const {
  const ShadowLookup lookup = renderer.SharedMaterial()->GetShader().shadows;
  if (lookup == ShadowLookup::None) return 0;
  Features features = usesScenery_ ? Features{kSceneryShadows} : 0;
  if (lookup == ShadowLookup::PerVertex) return features;

  // A figure would be blotched by the shadow of its own coarser self.
  if (!figures_.empty() && !renderer.IsSkinned() && std::ranges::count(figures_, &renderer) == 0) {
    const Bounds receiver = box.Transformed(toSunSpace_);
    const auto fallsOnIt = [&](const Bounds& shadow) { return shadow.Overlaps(receiver); };
    if (std::ranges::any_of(figureShadows_, fallsOnIt)) features |= kMovingShadows;
  }
  return features ? features | kPixelShadows : 0;
}

}  // namespace dw::gl
