#include "baker/places/village/village.h"

#include "baker/places/place.h"
#include "baker/places/village/site.h"

namespace dw::baker {
namespace {

// The menu's camera has a fixed local pose that looks along -z, so its parent carries it to the
// head of the street.
void MarkMenuCamera(Layout& layout) {
  constexpr Vec3 kLocalPosition{296.9822f, 4.007292f, 359.97f}, kEye{.2f, 2.7f, .5f};
  layout.Mark("MenuCameraParent", kEye - kLocalPosition);
  markers::View(layout, "menu", kEye, kEye - kZ);
}

Layout Village() {
  Layout layout;
  layout.atmosphere.toSun = {.83f, .43f, .36f};
  layout.distances = {.chunk = 20, .detail = 22, .near = 20, .middle = 62};
  village::ShapeLand(layout);
  village::BuildTown(layout);
  village::BuildOutskirts(layout);
  village::SowDesert(layout);

  MarkMenuCamera(layout);
  markers::Eagles(layout, {{-50, -90}, {70, 60}}, 32);
  markers::View(layout, "gate", {1, 2.3f, 33}, {0, 3.6f, 0});
  markers::View(layout, "street", {-1.2f, 2, -9}, {1, 2.8f, -40});
  markers::View(layout, "stable", {8, 2.3f, -68}, {-24, 2.6f, -84});
  markers::View(layout, "ruin", {52.5f, 3.5f, -2.5f}, {58, 3.6f, -20});
  markers::View(layout, "above", {55, 48, 32}, {0, 0, -38});
  return layout;
}

}  // namespace

void AddVillageJob(Jobs& jobs) { jobs.push_back(PlaceJob(GameScenes::NoviceVillage, Village)); }

}  // namespace dw::baker
