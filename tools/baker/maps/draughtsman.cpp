/*
 * Turns the surveys of a sheet's places into SVG text, and separately stains a finished picture.
 * Ground, water, roads, rocks and roofs go straight into the text in painting order, since SVG
 * paints later elements over earlier ones. Upright symbols gather in a list instead and are
 * written last, sorted by their feet. That list and the list of lanes also record which spots are
 * taken, so the steps that fill them must run before those that look for room. One seeded dice
 * serves every step, so an extra throw changes all that is drawn after it.
 */
#include "baker/maps/draughtsman.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace dw::baker::maps {
namespace {

constexpr float kTrailWidth = 4.5f;

// The open country of the world's drawing. A spot belongs to the last tract that holds it.
struct Tract {
  // In drawing units, with y down. The radii are the half-axes of an ellipse, and the first tract
  // reaches past the corners of the 548-unit sheet, so every spot has a tract.
  Vec2 centre, radii;
  const char* symbol;  // null keeps it bare
  // The symbol's scale, before FillCountry varies it by .75 to 1.2.
  float size;
  float room;  // that each symbol keeps around it
};
constexpr Tract kTracts[] = {
    {{274, 274}, {400, 400}, "dune", 1, 12},
    {{440, 330}, {120, 70}, "cactus", 1.5f, 13},
    {{330, 420}, {50, 60}, "mesa", 1, 15},
    {{300, 110}, {48, 40}, "mesa", 1, 15},
    {{60, 430}, {85, 110}, "peak", 1.1f, 15},
    {{130, 40}, {170, 68}, "peak", 1.25f, 15},
    {{80, 200}, {92, 92}, "pine", 1.7f, 3.4f},
    {{226, 475}, {78, 60}, "snag", 1.5f, 7},
    // The compass, the title, the railway, the mine's mouth and some names.
    {{468, 362}, {48, 48}, nullptr},
    {{432, 478}, {112, 52}, nullptr},
    {{430, 60}, {130, 20}, nullptr},
    {{118, 106}, {34, 24}, nullptr},
    {{424, 285}, {48, 32}, nullptr},
    {{378, 350}, {46, 18}, nullptr},
    {{72, 442}, {40, 20}, nullptr},
    {{240, 124}, {36, 22}, nullptr},
};

// A hand is never quite steady.
Vec2 Shaken(Vec2 point, float amount) {
  // The shift depends on the point and the amount alone, so strokes drawn over the same points
  // with the same shake still coincide.
  const Vec2 at = point * .3f;
  return point + Vec2(Noise({at, 1}), Noise({at, 7})) * amount;
}

// Two points give "M1.00 2.00L3.00 4.00". No points give an empty string, which Ink leaves out.
std::string Line(const Outline& points, float shake = 0) {
  std::string data;
  for (const Vec2& point : points) {
    const Vec2 shaken = Shaken(point, shake);
    data += fmt::format("{}{:.2f} {:.2f}", data.empty() ? 'M' : 'L', shaken.x, shaken.y);
  }
  return data;
}

// All loops share one path. Contours runs holes the opposite way to outer edges, so a fill leaves
// the holes open.
std::string Loops(const std::vector<Outline>& loops, float shake = 0) {
  std::string data;
  for (const Outline& loop : loops) data += Line(loop, shake) + 'Z';
  return data;
}

// Good for one Draw, which moves the text out and leaves the lists filled. It keeps a reference to
// the sheet and a view of the surveys, so both must outlive it.
class Draughtsman {
 public:
  Draughtsman(const Sheet& sheet, std::span<const Survey> surveys)
      : sheet_(sheet), surveys_(surveys) {}

  std::string Draw() {
    // Every surround goes down before any ground, or one place's cliffs could cover its neighbour.
    for (const Survey& survey : surveys_) DrawSurround(survey);
    for (const Survey& survey : surveys_) {
      // Streams are waded, but underground the way leads over the water.
      if (&sheet_ == &kTunnel) DrawWater(survey);
      DrawGround(survey);
      if (&sheet_ != &kTunnel) DrawWater(survey);
    }
    // Sheets are told apart by address, so a copy of kWorld would get neither roads nor country.
    // Roads come first because FillCountry keeps clear of lanes_.
    if (&sheet_ == &kWorld) {
      DrawRoads();
      FillCountry();
    }
    for (const Survey& survey : surveys_) DrawLandmarks(survey);
    // From the north, so that the nearer symbol hides the further.
    std::ranges::stable_sort(stamps_, {}, [](const Stamp& stamp) { return stamp.foot.y; });
    for (const Stamp& stamp : stamps_) {
      svg_ += fmt::format("<use href='#{}' transform='translate({:.1f} {:.1f}) scale({:.2f})'/>\n",
                          stamp.symbol, stamp.foot.x, stamp.foot.y, stamp.size);
    }
    return std::move(svg_);
  }

