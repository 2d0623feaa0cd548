/*
 * Transforms the quads of elements into pixels, clips them, and gathers them into batches. For
 * each element, Begin() sets the transform, the view and the clip, and the element's own Paint()
 * then calls Use() and Quad(). What it draws with one brush collects in a stroke, which
 * FileStroke() adds to a batch when the brush changes or the element ends. The batches go to the
 * draw list in the order they were opened, so an overlap must never be reordered.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

constexpr float kSmallestArea = 1e-6f;  // of a square unit, in square pixels

// Edges that merely touch do not count, so neighbours side by side do not block each other's
// batches.
bool Overlap(const Rect& a, const Rect& b) {
  return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

}  // namespace

void Painter::Paint(std::span<const StackedElement> elements, DrawList& list) {
  for (const StackedElement& entry : elements) {
    UiElement& element = *entry.element;
    if (entry.placement.alpha <= 0 || !Begin(element.GetNode(), entry.placement)) continue;
    Guarded([&] { return element.Description(); }, [&] { element.Paint(*this); });
    // Filed for each element, so that the recorded area is that of one element and not a box
    // around several distant ones.
    FileStroke();
  }
  // Takes the batches out, which leaves the painter empty for another call.
  for (const Batch& batch : std::exchange(batches_, {})) {
    list.AddTriangles(batch.brush, batch.vertices, batch.indices);
  }
}

bool Painter::CoversTheScreen(const Node& node, const Placement& placement, const Rect& area) {
  // Begin() replaces the painter's present transform, view and cuts, so this must not be called
  // while an element paints.
  if (camera_ || !Begin(node, placement) || !IsUpright()) return false;
  const Vec2 a = ToPixels(area.low);
  const Vec2 b = ToPixels(area.high);
  const Rect drawn{glm::max(glm::min(a, b), view_.low), glm::min(glm::max(a, b), view_.high)};
  // A soft edge fades what lies near it, so a softly clipped area never counts as covering.
  const bool unsoftened = cuts_.empty() || placement.clipSoftness == Vec2(0);
  return unsoftened && drawn.Contains({0, 0}) && drawn.Contains(Screen::Size());
}

bool Painter::Begin(const Node& node, const Placement& placement) {
  // Only the address is kept: the placement has to outlive the painting of its element.
  placement_ = &placement;
  if (camera_) {
    const auto project = [&](Vec3 point) { return camera_->WorldToScreen(node.ToWorld(point)); };
    const Vec3 origin = project({});
    if (origin.z < camera_->nearClip) return false;
    origin_ = origin;
    // The pictures of the two unit vectors stand for the whole projection, so everything on the
    // node is drawn flat, without perspective across it.
    axes_ = {Vec2(project(kRight) - origin), Vec2(project(kUp) - origin)};
  } else {
    origin_ = Ui::ToPixels(Vec2(node.Position()) * placement.zoom + placement.shift);
    axes_ = glm::mat2(node.WorldMatrix()) * (placement.zoom * Ui::PixelsPerUnit());
  }

  cuts_.clear();
  view_ = {{0, 0}, camera_ ? camera_->PixelSize() : Screen::Size()};
  if (!camera_ && placement.clip != kEverywhere) {
    view_ = {Ui::ToPixels(placement.clip.low), Ui::ToPixels(placement.clip.high)};
    const Vec2 soft = placement.clipSoftness * Ui::PixelsPerUnit();
    // The normals point inwards, from the low and the high corner, so the four cuts together keep
    // the inside of the clip.
    cuts_ = {Cut::Through(view_.low, {1, 0}, soft.x), Cut::Through(view_.high, {-1, 0}, soft.x),
             Cut::Through(view_.low, {0, 1}, soft.y), Cut::Through(view_.high, {0, -1}, soft.y)};
  }
  clipCuts_ = cuts_.size();
  // The determinant is the area of a unit square in pixels. Near zero there is nothing to see, and
  // SetCuts() could not invert the axes.
  return std::abs(glm::determinant(axes_)) > kSmallestArea;
}

bool Painter::IsInView(const Rect& area) const {
  const Vec2 centre = ToPixels(area.Centre());
  const Vec2 half = glm::abs(area.Size()) / 2.f;
  // Half the box around the area once turned. A square reaching 10 pixels each way, turned by 45
  // degrees, reaches 14.1, so a turned area may pass though it lies just outside the view.
  const Vec2 reach = glm::abs(axes_[0]) * half.x + glm::abs(axes_[1]) * half.y;
  return Overlap({centre - reach, centre + reach}, view_);
}

void Painter::Use(const Brush& brush) {
  if (brush == stroke_.brush) return;
  // Must come before the brush changes, because the stroke is filed under the brush it holds.
  FileStroke();
  stroke_.brush = brush;
}

void Painter::SetCuts(std::initializer_list<Cut> cuts) {
  cuts_.resize(clipCuts_);
  for (const Cut& cut : cuts) {
    // Rewrites the line for pixels while distances stay in units, so the softness needs no
    // scaling. With 2 pixels to the unit and the origin at x = 10, normal (1, 0) and offset -5
    // become (0.5, 0) and -10: the point x = 5 lies at pixel 20, still at distance 0.
    const Vec2 normal = cut.normal * glm::inverse(axes_);
    cuts_.push_back({normal, cut.offset - glm::dot(normal, origin_), cut.softness});
  }
}

void Painter::Quad(const Rect& area, const Rect& uv, Colour bottom, Colour top) {
  QuadSayingLevel(area, uv, bottom, top, 0);
}

void Painter::Quad(const Rect& area, const Rect& uv, Colour colour, int plainHalvings) {
  QuadSayingLevel(area, uv, colour, colour, plainHalvings);
}

void Painter::QuadSayingLevel(const Rect& area, const Rect& uv, Colour bottom, Colour top,
                              int plainHalvings) {
  const Colour tint = placement_->tint * Colour(1, 1, 1, placement_->alpha);
  // Goes around from the bottom left by way of the top left. SayLevel() relies on corners 1 and 3
  // being the neighbours of corner 0.
  const Vertex corners[] = {
      {ToPixels(area.low), uv.low, bottom * tint},
      {ToPixels({area.low.x, area.high.y}), {uv.low.x, uv.high.y}, top * tint},
      {ToPixels(area.high), uv.high, top * tint},
      {ToPixels({area.high.x, area.low.y}), {uv.high.x, uv.low.y}, bottom * tint}};
  SayLevel(corners, plainHalvings);
  AddQuad(corners);
}

// Tells a mipmapped page the finest level that the driver will sample for this quad, from how many
// of its texels fall on a pixel along the screen's axes.
void Painter::SayLevel(const Vertex (&corners)[4], int plainHalvings) const {
  const TexturePtr& page = stroke_.brush.texture;
  if (!page || !page->GetSampling().mipmaps) return;
  const glm::mat2 pixels(corners[1].position - corners[0].position,
                         corners[3].position - corners[0].position);
  if (std::abs(glm::determinant(pixels)) < 1e-6f) return;
  const Vec2 texels(page->Size());
  const glm::mat2 uvs((corners[1].uv - corners[0].uv) * texels,
                      (corners[3].uv - corners[0].uv) * texels);
  // Its columns are the texels crossed by a step of one pixel along x and along y. A page of 256
  // texels drawn 64 pixels wide crosses 4, and the larger of the two columns decides.
  const glm::mat2 perPixel = uvs * glm::inverse(pixels);
  const float texelsPerPixel = std::max(glm::length(perPixel[0]), glm::length(perPixel[1]));
  if (page->NeedLevel(Texture::LevelFor(texelsPerPixel) + plainHalvings) && Graphics::Exists()) {
    Texture::Prepare(page);
  }
}

void Painter::Quad(const std::array<Vec2, 4>& corners, Colour colour) {
  const Colour tinted = colour * placement_->tint * Colour(1, 1, 1, placement_->alpha);
  const auto vertex = [&](int i) { return Vertex{ToPixels(corners[i]), {}, tinted}; };
  AddQuad({vertex(0), vertex(1), vertex(2), vertex(3)});
}

void Painter::AddQuad(const Vertex (&corners)[4]) {
  const auto touches = [&](const Cut& cut) {
    return std::ranges::any_of(
        corners, [&](const Vertex& v) { return cut.DistanceTo(v.position) < cut.softness; });
  };
  // The common case, with no polygon to copy: if all four corners lie at or beyond the softness of
  // each cut, so does all between them, and nothing is cut or faded.
  if (std::ranges::none_of(cuts_, touches)) return Add(corners);
  Polygon polygon{.count = std::size(corners)};
  std::ranges::copy(corners, polygon.corners.begin());
  AddCut(polygon, 0);
}

Painter::Polygon Painter::Polygon::KeptBy(const Cut& cut) const {
  Polygon kept;
  // One edge adds at most two corners, so the check on the count keeps the writes within the
  // array.
  for (size_t i = 0; i < count && kept.count + 2 <= corners.size(); ++i) {
    const Vertex& a = corners[i];
    const Vertex& b = corners[(i + 1) % count];
    const float fromA = cut.DistanceTo(a.position);
    const float fromB = cut.DistanceTo(b.position);
    if (fromA > 0) kept.corners[kept.count++] = a;
    if ((fromA > 0) == (fromB > 0)) continue;
    // The sides differ here, so the divisor is not zero. From 3 to -1 the crossing lies at 3 / 4
    // of the way.
    const float share = fromA / (fromA - fromB);
    kept.corners[kept.count++] = {Lerp(a.position, b.position, share), Lerp(a.uv, b.uv, share),
                                  Lerp(a.colour, b.colour, share)};
  }
  return kept;
}

void Painter::AddCut(Polygon polygon, size_t nextCut) {
  if (polygon.count < 3) return;
  if (nextCut == cuts_.size()) return Add(polygon.Corners());
  const Cut& cut = cuts_[nextCut];
  // Splits the polygon in two: this part lies beyond the softness and keeps its alpha, and the
  // fading strip follows below. Each then meets the remaining cuts, so fades multiply where two
  // soft edges cross.
  AddCut(polygon.KeptBy({cut.normal, cut.offset - cut.softness}), nextCut + 1);
  if (cut.softness <= 0) return;

  // The second cut is the first one turned around and moved inwards, which leaves distances from 0
  // to the softness. With a softness of 20, a corner at 5 keeps a quarter of its alpha.
  Polygon fading = polygon.KeptBy(cut).KeptBy({-cut.normal, cut.softness - cut.offset});
  for (Vertex& corner : fading.Corners()) {
    corner.colour.a *= cut.DistanceTo(corner.position) / cut.softness;
  }
  AddCut(fading, nextCut + 1);
}

void Painter::Add(std::span<const Vertex> polygon) {
  const auto first = static_cast<uint32_t>(stroke_.vertices.size());
  for (const Vertex& corner : polygon) {
    stroke_.vertices.push_back({corner.position, corner.uv, ToPixel(corner.colour)});
  }
  // A fan around the first corner, which works because the polygon is convex: a quad gives 0 1 2
  // and 0 2 3.
  for (uint32_t i = 2; i < polygon.size(); ++i) {
    for (const uint32_t corner : {0u, i - 1, i}) stroke_.indices.push_back(first + corner);
  }
}

void Painter::FileStroke() {
  if (stroke_.vertices.empty()) return;
  Rect area = kNowhere;
  for (const DrawVertex& v : stroke_.vertices) area = Union(area, {v.position, v.position});

  // Looks back from the newest batch to the first that has the same brush or lies under the
  // stroke. With the same brush it joins, even where they overlap, since its triangles come later
  // in that batch. Otherwise it opens a new batch, as joining an older one would put it beneath
  // what it should cover.
  const auto barrier = std::find_if(batches_.rbegin(), batches_.rend(), [&](const Batch& batch) {
    return batch.brush == stroke_.brush || std::ranges::any_of(batch.areas, [&](const Rect& other) {
             return Overlap(area, other);
           });
  });
  const bool joins = barrier != batches_.rend() && barrier->brush == stroke_.brush;
  Batch& batch = joins ? *barrier : batches_.emplace_back(Batch{stroke_.brush});

  const auto first = static_cast<uint32_t>(batch.vertices.size());
  for (const uint32_t index : stroke_.indices) batch.indices.push_back(first + index);
  batch.vertices.insert(batch.vertices.end(), stroke_.vertices.begin(), stroke_.vertices.end());
  batch.areas.push_back(area);
  // The brush stays, so that Use() with the same one can go on adding.
  stroke_.vertices.clear();
  stroke_.indices.clear();
}

}  // namespace dw
