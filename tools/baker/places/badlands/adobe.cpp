/*
 * Builds mud-brick walls, a flat-roofed house made of four of them, and ladders.
 * AdobeWall::Between hands a wall to Mason, which works along +X from the origin, and then turns
 * and moves the result into place. Mason cuts the length into upright bays, asks Top how high each
 * one stands, and lays bricks over the plaster where IsBare finds it worn. Noise and Hash are fed
 * from positions and one seed, so the same wall between the same points comes out the same each
 * time.
 */
#include "baker/places/badlands/adobe.h"

#include <algorithm>

namespace dw::baker::badlands {
namespace {

constexpr float kFooting = -.6f, kBay = 1.1f, kLift = 1.6f;
constexpr Vec2 kBrick{.52f, .23f};

// Builds the wall along +X from the origin.
class Mason {
 public:
  Mason(const AdobeWall& wall, float length, int seed)
      : wall_(wall), length_(length), seed_(seed) {}

  Piece Build() const {
    Piece piece;
    const std::vector<float> cuts = Cuts();
    for (size_t i = 1; i < cuts.size(); ++i) {
      const float left = cuts[i - 1], right = cuts[i];
      const float middle = (left + right) / 2;
      // A broken bay gets one level top on a brick course, so the break runs in steps; a sound one
      // slopes from cut to cut and meets its neighbour.
      const Vec2 top = IsBroken(middle) ? Vec2(Stepped(middle)) : Vec2(Top(left), Top(right));
      const auto opening = std::ranges::find_if(wall_.openings, [&](const Rect& hole) {
        return hole.low.x < middle && middle < hole.high.x;
      });
      if (opening == wall_.openings.end()) {
        AddBay(piece, left, right, kFooting, top);
        continue;
      }
      if (opening->low.y > 0) AddBay(piece, left, right, kFooting, Vec2(opening->low.y));
      AddBay(piece, left, right, opening->high.y, top);
    }
    for (const Rect& hole : wall_.openings) {
      piece.solid += Box({hole.Size().x + .6f, .22f, wall_.thickness + .12f}, kPole)
                         .At({hole.Centre().x, hole.high.y + .08f, 0});
    }
    for (const float side : {-1, 1}) piece.solid += BareBricks(side);
    return piece;
  }

 private:
  std::vector<float> Cuts() const {
    std::vector<float> edges = {0, length_}, cuts = {0};
    for (const Rect& hole : wall_.openings) edges.insert(edges.end(), {hole.low.x, hole.high.x});
    std::ranges::sort(edges);
    for (size_t i = 1; i < edges.size(); ++i) {
      // The sides of openings are cuts too, so no bay straddles one. With a wall of 4 and a hole
      // from 1.5 to 2.5, stretches of 1.5, 1 and 1.5 get 2, 1 and 2 bays; a stretch of no length
      // gets none.
      const int bays = std::ceil((edges[i] - edges[i - 1]) / kBay);
      for (int k = 1; k <= bays; ++k) {
        const float cut = mix(edges[i - 1], edges[i], float(k) / bays);
        if (IsBroken(cut)) cuts.push_back((cuts.back() + cut) / 2);
        cuts.push_back(cut);
      }
    }
    return cuts;
  }

  float Top(float x) const {
    float top = wall_.height - wall_.decay * .5f * std::max(0.f, Noise({x * .6f, seed_, 0}));
    for (const Breach& breach : wall_.breaches) {
      // This is 0 in the middle of the breach and 1 at its reach. Leaving the noise out, a wall of
      // height 3 with a breach of height 1.2 and reach 2 has .5 at one unit from the middle, and a
      // top of about 1.33.
      const float away = abs(x - breach.at) / breach.reach + .14f * Noise({x * 1.3f, seed_, 3});
      top = mix(std::min(top, breach.height), top, smoothstep(.4f, 1.f, away));
    }
    return top;
  }

  // There the wall has come apart along its courses.
  bool IsBroken(float x) const { return Top(x) < wall_.height - .35f; }
  float Stepped(float x) const {
    return std::round(Top(x) / kBrick.y + .7f * Hash(x * 9)) * kBrick.y;
  }

  Vertex Plastered(float x, float y, float side) const {
    const float damp = smoothstep(1.5f, -.2f, y), stain = Noise({x * .7f, y * .25f, seed_ + side});
    const float crumbled = IsBroken(x) * .6f * smoothstep(1.6f, 0.f, Top(x) - y);
    return {
        {x, y, side * wall_.thickness / 2},
        mix(wall_.plaster, wall_.brick, std::max(.45f * damp, crumbled)) * (.97f + .07f * stain)};
  }

