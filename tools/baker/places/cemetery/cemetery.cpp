#include "baker/places/cemetery/cemetery.h"

#include "baker/places/cemetery/site.h"
#include "baker/places/place.h"

namespace dw::baker {
namespace {

// The fog is paler than the ground and thin within gun range, so that figures stand out against it.
Atmosphere Overcast() {
  return {.toSun = {-.8f, .52f, -.12f},
          .sunLight = {.42f, .52f, .54f},
          .skyFill = {.36f, .47f, .62f},
          .bounce = {.24f, .3f, .36f},
          .lampLight = {2.6f, 1.35f, .35f},
          .fogColour = HexColour(0x81979f),
          .haze = .88f,
          .hazeDensity = .0115f,
          .fogLimit = .1f,
          .fogDensity = .004f,
          .zenith = HexColour(0x2c3848),
          .skyColour = HexColour(0x566a7a),
          .horizon = HexColour(0x8ea4a8),
          .sunGlow = HexColour(0xb4ccc4, .55f),
          .sunCore = HexColour(0xdcebe0, 0)};
}

Layout Cemetery() {
  Layout layout;
  layout.atmosphere = Overcast();
  layout.distances = {.chunk = 20, .detail = 23, .near = 22, .middle = 60};
  cemetery::ShapeLand(layout);
  cemetery::BuildGrounds(layout);
  cemetery::BuryTheDead(layout);
  cemetery::Overgrow(layout);

  const auto view = [&](std::string_view name, Vec2 from, Vec3 target) {
    markers::View(layout, name, layout.Resolve(from) + kY * 2.4f, target);
  };
  view("gate", {-1, -45}, {1, 3.6f, -25});
  view("graves", {1.4f, -19.5f}, {-3, 4, 10});
  view("chapel", {6.5f, 6}, {4, 8.5f, 34});
  view("house", {19, -6}, {37, 3.5f, 5});
  view("tree", {-19, -11}, {-36, 4.5f, -9});
  markers::View(layout, "above", {14, 30, -50}, {0, 0, 0});
  return layout;
}

}  // namespace

void AddCemeteryJob(Jobs& jobs) { jobs.push_back(PlaceJob(GameScenes::Cemetery, Cemetery)); }

}  // namespace dw::baker
