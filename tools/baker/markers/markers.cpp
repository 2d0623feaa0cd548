#include "baker/markers/markers.h"

#include <filesystem>

#include "baker/markers/models.h"
#include "baker/pipeline/png.h"
#include "baker/sprites/svg.h"

namespace dw::baker {
namespace {

using namespace marker_models;

constexpr char kEmblemFolder[] = "content/markers";
// The games' stands show the pins that mark them on the maps.
constexpr char kPinFolder[] = "content/sprites/maps";
constexpr std::string_view kGamePins[] = {"pin-practice", "pin-duel", "pin-race", "pin-dart",
                                          "pin-cards"};
constexpr float kPinZoom = 9;  // a pin of 28 units is drawn as large as an emblem

// Enough to stand out in the mine, and little enough for the facets to show.
constexpr float kSignGlow = .55f;
constexpr float kThingGlow = .4f;

std::string ModelOf(MeshData mesh) {
  return WriteGlb(
      {.nodes = {{.name = "Mesh", .mesh = 0}}, .meshes = {{.name = "Mesh", .data = mesh}}});
}

std::string Glowing(const Shape& shape, float glow) {
  return ModelOf(shape.Edited([=](Vertex& vertex) { vertex.light.w = glow; }).Weld().ToMeshData());
}

std::string Translucent(const Shape& veil) {
  const IndexedShape welded = veil.Weld();
  MeshData mesh = welded.ToMeshData();
  for (size_t i = 0; i < mesh.colours.size(); ++i) {
    mesh.colours[i].a = ToFractions(Vec4(welded.vertices[i].uv.x)).a;
  }
  return ModelOf(std::move(mesh));
}

// The body with its hoard and, at its hinge, the lid: the lid is a renderer of its own, so that it
// can open, and the hoard keeps its own material when the chest takes on its metal.
std::string ChestModel() {
  constexpr Vec3 kHinge{0, .618f, -.476f};
  constexpr char kWood[] = "ChestWooden";
  const auto mesh = [](const Shape& shape) { return shape.Weld().ToMeshData(); };
  return WriteGlb(
      {.nodes = {{.name = "Body", .mesh = 0},
                 {.name = "Lid", .position = kHinge, .mesh = 1},
                 {.name = "Hoard", .parent = 0, .mesh = 2}},
       .meshes = {{.name = "Body", .material = kWood, .data = mesh(ChestBody())},
                  {.name = "Lid", .material = kWood, .data = mesh(ChestLid())},
                  {.name = "Hoard", .material = "ChestHoard", .data = mesh(ChestHoard())}}});
}

// A square of side 1 that faces -z, for a picture.
std::string Card() {
  return ModelOf({.positions = {{-.5f, -.5f, 0}, {-.5f, .5f, 0}, {.5f, .5f, 0}, {.5f, -.5f, 0}},
                  .uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}},
                  .indices = {0, 1, 2, 0, 2, 3}});
}

Files BakeMarkers(const JobInputs& inputs) {
  const Files models{{"MainPointer", Glowing(Pointer(Hex(0xffc63a)), kSignGlow)},
                     {"SidePointer", Glowing(Pointer(Hex(0x5cc8ff)), kSignGlow)},
                     {"DownArrow", Glowing(DownArrow(Hex(0x62d83c)), kSignGlow)},
                     {"LootSack", Glowing(LootSack(), kThingGlow)},
                     {"WhiskyBottle", Glowing(WhiskyBottle(), kThingGlow)},
                     {"Cup", ModelOf(Cup().Weld().ToMeshData())},
                     {"PistolShell", Glowing(PistolShell(), kSignGlow)},
                     {"ShotgunShell", Glowing(ShotgunShell(), kSignGlow)},
                     {"PistolRound", Glowing(PistolRound(), kThingGlow)},
                     {"RifleRound", Glowing(RifleRound(), kThingGlow)},
                     {"Halo", Translucent(Halo())},
                     {"Column", Translucent(Column())},
                     {"Curtain", Translucent(Curtain())},
                     {"Chevron", Translucent(Chevron())},
                     {"Card", Card()},
                     {"Chest", ChestModel()},
                     {"ChestRays", Translucent(Rays())},
                     {"ChestGlow", Translucent(Glow())}};
  Files files;
  for (const auto& [name, bytes] : models) files["Resources/Models/" + name + ".glb"] = bytes;
  for (const auto& [path, svg] : inputs.Sources(kEmblemFolder)) {
    const std::string name = std::filesystem::path(path).stem();
    files["Resources/Textures/" + name + ".png"] = EncodePng(RasteriseSvg(svg, 2));
  }
  const Files pins = inputs.Sources(kPinFolder);
  for (const std::string_view name : kGamePins) {
    const std::string& svg = pins.at(std::string(name) + ".svg");
    files["Resources/Textures/" + std::string(name) + ".png"] =
        EncodePng(RasteriseSvg(svg, kPinZoom));
  }
  return files;
}

}  // namespace

void AddMarkerJobs(Jobs& jobs) {
  jobs.push_back({.name = "markers", .run = BakeMarkers, .sources = {kEmblemFolder, kPinFolder}});
}

}  // namespace dw::baker
