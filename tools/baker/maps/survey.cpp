/*
 * Reads a place's baked plan and exits into the shapes that its map is drawn from. Every point is
 * first brought into the sheet's drawing units, so the limits here hold on any sheet. The walkable
 * triangles become a field, and closing its gaps gives the land. Roads are then trimmed by the
 * land and footprints sorted by their size and their depth within it, so it must exist before
 * either.
 */
#include "baker/maps/survey.h"

#include <algorithm>

#include "engine/base/fields.h"

namespace dw::baker::maps {
namespace {

// In map units.
constexpr float kWidestTrunk = 1.7f, kNarrowestBuilding = 1.9f, kShortestCliff = 45;
constexpr float kRoadOverrun = 1.5f;
// Rocks line a place's edge, and are about as wide as they are long. Buildings stand further in.
constexpr float kBuildingInset = 1, kSmallBuildingInset = 5, kLargestEdgeRock = 6;

// Goes from the place's metres to the map plane and on to the drawing. The Forest's own origin
// lands at (98, 182).
Vec2 Drawn(const Site& site, Vec2 point) { return site.sheet->ToDrawing(site.ToMap(point)); }

Outline ReadOutline(const Site& site, const Json& json) {
  Outline outline;
  ReadJson(outline, json);
  for (Vec2& point : outline) point = Drawn(site, point);
  return outline;
}

// The tests run in order and the first match wins. What fits none is dropped, such as a piece of 3
// by 1.5.
void SortFootprint(Survey& survey, Outline oblong) {
  const Vec2 sides = SidesOf(oblong);
  const float length = std::max(sides.x, sides.y), width = std::min(sides.x, sides.y);
  // A piece of 4 by 3 could be either, so it must lie 5 units inside the land to be a building,
  // while one of 8 by 6 needs only 1.
  const bool isRockLike = length < kLargestEdgeRock && length < 2 * width;
  // Inside is negative. The land has narrow gaps filled, so a footprint's own hole in the walkable
  // area does not count as an edge.
  const bool standsAmid =
      survey.land.At(CentreOf(oblong)) < -(isRockLike ? kSmallBuildingInset : kBuildingInset);
  if (length > kShortestCliff) {
    survey.cliffs.push_back(std::move(oblong));
  } else if (length < kWidestTrunk) {
    survey.trees.push_back(std::move(oblong));
  } else if (survey.site->look->hasBuildings && standsAmid &&
             (width > kNarrowestBuilding || length > 3 * width)) {
    survey.buildings.push_back(std::move(oblong));
  } else if (length < 2 * width) {
    survey.rocks.push_back(std::move(oblong));
  }
}

std::map<std::string, Vec2> ReadExits(const Site& site, const Json& place) {
  std::map<std::string, Vec2> exits;
  for (const Json& group : place.At("children").AsArray()) {
    // Children without a name are passed over, as only the Exits group matters.
    if (const Json* name = group.Find("name"); !name || name->AsString() != "Exits") continue;
    for (const Json& exit : group.At("children").AsArray()) {
      Vec3 position;
      ReadJson(position, exit.At("position"));
      exits[exit.At("name").AsString()] = Drawn(site, Plan(position));
    }
  }
  return exits;
}

}  // namespace

// The site must have a look, since its reach decides which gaps are closed.
Survey SurveyPlace(const Site& site, const Files& baked) {
  const std::string folder = fmt::format("Places/{}", site.place);
  const Json plan = Json::Parse(baked.at(folder + "/plan.json"));
  const Field walkable(site.sheet->side, ReadOutline(site, plan.At("walkable")));
  Survey survey{.site = &site,
                .walkable = walkable,
                .land = walkable.Closed(site.look->reach),
                .water = Field(site.sheet->side, ReadOutline(site, plan.At("water"))),
                .exits = ReadExits(site, Json::Parse(baked.at(folder + ".json")))};
  for (const Json& road : plan.At("roads").AsArray()) {
    Outline points = ReadOutline(site, road.At("points"));
    // Cuts off what runs more than 1.5 units beyond the land.
    std::erase_if(points, [&](Vec2 point) { return survey.land.At(point) > kRoadOverrun; });
    // The points are already scaled by ReadOutline, but the width is still in metres: 4 becomes
    // 3.4 at the usual .85.
    survey.roads.push_back({float(road.At("width").AsNumber()) * site.scale, std::move(points)});
  }
  for (const Json& footprint : plan.At("footprints").AsArray()) {
    Outline oblong = ReadOutline(site, footprint.At("outline"));
    if (!oblong.empty()) SortFootprint(survey, std::move(oblong));
  }
  // What is as slim as a trunk and stands against a wall is a buttress.
  std::erase_if(survey.trees, [&](const Outline& tree) {
    // Needs every building, so it waits until all footprints are sorted. A tree goes if its centre
    // lies within 1.7 units of a building's upright box.
    return std::ranges::any_of(survey.buildings, [&](const Outline& building) {
      const Rect box = RectAround(building);
      return Rect{box.low - kWidestTrunk, box.high + kWidestTrunk}.Contains(CentreOf(tree));
    });
  });
  return survey;
}

}  // namespace dw::baker::maps