 private:
  struct Stamp {
    const char* symbol;
    Vec2 foot;
    float size;
    float room = 0;
  };

  void Ink(std::string_view style, const std::string& data, const std::string& attributes = {}) {
    if (!data.empty())
      svg_ += fmt::format("<path class='{}' {} d='{}'/>\n", style, attributes, data);
  }
  static std::string Fill(const char* colour) { return fmt::format("fill='{}'", colour); }

  // Distances are positive outside the water, so this asks for a spot more than 4 units from the
  // shore. A place without water passes everywhere.
  static bool IsCliff(const Survey& survey, Vec2 point) {
    return survey.water.At(point) > 4 &&
           std::ranges::any_of(survey.cliffs,
                               [&](const Outline& box) { return Encloses(box, point); });
  }

  // Cliffs rise in terraces, each with strokes that run down its face.
  void DrawSurround(const Survey& survey) {
    // Distances from the land, outermost first, so that nearer terraces are painted over further
    // ones.
    constexpr float kTerraces[] = {11, 5.5f, 0}, kFace = 4.2f;
    for (const float level : kTerraces) {
      std::string wash, brink, strokes;
      for (const Outline& loop : survey.land.Contours(level)) {
        Outline run;
        // Ends the current stretch of cliff. The brink follows the points as they are, then the
        // wash follows them moved 2.52 units outward. The exchange empties the run for the next
        // stretch, and an empty run adds nothing.
        const auto endRun = [&] {
          brink += Line(run);
          for (Vec2& point : run) point += survey.land.Outward(point) * kFace * .6f;
          wash += Line(std::exchange(run, {}));
        };
        // Contour points lie about a cell apart, so a third of them is enough for the strokes.
        for (size_t i = 0; i < loop.size(); i += 3) {
          const Vec2 foot = Shaken(loop[i], level * .14f);
          // Each terrace is tested about 3 units outside the land, whatever its level: 11 steps
          // back by 8, and 0 steps out by 3. The terraces therefore break off at about the same
          // places.
          if (!IsCliff(survey, foot - survey.land.Outward(foot) * (level - 3))) {
            endRun();
            continue;
          }
          run.push_back(foot);
          strokes += Line({foot, foot + survey.land.Outward(foot) * kFace * dice_(.35f, 1)});
        }
        endRun();
      }
      // The furthest terrace is about half faded, the middle one has .75 and the nearest is solid.
      const std::string fading = fmt::format("opacity='{:.2f}'", 1 - level * .045f);
      Ink("wash", wash, fmt::format("stroke='{}' {}", survey.site->look->rock, fading));
      Ink("hachure", strokes, fading);
      Ink("brink", brink, fading);
    }
  }

  void DrawGround(const Survey& survey) {
    const Look& look = *survey.site->look;
    // One shaken string serves the fill, the clutter and the edge, so they match exactly. The
    // walkable part is painted over the clutter, which leaves the clutter in the gaps that Closed
    // filled.
    const std::string edge = Loops(survey.land.Contours(.3f), .25f);
    Ink("area", edge, Fill(look.ground));
    Ink("clutter", edge);
    Ink("area", Loops(survey.walkable.Contours(.35f)), Fill(look.ground));
    Ink("edge", edge);
  }

  void DrawWater(const Survey& survey) {
    // A great sheet of water is a plain oblong in its place, where its far shore is never seen.
    constexpr float kShore = 8;
    // Water is a lake if some of it is still 5 units deep after shrinking by 8, so it must be
    // about 26 wide. Drawing the shrunk field at level 8 brings the shore back with rounded
    // corners, but without arms narrower than 16.
    const Field lake = survey.water.Grown(-kShore);
    const bool isLake = !lake.Contours(-5).empty();
    const Field& water = isLake ? lake : survey.water;
    const float level = isLake ? kShore : 0, shake = isLake ? 1.6f : .3f;
    Ink("water", Loops(water.Contours(level), shake));
    for (const float depth : {1.3f, 3.2f, 6.5f})
      Ink("ripple", Loops(water.Contours(level - depth), shake));
  }