  // An upright strip, whose ends are closed only where they can be seen.
  void AddBay(Piece& piece, float left, float right, float bottom, Vec2 top) const {
    const auto corner = [&](int end, float up, float side) {
      return Plastered(end ? right : left, mix(bottom, top[end], up), side);
    };
    // An end is seen at the wall's own ends, at the sides of openings and beside a break, where
    // the neighbour may stand lower.
    const auto isEdge = [&](float x) {
      return IsBroken(x - kBay) || IsBroken(x + kBay) || x < .01f || x > length_ - .01f ||
             std::ranges::any_of(wall_.openings, [&](Rect hole) {
               return std::min(abs(hole.low.x - x), abs(hole.high.x - x)) < .01f;
             });
    };
    const auto strip = [&](int lifts) {
      Shape s;
      for (int lift = 0; lift < lifts; ++lift) {
        const float low = float(lift) / lifts, high = (lift + 1.f) / lifts;
        s.Quad(corner(0, low, -1), corner(0, high, -1), corner(1, high, -1), corner(1, low, -1));
        s.Quad(corner(1, low, 1), corner(1, high, 1), corner(0, high, 1), corner(0, low, 1));
      }
      s.Quad(corner(0, 1, -1), corner(0, 1, 1), corner(1, 1, 1), corner(1, 1, -1));
      if (isEdge(left))
        s.Quad(corner(0, 0, 1), corner(0, 1, 1), corner(0, 1, -1), corner(0, 0, -1));
      if (isEdge(right))
        s.Quad(corner(1, 0, -1), corner(1, 1, -1), corner(1, 1, 1), corner(1, 0, 1));
      return s;
    };
    // Colour is set at corners only, so rows of facets are what let damp and crumbling fade over
    // the height: 3.6 from footing to top takes 3. Collision needs none of that and gets one.
    piece.solid += strip(std::ceil((wall_.height - bottom) / kLift));
    piece.collision += strip(1);
  }

  bool IsBare(Vec2 middle, float side) const {
    const Vec2 half = kBrick / 2.f;
    const float below = std::min(Top(middle.x - half.x), Top(middle.x + half.x)) - middle.y;
    const auto cuts = [&](Rect hole) {
      return Rect{hole.low - half, hole.high + half}.Contains(middle);
    };
    // A brick needs 1.4 courses of wall above its middle, and holes are grown by half a brick so
    // that none hangs over an opening.
    if (below < kBrick.y * 1.4f || std::ranges::any_of(wall_.openings, cuts)) return false;
    const bool nearBreak = IsBroken(middle.x) && below < 1.3f;
    const float wear = Noise({middle * Vec2(.42f, .75f), seed_ + side * 7}) +
                       .2f * Hash(middle.x * 9, middle.y * 9) +
                       .3f * smoothstep(1.f, 0.f, middle.y);
    // Decay lowers the bar: at 0 the score must pass .95, at .5 only .35.
    return wear + .8f * nearBreak > .95f - 1.2f * wall_.decay;
  }

  // The plaster shows between them as mortar.
  Shape BareBricks(float side) const {
    Shape bricks;
    for (int course = 0; course * kBrick.y < wall_.height; ++course) {
      // Odd courses start half a brick later than even ones, so the upright joints are staggered.
      for (float x = kBrick.x * (course % 2 ? 1 : .5f); x < length_ - kBrick.x / 2; x += kBrick.x) {
        const Vec2 middle(x, (course + .5f) * kBrick.y);
        if (!IsBare(middle, side)) continue;
        const Rgb tint = mix(wall_.brick, wall_.plaster, .2f + .2f * Hash(x * 7, course, seed_));
        bricks += Panel(kBrick - .04f, tint, tint * .92f)
                      .Placed({middle, side * (wall_.thickness / 2 + .02f)}, side > 0 ? 180 : 0);
      }
    }
    return bricks;
  }

  // Borrowed, so the wall has to outlive the Mason; Between uses one up within a single
  // expression.
  const AdobeWall& wall_;
  float length_;
  int seed_;
};

}  // namespace

Piece AdobeWall::Between(Vec2 from, Vec2 to) const {
  const int seed = 50 + 40 * Hash(from.x * 3 + to.x, from.y * 3 + to.y, height * 10);
  return Mason(*this, distance(from, to), seed)
      .Build()
      .Placed(Raised(from, 0), YawOf(to - from) - 90);
}

Piece AdobeHouse(Vec2 size, const AdobeWall& front) {
  constexpr float kParapet = .45f, kBeamGap = 1.1f;
  // The walls run along their centre lines, half a thickness in, so that the outer faces measure
  // size; the side walls stop at the inner faces of the front and back.
  const Vec2 half = size / 2.f, inner = half - front.thickness / 2;
  const float roof = front.height - kParapet, butt = half.y - front.thickness;
  AdobeWall blind = front;
  blind.openings.clear();
  blind.breaches.clear();
  Piece house = front.Between({-half.x, -inner.y}, {half.x, -inner.y});
  house += blind.Between({half.x, inner.y}, {-half.x, inner.y});
  for (const float x : {-inner.x, inner.x}) house += blind.Between({x, -butt}, {x, butt});
  house += Obstacle(Box({inner.x * 2, .2f, inner.y * 2}, front.plaster * .85f).At(kY * roof));
  const int beams = size.x / kBeamGap;
  for (int i = 0; i < beams; ++i) {
    const float x = ((i + .5f) / beams - .5f) * (size.x - .6f), out = half.y + .5f + .15f * Hash(i);
    house.solid += Beam({x, roof - .2f, -out}, {x, roof - .2f, out}, .16f, kPole);
  }
  return house;
}

Shape Ladder(Vec3 foot, Vec3 top) {
  constexpr float kRungGap = .42f;
  // The ladder has to lean: straight up, the cross product is zero and gives no sideways
  // direction.
  const Vec3 half = Normalised(cross(kY, top - foot)) * .28f;
  Shape ladder = Beam(foot - half, top - half, .08f, kPole);
  ladder += Beam(foot + half, top + half, .08f, kPole);
  const int rungs = distance(foot, top) / kRungGap;
  for (int i = 1; i < rungs; ++i) {
    const Vec3 middle = mix(foot, top, float(i) / rungs);
    ladder += Tube({middle - half * 1.3f, middle + half * 1.3f}, .035f, 3, kPole * 1.2f);
  }
  return ladder;
}

}  // namespace dw::baker::badlands
