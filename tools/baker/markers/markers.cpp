#include "baker/markers/markers.h"

#include "baker/kit/solids.h"

namespace dw::baker {
namespace {

// Enough to stand out in the mine, and little enough for the facets to show.
constexpr float kGlow = .55f;

// A lawman's star, raised to a point in the middle of either face, with a ball on each tip.
Shape Star(float radius, Rgb colour) {
  constexpr int kTips = 5;
  const auto corner = [&](int index) {
    const float angle = index * kPi / kTips;
    return Vec3(sin(angle), cos(angle), 0) * radius * (index % 2 ? .48f : 1);
  };
  Shape face, tips;
  for (int i = 0; i < 2 * kTips; ++i) {
    const Rgb facet = colour * (i % 2 ? 1 : .82f);
    face.Triangle({-kZ * radius * .28f, facet}, {corner(i), facet}, {corner(i + 1), facet});
    if (i % 2 == 0) tips += Ellipsoid(Vec3(radius * .11f), 6, colour).Smoothed().At(corner(i));
  }
  tips += face;
  return tips += face.Turned({0, 180, 0});
}

// A star over an arrowhead that points down at the origin.
std::string Pointer(Rgb colour) {
  Shape shape = Lathe({{0, 0}, {.2f, .26f}, {.08f, .24f}, {0, .24f}}, 4, colour);
  shape += Star(.3f, colour).At({0, .6f, 0});
  shape = shape.Edited([](Vertex& vertex) { vertex.light.w = kGlow; });
  return WriteGlb({.nodes = {{.name = "Pointer", .mesh = 0}},
                   .meshes = {{.name = "Pointer", .data = shape.Weld().ToMeshData()}}});
}

Files BakeMarkers(const JobInputs&) {
  return {{"Resources/Models/MainPointer.glb", Pointer(Hex(0xffc63a))},
          {"Resources/Models/SidePointer.glb", Pointer(Hex(0x5cc8ff))}};
}

}  // namespace

void AddMarkerJobs(Jobs& jobs) { jobs.push_back({.name = "markers", .run = BakeMarkers}); }

}  // namespace dw::baker