  // The Canyon's way to the Forest is its exit "ToForest". The place must be among the surveys,
  // and a missing exit throws.
  Vec2 ExitOf(std::string_view place, std::string_view towards) const {
    const auto named = [&](const Survey& survey) { return survey.site->place == place; };
    return std::ranges::find_if(surveys_, named)->exits.at(fmt::format("To{}", towards));
  }

  void DrawRoads() {
    for (const Survey& survey : surveys_)
      lanes_.insert(lanes_.end(), survey.roads.begin(), survey.roads.end());
    for (const Trail& trail : kTrails) {
      // Exits are already in drawing units, but the points between are on the map plane: (276, 70)
      // becomes (332, 302).
      Outline knots{ExitOf(trail.from, trail.to)};
      for (const Vec2& point : trail.through) knots.push_back(sheet_.ToDrawing(point));
      knots.push_back(ExitOf(trail.to, trail.from));
      lanes_.push_back({kTrailWidth, Path(knots).Points(2)});
    }
    // All the verges go first, so that roads run into each other.
    for (const auto& [style, extra] : {std::pair{"verge", .6f}, {"road", 0}}) {
      // The extra width is shared by both sides, so a trail of 4.5 gets a verge of 5.1 that shows
      // .3 on each side.
      for (const Lane& lane : lanes_) {
        Ink(style, Line(lane.points, .3f), fmt::format("stroke-width='{}'", lane.width + extra));
      }
    }
    for (const Lane& lane : lanes_) Ink("ruts", Line(lane.points, .3f));
  }

  // Expects four corners in order round the oblong. Turning them by one when needed makes the
  // first side the long one, so the ridge joins the middles of the short ends.
  void DrawBuilding(Outline corners) {
    if (SidesOf(corners).x < SidesOf(corners).y) std::ranges::rotate(corners, corners.begin() + 1);
    const Vec2 ridgeFrom = (corners[3] + corners[0]) / 2.f,
               ridgeTo = (corners[1] + corners[2]) / 2.f;
    // The light comes from the upper left.
    const bool firstIsShaded = dot(corners[0] - ridgeFrom, Vec2(1, 1)) > 0;
    // With y down, (1, 1) points away from the light. For corners (0, 0), (10, 0), (10, 4), (0, 4)
    // the first half gives -2, so the lower half is shaded.
    const Outline shade{ridgeFrom, ridgeTo, corners[firstIsShaded ? 1 : 2],
                        corners[firstIsShaded ? 0 : 3]};
    Ink("shadow", Loops({corners}), "transform='translate(.7 .8)'");
    Ink("roof", Loops({corners}));
    if (SidesOf(corners).y > 1) Ink("roof-shade", Loops({shade}));
  }

  void DrawRock(const Outline& oblong, const char* colour) {
    constexpr int kCorners = 7;
    const Vec2 centre = CentreOf(oblong);
    const float radius = (SidesOf(oblong).x + SidesOf(oblong).y) / 4;
    Outline foot, top;
    for (int i = 0; i < kCorners; ++i) {
      // The jitter is under a third of a step each way, so the corners stay in order round the
      // rock. Foot and top share each spoke, which keeps their corners in line. A 6 by 4 oblong
      // has a radius of 2.5.
      const Vec2 spoke =
          Heading((i + dice_(-.3f, .3f)) * 360 / kCorners) * radius * dice_(.8f, 1.1f);
      foot.push_back(centre + spoke);
      top.push_back(centre + spoke * .6f - radius * .18f);
    }
    Ink("rock", Loops({foot}), Fill(colour));
    Ink("rock-top", Loops({top}));
  }

  void DrawLandmarks(const Survey& survey) {
    const Look& look = *survey.site->look;
    // Rocks and roofs are inked at once and so lie beneath every symbol.
    for (const Outline& rock : survey.rocks) {
      const Vec2 centre = CentreOf(rock);
      // A wide trunk is as large as a boulder, but only trunks stand this far out among graves.
      if (look.hasGraves) {
        stamps_.push_back({look.tree, centre, dice_(1.1f, 1.4f)});
      } else if (survey.land.At(centre) < 14 && !IsOnRoad(centre, 0)) {
        DrawRock(rock, look.rock);
      }
    }
    for (const Outline& building : survey.buildings) DrawBuilding(building);
    for (const Outline& tree : survey.trees) {
      const Vec2 foot = CentreOf(tree);
      // Rooms add up, so two of these trees stand at least 3 units apart.
      if (!IsOnRoad(foot, .5f) && !IsCrowded(foot, 1.5f))
        stamps_.push_back({look.tree, foot, dice_(.85f, 1.15f), 1.5f});
    }
    if (look.hasGraves) MarkGraves(survey);
  }

