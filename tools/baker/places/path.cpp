/*
 * Samples a smooth curve through knots into a polyline, and answers questions about outlines and
 * that line on the plan. The constructor lays down the points, their running lengths and circles
 * around groups of segments, in that order, since each builds on the one before. Position and yaw
 * are then looked up by length, while the nearest-point search goes the other way, using the
 * circles to pass over distant segments.
 */
#include "baker/places/path.h"

#include <algorithm>

#include "engine/base/error.h"

namespace dw::baker {
namespace {

constexpr float kSegmentLength = 2.5f;
constexpr int kSegmentsPerRun = 8;

// Cubic Hermite curve: t = 0 gives `from` and t = 1 gives `to` exactly, as the tangent terms
// vanish at both.
Vec2 Hermite(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, float t) {
  return mix(from, to, smoothstep(0.f, 1.f, t)) + (leaving * (1 - t) - arriving * t) * t * (1 - t);
}

}  // namespace

Outline Oblong(Vec2 centre, Vec2 size, float yaw) {
  const Vec2 right = Heading(yaw + 90) * size.x / 2.f, ahead = Heading(yaw) * size.y / 2.f;
  return {centre - right - ahead, centre - right + ahead, centre + right + ahead,
          centre + right - ahead};
}

bool Encloses(const Outline& outline, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    // Counting one end of an edge but not the other makes a corner shared by two edges flip the
    // result once, and skips level edges, which would divide by zero.
    if ((a.y > point.y) != (b.y > point.y))
      inside ^= point.x < mix(a.x, b.x, (point.y - a.y) / (b.y - a.y));
  }
  return inside;
}

Rect RectAround(const Outline& outline) {
  // An empty outline leaves this inside out, with low above high.
  Rect rect{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec2& point : outline) rect = {min(rect.low, point), max(rect.high, point)};
  return rect;
}

Path::Path(const std::vector<Vec2>& knots) {
  if (knots.size() < 2) throw Error("a path needs two knots");
  const int last = knots.size() - 1;
  const bool loops = knots.front() == knots.back();
  // A loop's last knot repeats its first, so indices wrap modulo `last` to count it once. An open
  // path repeats its end knots instead.
  const auto knot = [&](int i) { return knots[loops ? Modulo(i, last) : Clamp(i, 0, last)]; };
  const auto tangent = [&](int i) { return Normalised(knot(i + 1) - knot(i - 1)); };
  for (int i = 0; i < last; ++i) {
    const float span = distance(knots[i], knots[i + 1]);
    const int steps = std::ceil(span / kSegmentLength);
    // Stops short of the span's end, which the next span adds as its start. A 6 m span takes 3
    // steps.
    for (int step = 0; step < steps; ++step) {
      points_.push_back(Hermite(knots[i], tangent(i) * span, knots[i + 1], tangent(i + 1) * span,
                                float(step) / steps));
    }
  }
  points_.push_back(knots.back());

  const int segments = points_.size() - 1;
  lengths_ = {0};
  for (int i = 0; i < segments; ++i)
    lengths_.push_back(lengths_.back() + distance(points_[i], points_[i + 1]));
  for (int first = 0; first < segments; first += kSegmentsPerRun) {
    const int end = std::min(first + kSegmentsPerRun, segments);
    Run run{points_[(first + end) / 2], 0, first, end};
    // `end` is exclusive for segments but is the last one's far point, so it is included: 20
    // segments make runs 0-8, 8-16 and 16-20.
    for (int i = first; i <= end; ++i)
      run.radius = std::max(run.radius, distance(run.centre, points_[i]));
    runs_.push_back(run);
  }
}

Vec2 Path::Centre(float along) const {
  // Leaving out the first and last lengths keeps i - 1 and i valid, even when `along` is off
  // either end.
  const size_t i =
      std::upper_bound(lengths_.begin() + 1, lengths_.end() - 1, along) - lengths_.begin();
  return Lerp(points_[i - 1], points_[i], InverseLerp(lengths_[i - 1], lengths_[i], along));
}

Vec2 Path::At(float along, float right) const {
  return Centre(along) + Heading(YawAt(along) + 90) * right;
}

float Path::YawAt(float along) const {
  along = Clamp(along, 0.f, Length());
  return YawOf(Centre(along + kSegmentLength / 2) - Centre(along - kSegmentLength / 2));
}

Outline Path::Points(float step, float right) const {
  // 10 m at a step of 4 gives 3 steps, so 4 points 3.33 m apart along the centre line.
  const int steps = std::ceil(Length() / step);
  Outline points;
  for (int i = 0; i <= steps; ++i) points.push_back(At(Length() * i / steps, right));
  return points;
}

Path::Foot Path::Nearest(Vec2 point) const {
  // Each run's centre is on the path, so the nearest of them bounds the answer.
  float best = kInfinity;
  for (const Run& run : runs_) best = std::min(best, SquaredLength(point - run.centre));
  const float bound = std::sqrt(best) + .01f;

  Foot foot{};
  best = kInfinity;
  for (const Run& run : runs_) {
    // A circle wholly beyond the bound cannot hold the nearest point.
    if (SquaredLength(point - run.centre) > (bound + run.radius) * (bound + run.radius)) continue;
    for (int i = run.first; i < run.end; ++i) {
      const Vec2 segment = points_[i + 1] - points_[i], offset = point - points_[i];
      const float t = Clamp01(dot(offset, segment) / SquaredLength(segment));
      const float squared = SquaredLength(offset - segment * t);
      if (squared >= best) continue;
      best = squared;
      foot.along = mix(lengths_[i], lengths_[i + 1], t);
      foot.onRight = segment.y * offset.x > segment.x * offset.y;
    }
  }
  foot.distance = std::sqrt(best);
  return foot;
}

}  // namespace dw::baker
