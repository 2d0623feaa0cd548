/*
 * Assembles the canyon as one Layout: its air and viewing distances, then land, landmarks and
 * growth, then the markers. SowFloor has to follow ShapeLand, because it reads the roads laid
 * there to keep grass off them.
 */
#include "baker/places/canyon/canyon.h"

#include "baker/places/canyon/site.h"
#include "baker/places/place.h"

namespace dw::baker {
namespace {

// The sun stands higher than in the town, to reach the floor, and the red walls warm the shade.
Atmosphere CanyonAir() {
  Atmosphere air;
  air.toSun = normalize(Vec3(.5f, .73f, -.47f));
  air.sunLight = {1.08f, .88f, .48f};
  air.skyFill = {.34f, .4f, .66f};
  air.bounce = {.62f, .42f, .34f};
  air.fogColour = HexColour(0xcdb2b8);
  air.haze = .2f;
  air.hazeDensity = .009f;
  air.zenith = HexColour(0x2f68b4);
  // The box reaches 8 beyond the floor on each side.
  air.shadowBounds = {Raised(canyon::kFloor.low - 8.f, -4), Raised(canyon::kFloor.high + 8.f, 46)};
  return air;
}

Layout Canyon() {
  Layout layout;
  // Set before ShapeLand, which makes its clouds from this atmosphere.
  layout.atmosphere = CanyonAir();
  layout.distances = {.chunk = 22, .detail = 26, .near = 26, .middle = 75};
  layout.occlusionRange = 4;
  canyon::ShapeLand(layout);
  canyon::BuildLandmarks(layout);
  canyon::SowFloor(layout);

  markers::Eagles(layout, {{-50, -60}, {60, 20}}, 48);
  markers::View(layout, "arch", {90, 2.8f, 17}, {44, 9, 7});
  markers::View(layout, "crossroads", {12, 2.6f, -6}, {-14, 7, 28});
  markers::View(layout, "camp", {-27, 2.8f, 3}, {-48, 4, 18});
  markers::View(layout, "trestle", {-1, 2, -51}, {40, 9, -64});
  markers::View(layout, "above", {60, 88, -88}, {0, 0, -5});
  return layout;
}

}  // namespace

// Passes the function itself, not a finished layout.
void AddCanyonJob(Jobs& jobs) { jobs.push_back(PlaceJob(GameScenes::Canyon, Canyon)); }

}  // namespace dw::baker