  // Each is a small hole in what can be walked on.
  void MarkGraves(const Survey& survey) {
    constexpr float kLargestGrave = 4.5f;
    for (const Outline& hole : survey.walkable.Contours(0)) {
      // The size's length is the diagonal: a hole of 3 by 3 measures 4.24 and counts, while the
      // outline of the whole grounds is far too large.
      const Rect box = RectAround(hole);
      if (length(box.Size()) < kLargestGrave && !IsCrowded(box.Centre(), 1))
        stamps_.push_back({"grave", box.Centre(), dice_(.9f, 1.1f), 1});
    }
  }

  // Measures to the points of a lane and not to the stretches between them, so it relies on points
  // set closely together.
  bool IsOnRoad(Vec2 point, float room) const {
    return std::ranges::any_of(lanes_, [&](const Lane& lane) {
      return std::ranges::any_of(
          lane.points, [&](Vec2 on) { return distance(on, point) < lane.width / 2 + room; });
    });
  }

  bool IsCrowded(Vec2 point, float room) const {
    return std::ranges::any_of(stamps_, [&](const Stamp& other) {
      return distance(other.foot, point) < room + other.room;
    });
  }

  bool IsOpenCountry(Vec2 point, float room) const {
    constexpr float kCliffDepth = 12;
    return !IsOnRoad(point, room) && std::ranges::all_of(surveys_, [&](const Survey& survey) {
      // The outermost terrace stands 11 units from the land, so a place with cliffs needs 12 more
      // than the symbol's own room.
      const float margin = room + (survey.cliffs.empty() ? 0 : kCliffDepth);
      return survey.land.At(point) > margin && survey.water.At(point) > room;
    });
  }

  void FillCountry() {
    constexpr int kTries = 16000;
    constexpr float kBorder = 24;
    // Throws spots at random and keeps those that fit, so the number of tries bounds the work and
    // crowded tracts simply fill up.
    for (int i = 0; i < kTries; ++i) {
      // Braces fix the order of the two throws, x before y. As arguments of a call they could come
      // in either order.
      const Vec2 spot{dice_(kBorder, sheet_.side - kBorder),
                      dice_(kBorder + 10, sheet_.side - kBorder)};
      const Tract* tract = kTracts;
      for (const Tract& other : kTracts) {
        if (length((spot - other.centre) / other.radii) < 1) tract = &other;
      }
      if (!tract->symbol || IsCrowded(spot, tract->room * .7f)) continue;
      if (!IsOpenCountry(spot, tract->room)) continue;
      // Both the test and the stamp use .7 of the room, so dunes with a room of 12 stand at least
      // 16.8 apart.
      stamps_.push_back({tract->symbol, spot, tract->size * dice_(.75f, 1.2f), tract->room * .7f});
    }
  }

  const Sheet& sheet_;
  std::span<const Survey> surveys_;
  std::string svg_;
  std::vector<Lane> lanes_;
  std::vector<Stamp> stamps_;
  Dice dice_{1869};
};

}  // namespace

std::string DrawPlaces(const Sheet& sheet, std::span<const Survey> surveys) {
  return Draughtsman(sheet, surveys).Draw();
}

void Age(Image& picture) {
  // Blue loses most and red least, so a stain browns the paper: .05 leaves .9725 of the red and
  // .9325 of the blue. A negative stain lightens in the same proportions.
  constexpr Rgb kStain{.55f, .85f, 1.35f};  // how much of each colour a stain takes
  for (int y = 0; y < picture.Size().y; ++y) {
    for (int x = 0; x < picture.Size().x; ++x) {
      // Sizes are in pixels, not map units. The size is also the third coordinate, so each octave
      // reads its own slice of the noise.
      const auto octave = [&](float size) { return Noise({x / size, y / size, size}); };
      const float stain =
          .03f * octave(230) + .022f * octave(71) + .014f * octave(19) + .012f * octave(3.1f);
      Pixel& pixel = picture.At(x, y);
      pixel = ToPixel({Rgb(ToColour(pixel)) * (1.f - kStain * stain), 1});
    }
  }
}

}  // namespace dw::baker::maps
