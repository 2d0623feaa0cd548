/*
 * Describes the Cell scene to the baker: its light, its drawing distances, its content and a set
 * of named views. Cell fills one Layout step by step, and AddCellJob wraps that function in a job
 * for the pipeline.
 */
#include "baker/places/cell/cell.h"

#include "baker/places/cell/site.h"
#include "baker/places/place.h"

namespace dw::baker {
namespace {

// Nearly noon: a white sun, short blue shadows, and glare off the salt.
Atmosphere NoonAir() {
  Atmosphere air;
  // Points from the ground to the sun, about 52 degrees up, so a wall 5 high throws a shadow of
  // some 3.9.
  air.toSun = normalize(Vec3(.46f, .8f, -.42f));
  air.sunLight = {1.f, .92f, .72f};
  air.skyFill = {.26f, .32f, .48f};
  air.bounce = {.46f, .39f, .31f};
  air.fogColour = HexColour(0xd8dde2);
  air.haze = .1f;
  air.fogDensity = .0008f;
  air.zenith = HexColour(0x3474c0);
  air.skyColour = HexColour(0x8dbce0);
  air.horizon = HexColour(0xf0ece0);
  air.sunGlow = HexColour(0xfffbec);
  air.sunCore = HexColour(0xffffff);
  return air;
}

Layout Cell() {
  Layout layout;
  layout.atmosphere = NoonAir();
  layout.distances = {.chunk = 18, .detail = 26, .near = 24, .middle = 80};
  // The order matters: BuildJail reads ground heights from the layout, and the weeds come after it
  // has reserved its clear areas.
  cell::ShapeLand(layout);
  cell::BuildJail(layout);
  cell::SowWeeds(layout);

  markers::Eagles(layout, {{-30, -25}, {30, 35}}, 26);
  markers::View(layout, "gate", {3, 2.5f, -43}, {0, 5, -14});
  markers::View(layout, "yard", {1, 2.3f, -5}, {-1, 3.6f, 27});
  markers::View(layout, "stable", {-10, 2.3f, -20}, {-22, 2, -31});
  markers::View(layout, "quarry", {-26, 2.3f, 2}, {-44, 5, 17});
  markers::View(layout, "salt", {26, 2.3f, -18}, {60, 2, 6});
  markers::View(layout, "above", {42, 42, -52}, {-2, 0, 2});
  return layout;
}

}  // namespace

void AddCellJob(Jobs& jobs) { jobs.push_back(PlaceJob(GameScenes::Cell, Cell)); }

}  // namespace dw::baker
