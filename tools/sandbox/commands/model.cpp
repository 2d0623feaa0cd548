/*
 * Shows one model, either still from six sides or moving as a strip for each clip. Run loads it,
 * settles which meshes and material it wears, and hands it to Strips if --clip is given, otherwise
 * to Turnaround. Those add the floor themselves, since its height depends on which of them runs.
 */
#include "engine/anim/animator.h"
#include "engine/render/renderer.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

constexpr int kStripFrames = 8;
constexpr float kPitch = 8;

void Turnaround(Studio& studio, Node& model, const Arguments& arguments) {
  const Bounds box = BoundsOf(model);
  // The floor sinks to the model's lowest point if that lies below the origin, so it doesn't cut
  // through: a low of -0.5 puts it at -0.5, while 0.3 leaves it at 0.
  studio.AddFloor(std::min(box.low.y, 0.f));
  ContactSheet sheet(3);
  for (const float yaw : {0, 40, 90, 180, 220, 320}) {
    const View view = View::Around(box, yaw, kPitch, arguments.Size("--size", {480, 480}));
    sheet.Add(studio.Shoot(view), fmt::format("{}", yaw));
  }
  sheet.Save(arguments);
}

// One row a clip, all seen from one place.
void Strips(Studio& studio, Node& model, const Arguments& arguments) {
  Animator& animator = model.Require<Animator>();
  studio.AddFloor();
  ContactSheet sheet(kStripFrames);
  for (const std::string& name : arguments.All("--clip")) {
    const ClipState& clip = animator.State(name);
    // A loop ends where it begins, so its end is left out: 1.4 s gives eight steps of 0.175 s.
    // Another clip is divided by seven, in steps of 0.2 s, so that the last frame shows its end.
    const float step = clip.Length() / (clip.Loops() ? kStripFrames : kStripFrames - 1);
    Bounds box;
    // The box must cover the poses of the whole clip before the camera is placed, as one view
    // serves the entire row.
    for (int frame = 0; frame < kStripFrames; ++frame) {
      animator.Sample(name, frame * step);
      box.Include(BoundsOf(model));
    }
    const View view = View::Around(box, arguments.Number("--yaw", 70), kPitch,
                                   arguments.Size("--size", {240, 300}));
    for (int frame = 0; frame < kStripFrames; ++frame) {
      animator.Sample(name, frame * step);
      sheet.Add(studio.Shoot(view), frame == 0 ? name : fmt::format("{:.2f}", frame * step));
    }
  }
  sheet.Save(arguments);
}

void Run(const Arguments& arguments) {
  Studio studio;
  Node& model = OpenTemplate(arguments.Text("path")).Instantiate();
  Studio::CastShadow(model);
  for (MeshRenderer* renderer : model.GetAllInSubtree<MeshRenderer>()) {
    // A renderer without a far mesh keeps its usual one, so the model stays whole.
    if (arguments.Has("--far") && renderer->farMesh) renderer->mesh = renderer->farMesh;
    // With no finite distance to switch at, the mesh shown depends on --far and not on how far off
    // the camera stands.
    renderer->farDistance = kInfinity;
    if (arguments.Has("--material")) {
      renderer->SetSharedMaterial(Material::Load(arguments.Text("--material")));
    }
  }
  fmt::print("{}: {} triangles\n", model.Name(), TrianglesOf(model));
  (arguments.Has("--clip") ? Strips : Turnaround)(studio, model, arguments);
}

const Registration registration({"model",
                                 "A model from six sides, or its clips as strips of eight frames",
                                 {{"path", "A resource path without its extension, or a file"},
                                  {"--clip", "A clip's name; once for each strip"},
                                  {"--yaw", "Where strips are seen from; 0 is the front [70]"},
                                  {"--material", "To use instead of its own"},
                                  {"--far", "Show the far meshes", true},
                                  {"--size", "WxH of each picture"}},
                                 Run});

}  // namespace
}  // namespace dw::sandbox
