/*
 * Describes the forest place and queues it for baking. Forest fills one Layout in a fixed order:
 * the air first, because the clouds and sunbeams read it, then the land, whose height later steps
 * ask for, then Settle, and last the woods, which grow around the rest. The named views are added
 * once the ground is there.
 */
#include "baker/places/forest/forest.h"

#include "baker/places/forest/site.h"
#include "baker/places/place.h"

namespace dw::baker {
namespace {

// A high golden sun, and shade that has come through leaves.
Atmosphere ForestAir() {
  return {.toSun = {-.6f, .7f, -.38f},
          .sunLight = {1.3f, 1.08f, .5f},
          .skyFill = {.3f, .44f, .5f},
          .bounce = {.36f, .42f, .25f},
          .fogColour = HexColour(0xa9c6bd),
          .haze = .34f,
          .hazeDensity = .011f,
          .fogLimit = .4f,
          .fogDensity = .0006f,
          .zenith = HexColour(0x3f7cc0),
          .skyColour = HexColour(0x8cc0dc),
          .horizon = HexColour(0xf0eec4),
          .sunGlow = HexColour(0xfff0b0)};
}

Layout Forest() {
  Layout layout;
  layout.atmosphere = ForestAir();
  layout.distances = {.chunk = 21, .detail = 22, .near = 20, .middle = 46};
  forest::ShapeLand(layout);
  forest::Settle(layout);
  forest::PlantWoods(layout);

  // The eye stands 2.4 m above the ground found at that point, so the terrain must already be set.
  const auto view = [&](std::string_view name, Vec2 from, Vec3 target) {
    markers::View(layout, name, layout.Resolve(from) + kY * 2.4f, target);
  };
  markers::Eagles(layout, {{-45, -45}, {45, 45}}, 34);
  view("road", {.5f, -57}, {-4, 4, -30});
  view("camp", {11, -19}, {30, 3, -5});
  view("waterfall", {-7, 21}, {-19, 6, 55});
  view("mine", {20.5f, 39}, {22, 5, 55});
  view("glade", {-20, -17}, {-40, 4, 4});
  // Bypasses the helper, since this eye is an absolute point high over the valley.
  markers::View(layout, "above", {20, 62, -72}, {0, 0, 8});
  return layout;
}

}  // namespace

void AddForestJob(Jobs& jobs) { jobs.push_back(PlaceJob(GameScenes::Forest, Forest)); }

}  // namespace dw::baker
