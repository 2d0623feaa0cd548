/*
 * Draws a place from its marked views or from given eyes, and prints what each view costs. Run
 * mounts the scene packs before it loads the place, then adds whatever overlay, figures and hidden
 * objects were asked for, and only then shoots. These additions stay for the rest of the run, so
 * they show in all the views and count in their figures.
 */
#include "engine/anim/animator.h"
#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/io/zip.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/renderer.h"
#include "sandbox/actor.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

// Must come before the template is loaded, so that what the packs hold can be found. Without the
// folder nothing is mounted, and the place must come from resources already there.
void MountScenePacks() {
  const std::filesystem::path folder = DataFolder() / "ServerDownload";
  if (!exists(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".scnpack")
      MountResources(OpenZip(entry.path(), ReadFile(entry)));
  }
}

void Show(Node& top, MeshData data) {
  MeshRenderer& renderer = Node::Create("Overlay", &top).Add<MeshRenderer>();
  renderer.mesh = std::make_shared<Mesh>(std::move(data));
  // The overlay is an aid to the eye and must not darken the place it explains.
  renderer.castsShadow = false;
  renderer.SetSharedMaterial(Material::Load("Transparent"));
}

// Each call adds a vertex of its own, and three calls in a row make a triangle. The index is taken
// before the position is pushed, so it is that of the new vertex: the first corner gets 0. As no
// vertices are shared, neighbouring areas keep their colours apart.
void AddCorner(MeshData& data, Vec3 corner, Colour colour) {
  data.indices.push_back(data.positions.size());
  data.positions.push_back(corner);
  data.colours.push_back(ToFractions(colour));
}

// An arrow for every marker below the node, along its facing.
void AddArrows(MeshData& data, const Node& node, Colour colour) {
  // A node at its parent's origin is taken for a mere group and gets no arrow, but its children
  // are still visited.
  if (node.LocalPosition() != Vec3(0)) {
    // A flat triangle 0.3 above the marker, with its tip 0.9 ahead and its base 0.3 behind. For an
    // unturned marker at (2, 0, 5) the tip is at (2, 0.3, 5.9).
    for (const Vec3& corner : {Vec3(-.4f, .3f, -.3f), Vec3(0, .3f, .9f), Vec3(.4f, .3f, -.3f)})
      AddCorner(data, node.Position() + node.Rotation() * corner, colour);
  }
  for (const Node* child : node.Children()) AddArrows(data, *child, colour);
}

void ShowWalking(Node& place) {
  constexpr std::pair<NavArea, Colour> kAreas[] = {{NavArea::Default, HexColour(0x20c0ff, .35f)},
                                                   {NavArea::Jump, HexColour(0x40ff40, .5f)}};
  MeshData data;
  for (const auto& [area, colour] : kAreas) {
    // The corners come in threes, as AddCorner needs. They are raised by 0.15 so that the mesh
    // doesn't coincide with the ground and flicker.
    for (const Vec3& corner : NavSurface::Current().Triangles(AreaMask(area)))
      AddCorner(data, corner + kUp * .15f, colour);
  }
  for (const Node* group : place.Children()) {
    const std::string& name = group->Name();
    // What these groups hold isn't markers for the cast, so they get no arrows.
    if (name == "Scenery" || name == "Objects" || name == "Views") continue;
    AddArrows(data, *group,
              HexColour(name == "SpawnAreas"       ? 0xff2020
                        : name == "ShootPositions" ? 0xffff20
                                                   : 0xffffff));
  }
  Show(place, std::move(data));
}

std::vector<std::pair<std::string, View>> ViewsOf(const Node& place, const Arguments& arguments) {
  const IVec2 size = arguments.Size("--size", {1280, 720});
  const float fieldOfView = arguments.Number("--fov", 55);
  const std::vector<Vec3> eyes = arguments.Points("--eye"), targets = arguments.Points("--target");
  // The loop below indexes both lists by the same number, so they must be equally long.
  if (eyes.size() != targets.size()) throw Error("each --eye needs its --target");
  std::vector<std::pair<std::string, View>> views;
  for (size_t i = 0; i < eyes.size(); ++i)
    views.push_back({arguments.All("--eye")[i], {eyes[i], targets[i], size, fieldOfView}});
  // Given eyes replace the marked views altogether; the two are never mixed.
  if (!views.empty()) return views;
  if (!place.Find("Views")) throw Error("the place has no views");
  for (const Node* view : place.Find("Views")->Children()) {
    // A marked view has a facing but no target, so a point ahead of it along that facing serves as
    // one.
    views.push_back(
        {view->Name(), {view->Position(), view->Position() + view->Forward(), size, fieldOfView}});
  }
  return views;
}

// To judge how well the cast reads in the place's light.
void StandFigures(const Node& place, const std::string& who) {
  for (const char* group : {"SpawnAreas", "ShootPositions", "Posts"}) {
    for (const Node* marker : place.Find(group)->Subtree()) {
      // As in AddArrows, a node at its parent's origin counts as a group; nodes whose names end in
      // "Trans" are passed over too.
      if (marker->LocalPosition() == Vec3(0) || marker->Name().ends_with("Trans")) continue;
      Node& actor = CreateActor(who, false);
      actor.SetPosition(marker->Position());
      actor.SetRotation(marker->Rotation());
      // A figure without this clip stays in the pose it was created in.
      if (Animator* animator = actor.Get<Animator>(); animator && animator->Find("Idle_01"))
        animator->Sample("Idle_01", 0);
    }
  }
}

void Run(const Arguments& arguments) {
  MountScenePacks();
  Studio studio;
  Node& place = Template::Load("Places/" + arguments.Text("name")).Instantiate();
  if (arguments.Has("--walking")) ShowWalking(place);
  if (arguments.Has("--who")) StandFigures(place, arguments.Text("--who"));
  if (arguments.Has("--objects")) place.Find("Objects")->SetActiveWithChildren(true);

  // Comes after the figures and objects are added, so that their shadows are in the map too.
  studio.Shoot({.size = {16, 16}});  // draws the shadow map, which no view should count
  ContactSheet sheet(2);
  for (const auto& [name, view] : ViewsOf(place, arguments)) {
    Image picture = studio.Shoot(view);
    const double milliseconds = studio.Measure(view);
    fmt::print("{}: {} triangles, {} draws, {:.1f} ms\n", name, studio.Stats().triangles,
               studio.Stats().draws, milliseconds);
    // The value is put straight before the view's name, so a folder needs its slash: "out/" and
    // "Bar" give "out/Bar.png". The picture is saved here because the sheet takes it over below.
    if (arguments.Has("--each"))
      picture.Save(fmt::format("{}{}.png", arguments.Text("--each"), name));
    sheet.Add(std::move(picture), name);
  }
  if (!arguments.Has("--each")) sheet.Save(arguments);
}

const Registration registration({"place",
                                 "A baked place, from the views that its layout marks",
                                 {{"name", "As in Places/<name>.json"},
                                  {"--eye", "x,y,z; once for each view, instead of those"},
                                  {"--target", "x,y,z; once for each view"},
                                  {"--fov", "Vertical degrees [55]"},
                                  {"--size", "WxH of each view"},
                                  {"--each", "Write <this><view>.png for each, not one sheet"},
                                  {"--who",
                                   "One of the cast, to stand on every post and enemy position"},
                                  {"--walking", "Show the navigation mesh and the markers", true},
                                  {"--objects", "Show the hidden objects too", true}},
                                 Run});

}  // namespace
}  // namespace dw::sandbox
