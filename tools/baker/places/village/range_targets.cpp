// The pop-up targets of the shooting range, as models of their own, since they flip and slide: a
// post that stays, and a board in the shape of an outlaw, with a bull's-eye on his chest. The board
// stands on y = 0 at its hinge and faces +z. Its head and body fill the boxes that the range's
// template makes the hit zones, so the two must change together.
#include "baker/kit/palette.h"
#include "baker/kit/solids.h"
#include "baker/places/village/village.h"
#include "engine/io/model_data.h"

namespace dw::baker {
namespace {

using namespace palette;

constexpr float kBoard = .04f;  // thickness
constexpr float kHeadRadius = .15f, kHeadHeight = 1.45f;

std::string ModelOf(const Shape& shape) {
  return WriteGlb({.nodes = {{.name = "Mesh", .mesh = 0}},
                   .meshes = {{.name = "Mesh", .data = shape.Weld().ToMeshData()}}});
}

// Shoulders to hips, 0.6 wide and 0.9 tall from 0.35 up.
Shape Torso(Rgb paint) {
  const std::vector<Vec2> outline = {{-.24f, .35f}, {.24f, .35f},   {.27f, 1.05f}, {.3f, 1.16f},
                                     {.18f, 1.25f}, {-.18f, 1.25f}, {-.3f, 1.16f}, {-.27f, 1.05f}};
  return Extrude(outline, kBoard, paint);
}

Shape BullsEye(Vec3 centre, float radius) {
  Shape rings;
  for (int ring = 0; ring < 3; ++ring) {
    const float r = radius * (1 - ring / 3.f);
    rings += Lathe({{r, 0}, {r, .008f + ring * .004f}}, 16, ring % 2 ? kCream * 1.1f : kScarlet)
                 .Turned({90, 0, 0});
  }
  return rings.At(centre);
}

Shape Board(Rgb paint, Rgb hat) {
  Shape board = Torso(paint);
  board += Beam({0, 0, 0}, {0, .4f, 0}, .06f, kDarkWood);  // the hinge's arm
  board += Box({.5f, .05f, .06f}, kIron).At({0, .02f, 0});
  board += Lathe({{kHeadRadius, 0}, {kHeadRadius, kBoard}}, 16, kSkin * .95f)
               .Turned({90, 0, 0})
               .At({0, kHeadHeight, kBoard / 2});
  board += Box({.42f, .04f, kBoard * 1.2f}, hat).At({0, kHeadHeight + .1f, 0});
  board += Box({.22f, .12f, kBoard * 1.2f}, hat).At({0, kHeadHeight + .17f, 0});
  return board += BullsEye({0, .82f, kBoard / 2 + .004f}, .2f);
}

// A stake with a crossbar at the hinge.
Shape Stand() {
  Shape stand = Box({.7f, .08f, .14f}, kDarkWood * 1.2f).At({0, .04f, 0});
  stand += Beam({-.3f, 0, 0}, {-.3f, .12f, 0}, .08f, kTimber);
  return stand += Beam({.3f, 0, 0}, {.3f, .12f, 0}, .08f, kTimber);
}

Files BakeRangeTargets(const JobInputs&) {
  // The nearer, the plainer: the far row is worth the most and is painted to be seen.
  return {{"Resources/Models/RangeTarget_ahead.glb", ModelOf(Board(kTimber, kDarkLeather))},
          {"Resources/Models/RangeTarget_middle.glb", ModelOf(Board(kOchre, kInk))},
          {"Resources/Models/RangeTarget_back.glb", ModelOf(Board(kCream * 1.1f, kScarlet))},
          {"Resources/Models/RangeTargetStand.glb", ModelOf(Stand())}};
}

}  // namespace

void AddRangeTargetJob(Jobs& jobs) {
  jobs.push_back({.name = "places/NoviceVillage range targets", .run = BakeRangeTargets});
}

}  // namespace dw::baker
