#include "baker/places/place.h"

#include <cstdlib>

#include "baker/pipeline/png.h"
#include "baker/places/chunks.h"
#include "baker/places/walking.h"
#include "baker/scenery/lettering.h"
#include "engine/base/text.h"

namespace dw::baker {
namespace {

constexpr std::string_view kAdBoards = "AdBoards/";
// The game's camera rig, whose full distance from its look point the follow camera's views are
// marked at.
constexpr const char* kRigPrefab = "content/resources/Prefabs/GameCommonCtrl.json";

Json Rounded(Vec3 v) { return WriteField(glm::round(v * 1000.f) / 1000.f + 0.f); }

Json& ChildOf(Json& node, std::string_view name) {
  Json& children = node["children"];
  if (children.IsNull()) children = Json::Array();
  for (Json& child : children.AsArray()) {
    if (child.Find("name") && child.At("name").AsString() == name) return child;
  }
  return children.AsArray().emplace_back(Json::Object{{"name", name}});
}

void AddMarkers(Json& root, const std::vector<Marker>& markers) {
  std::map<std::string, const Marker*, std::less<>> byPath;
  for (const Marker& marker : markers) byPath[marker.path] = &marker;
  for (const Marker& marker : markers) {
    Json* node = &root;
    Marker parent;
    for (const std::string_view name : Split(marker.path, '/')) {
      node = &ChildOf(*node, name);
      const auto above = byPath.find(std::string_view(marker.path.data(), name.end()));
      if (above != byPath.end() && above->second != &marker) parent = *above->second;
    }
    const Quat back = inverse(FromEuler(parent.rotation));
    (*node)["position"] = Rounded(back * (marker.position - parent.position) / parent.scale);
    (*node)["rotation"] = Rounded(ToEuler(back * FromEuler(marker.rotation)));
    if (marker.scale != parent.scale) (*node)["scale"] = Rounded(marker.scale / parent.scale);
  }
}

Json WallOf(const SwitchableObject& object) {
  constexpr float kThickness = .3f, kHeight = 4;
  Json amendment = Json::Object{{"amend", object.name}};
  for (size_t i = 1; i < object.wall.size(); ++i) {
    const Vec3 from = object.wall[i - 1], to = object.wall[i];
    Json& span = ChildOf(amendment, fmt::format("Wall{}", i - 1));
    span["position"] = Rounded((from + to) / 2.f);
    span["rotation"] = Rounded(kY * YawOf(Plan(to - from)));
    span["components"]["NavObstacle"]["size"] =
        Rounded({kThickness, kHeight, distance(from, to) + kThickness});
  }
  return amendment;
}

// Crisp shadows are kept for where one can walk, unless the recipe says otherwise.
Atmosphere AtmosphereOf(const Layout& layout, const NavMesh& ground) {
  constexpr Vec3 kMargin{6, 2, 6}, kHeadroom{0, 20, 0};
  Atmosphere atmosphere = layout.atmosphere;
  if (!atmosphere.shadowBounds.IsEmpty()) return atmosphere;
  Bounds walked;
  for (const Vec3& corner : ground.Triangles()) walked.Include(corner);
  atmosphere.shadowBounds = {walked.low - kMargin, walked.high + kMargin + kHeadroom};
  return atmosphere;
}

// What stops shots and the camera and is no ground, what stops the camera alone, or what stops
// only its line of sight: each kept apart from the collision, which paths are made from and which
// feet meet, in a file of its own.
struct Stops {
  Shape shape;
  const char* node;
  const char* file;
  const char* layer;  // the default layer when null
};

void AddStops(Json& root, const std::string& folder, const std::vector<Stops>& stops) {
  for (const Stops& stop : stops) {
    if (stop.shape.corners.empty()) continue;
    Json& node = ChildOf(root, stop.node);
    if (stop.layer) node["layer"] = stop.layer;
    node["components"]["MeshCollider"]["mesh"] = fmt::format("{}/{}", folder, stop.file);
  }
}

Json TemplateOf(const std::string& folder, const Layout& layout, const NavMesh& ground,
                const std::vector<Marker>& markers, const std::vector<Stops>& stops) {
  Json root;
  root["include"] = folder + "/scenery";
  root["components"]["Environment"] = WriteField(AtmosphereOf(layout, ground));
  root["components"]["NavSurface"]["mesh"] = folder + "/ground.nav";
  ChildOf(root, "Collision")["components"]["MeshCollider"]["mesh"] = folder + "/collision.glb";
  AddStops(root, folder, stops);
  for (const SwitchableObject& object : layout.objects) {
    if (!object.wall.empty()) root["children"].Append(WallOf(object));
  }
  AddMarkers(root, markers);
  return root;
}

// The walls that scene ads may cover belong to the ad placer, in a template of their own that the
// game adds to the scene as it sets it up. Two boards seen together show ads of two names, since
// only one ad of a name is ready at a time.
Json AdBoardsOf(const std::string& name, const std::vector<Marker>& boards) {
  constexpr const char* kAdNames[] = {"scene_board", "scene_board_b"};
  Json root = Json::Object{{"name", "Google3D_" + name}};
  root["components"]["AdsSetCamera"] = Json::Object{};
  for (size_t i = 0; i < boards.size(); ++i) {
    Json& board = ChildOf(root, fmt::format("Board{}", i));
    board["position"] = Rounded(boards[i].position);
    board["rotation"] = Rounded(boards[i].rotation);
    board["scale"] = Rounded(boards[i].scale);
    Json& components = board["components"];
    components["ImmersiveAdAnchor"]["adName"] = kAdNames[i % std::size(kAdNames)];
    components["ImmersiveWorldClickGuard"]["pointerUiHit"] = ".";
    components["WidgetImmersivePointerUiHit"] = Json::Object{};
  }
  return root;
}

Json GroundMaterial(const std::string& folder) {
  Json material = Json::Object{{"shader", "Ground"}};
  material["_MainTex"] = Json::Object{{"path", folder + "/soil"}, {"mipmaps", true}};
  material["_DetailTex"] = Json::Object{{"path", "Textures/grit"}, {"repeats", true}};
  return material;
}

Json PlanOf(const Layout& layout, const NavMesh& ground) {
  constexpr float kLandmarkHeight = 2.4f, kRoadStep = 4;
  const auto points = [](Outline outline) {
    for (Vec2& point : outline) point = glm::round(point * 10.f) / 10.f;
    return WriteField(outline);
  };
  Json::Array roads, footprints;
  Outline water, walkable;
  for (const Road& road : layout.Roads()) {
    roads.push_back(
        Json::Object{{"width", road.width}, {"points", points(road.path.Points(kRoadStep))}});
  }
  for (const PlacedPiece& placed : layout.Pieces()) {
    for (const Vertex& v : placed.piece.water.corners) water.push_back(Plan(v.position));
    const float height = BoundsOf(placed.piece.collision).Size().y;
    if (height < kLandmarkHeight) continue;
    footprints.push_back(Json::Object{{"height", height}, {"outline", points(placed.footprint)}});
  }
  for (const Vec3& corner : ground.Triangles()) walkable.push_back(Plan(corner));
  return Json::Object{{"roads", roads},
                      {"footprints", footprints},
                      {"water", points(water)},
                      {"walkable", points(walkable)}};
}

std::string CollisionFile(const Shape& collision) {
  MeshData mesh = collision.Weld().ToMeshData();
  return WriteGlb({.nodes = {{.name = "Collision", .mesh = 0}},
                   .meshes = {{.name = "Collision",
                               .data = {.positions = mesh.positions, .indices = mesh.indices}}}});
}

// Leaves, boughs and falling water go on a layer that only the camera looks at, and bars and rails
// on one that it looks at in its own way; timber and stone that riders pass under or walkers
// through stop shots too. The camera never strays farther from walkable ground than a rider's eyes
// and its orbit reach, and a shot that passes farther from it than that has nobody to hit, so what
// lies beyond, deep in the woods or high in a cave's roof, is left out.
Shape StopsOf(const Layout& layout, const NavMesh& ground, Shape Piece::*kind) {
  constexpr float kCameraReach = 8;
  Shape stops;
  for (const PlacedPiece& placed : layout.Pieces()) {
    const Shape& stop = placed.piece.*kind;
    if (stop.corners.empty()) continue;
    const Bounds bounds = BoundsOf(stop);
    if (ground.Nearest(bounds.Centre(), kCameraReach + glm::length(bounds.Size()) / 2)) {
      stops += stop;
    }
  }
  return stops.Edited([](Vertex& v) { v = {v.position}; });
}

// What it finds lies inside `json`, which must outlive it.
const Json* FindField(const Json& json, std::string_view component, std::string_view field);
const Json* FindField(Json&& json, std::string_view component, std::string_view field) = delete;

const Json* FindField(const Json& json, std::string_view component, std::string_view field) {
  if (json.IsArray()) {
    for (const Json& element : json.AsArray()) {
      if (const Json* found = FindField(element, component, field)) return found;
    }
  }
  if (!json.IsObject()) return nullptr;
  if (const Json* found = json.Find(component); found && found->Find(field))
    return found->Find(field);
  for (const auto& [key, value] : json.AsObject()) {
    if (const Json* found = FindField(value, component, field)) return found;
  }
  return nullptr;
}

float RigDistance(const JobInputs& inputs) {
  const Files prefab = inputs.Sources(kRigPrefab);
  if (prefab.empty()) throw Error("{} is missing", kRigPrefab);
  const Json rig = Json::Parse(prefab.begin()->second);
  const Json* distance = FindField(rig, "CameraCtrl", "NorMaxDis");
  if (!distance || !distance->IsNumber()) throw Error("{} sets no NorMaxDis", kRigPrefab);
  return distance->AsNumber();
}

// The rig keeps only the direction of a view that it cuts to, and stands at its full distance.
void BackOffFollowedViews(std::vector<Marker>& markers, float rigDistance) {
  for (Marker& marker : markers) {
    if (marker.followed) marker.position -= FromEuler(marker.rotation) * kForward * rigDistance;
  }
}

void Report(const std::vector<std::string>& problems, Quality quality) {
  if (problems.empty()) return;
  const std::string list = fmt::format("{}", fmt::join(problems, ";\n  "));
  if (quality == Quality::Final) throw Error("{}", list);
  fmt::print(stderr, "  {}\n", list);
}

}  // namespace

Files BakePlace(const std::string& name, const Layout& layout, Quality quality, float rigDistance) {
  const std::string folder = "Places/" + name, material = name + "Ground";
  const Shape collision = CollisionOf(layout);
  Files files;
  const NavMesh ground(files[folder + "/ground.nav"] = NavMeshOf(layout, collision));
  SettledMarkers settled = SettleMarkers(layout, ground, collision);
  Report(settled.problems, quality);
  BackOffFollowedViews(settled.markers, rigDistance);
  const auto [boardsBegin, boardsEnd] = std::ranges::stable_partition(
      settled.markers, [](const Marker& marker) { return !marker.path.starts_with(kAdBoards); });
  const std::vector<Marker> boards(boardsBegin, boardsEnd);
  settled.markers.erase(boardsBegin, boardsEnd);
  const std::vector<Stops> stops = {
      {StopsOf(layout, ground, &Piece::shotStop), "ShotStops", "shot_stops.glb"},
      {StopsOf(layout, ground, &Piece::cameraStop), "CameraStops", "camera_stops.glb",
       "CameraStop"},
      {StopsOf(layout, ground, &Piece::sightStop), "SightStops", "sight_stops.glb", "SightStop"}};
  files[folder + ".json"] = TemplateOf(folder, layout, ground, settled.markers, stops).Dump(1);
  if (!boards.empty())
    files["GoogleAds/Google3D_" + name + ".json"] = AdBoardsOf(name, boards).Dump(1);
  files[folder + "/plan.json"] = PlanOf(layout, ground).Dump();
  files[folder + "/collision.glb"] = CollisionFile(collision);
  for (const Stops& stop : stops) {
    if (!stop.shape.corners.empty())
      files[fmt::format("{}/{}", folder, stop.file)] = CollisionFile(stop.shape);
  }

  const Lighting lighting(layout, quality);
  files[folder + "/scenery.glb"] = WriteGlb(SceneryModel(layout, lighting, material));
  if (layout.GetTerrain()) {
    files[folder + "/soil.png"] = EncodePng(lighting.SoilMap());
    files["Materials/" + material + ".json"] = GroundMaterial(folder).Dump();
  }
  return files;
}

Job PlaceJob(GameScenes place, std::function<Layout()> recipe, std::source_location declaration) {
  const std::string name(EnumName(place));
  const Quality quality = std::getenv("DUSTWATER_BAKE_DRAFT") ? Quality::Draft : Quality::Final;
  // The name is part of the fingerprint, so a draft is never taken for the real thing.
  return {.name = fmt::format("places/{}{}", name, quality == Quality::Draft ? " (draft)" : ""),
          .run =
              [=](const JobInputs& inputs) {
                return BakePlace(name, recipe(), quality, RigDistance(inputs));
              },
          .sources = {kSignFont, kRigPrefab},
          .intermediate = true,
          .declaration = declaration};
}

}  // namespace dw::baker
