/*
 * Turns a list of world points into a flat band that faces the eye, and keeps the list for trails.
 * Lines give their own points; a trail gives its node's position and then its marks, newest first.
 * The box, the look and the mesh all start from `WorldPoints`, and since those are already in the
 * world, the base class's identity matrix serves for drawing. A trail's marks change in
 * `OnLateUpdate`, once the node has moved.
 */
#include "engine/render/ribbons.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/image.h"

namespace dw {

void Ribbon::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("startWidth", startWidth)("endWidth", endWidth);
  fields("startColour", startColour)("endColour", endColour);
}

Bounds Ribbon::WorldBounds() const {
  Bounds box;
  for (const Vec3& point : WorldPoints()) box.Include(point);
  if (box.IsEmpty() || box.low == box.high) return {};
  const float margin = std::max(startWidth, endWidth) / 2;
  return {box.low - margin, box.high + margin};
}

void Ribbon::AddLook(Fingerprint& print) const {
  Renderer::AddLook(print);
  print.Add(startWidth).Add(endWidth).Add(startColour).Add(endColour);
  const std::vector<Vec3> points = WorldPoints();
  print.Add(std::span(points));
}

// The one `mesh_` is built anew for each viewpoint, so the pointer shows this view only until the
// next call.
const Mesh* Ribbon::MeshFor(const Viewpoint& viewpoint) {
  std::vector<Vec3> points = WorldPoints();
  // Neighbours at the same place would give a stretch without direction. A trail often has them,
  // as its newest mark may lie right at the node.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  if (points.size() < 2) return nullptr;
  std::vector<float> covered{0};
  for (size_t i = 1; i < points.size(); ++i) {
    covered.push_back(covered.back() + glm::distance(points[i - 1], points[i]));
  }

  MeshData data;
  const auto last = static_cast<uint32_t>(points.size() - 1);
  for (uint32_t i = 0; i <= last; ++i) {
    // Blends by length and not by count: points 1 m and then 3 m apart have covered 0, 1 and 4,
    // giving fractions 0, 0.25 and 1.
    const float fraction = InverseLerp(0, covered.back(), covered[i]);
    // From the point before to the point after, so that the band bends evenly at a corner; the
    // clamps make the two ends use their single neighbour.
    const Vec3 along = points[std::min(i + 1, last)] - points[std::max(i, 1u) - 1];
    const Vec3 across = Normalised(glm::cross(along, viewpoint.eye - points[i]));
    for (const float side : {0.f, 1.f}) {
      data.positions.push_back(points[i] +
                               across * (0.5f - side) * Lerp(startWidth, endWidth, fraction));
      data.colours.push_back(ToPixel(Lerp(startColour, endColour, fraction)));
      data.uvs.emplace_back(fraction, side);
    }
    if (i == last) continue;
    for (const uint32_t corner : {0, 2, 1, 1, 2, 3}) data.indices.push_back(2 * i + corner);
  }
  mesh_.SetData(std::move(data));
  return &mesh_;
}

void LineRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("points", points)("worldSpace", worldSpace);
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
  if (worldSpace) return points;
  std::vector<Vec3> placed;
  for (const Vec3& point : points) placed.push_back(GetNode().ToWorld(point));
  return placed;
}

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  fields("time", time)("minVertexDistance", minVertexDistance);
}

void TrailRenderer::Clear() { marks_ = {{GetNode().Position(), Time::Now()}}; }

void TrailRenderer::OnEnable() {
  Ribbon::OnEnable();
  marks_.clear();  // whoever wakes it may place it only afterwards
}

void TrailRenderer::OnLateUpdate() {
  const Vec3 head = GetNode().Position();
  if (marks_.empty() || glm::distance(marks_.back().position, head) >= minVertexDistance) {
    marks_.push_back({head, Time::Now()});
  }
  // With 0.5 s shown at time 10, this is 9.5. Marks go only while the one after them is that old
  // too, which leaves one mark beyond the limit to slide from.
  const double oldest = Time::Now() - time;
  while (marks_.size() > 1 && marks_[1].time <= oldest) marks_.erase(marks_.begin());

  // The tail slides toward the next mark, so that it does not shorten in jerks.
  Mark& tail = marks_.front();
  if (tail.time >= oldest) return;
  const Mark next = marks_.size() > 1 ? marks_[1] : Mark{head, Time::Now()};
  // A tail of 9.4 and a next mark of 9.6 give 0.5, halfway. The divisor is above zero, since the
  // tail is older than `oldest` and the next mark is not. A lone mark simply moves to the head,
  // which is nearer than `minVertexDistance`.
  const auto fraction = static_cast<float>((oldest - tail.time) / (next.time - tail.time));
  tail = marks_.size() > 1 ? Mark{Lerp(tail.position, next.position, fraction), oldest} : next;
}

std::vector<Vec3> TrailRenderer::WorldPoints() const {
  std::vector<Vec3> points{GetNode().Position()};
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
  return points;
}

}  // namespace dw
