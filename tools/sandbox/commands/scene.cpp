/*
 * Loads a scene and gathers views of it in one sheet, from given eyes, from straight above, or
 * both. Each eye's view is also measured and its cost printed; the plan is not. The plan comes
 * last because ShootPlan changes the fog and draw distances of the loaded scene and doesn't put
 * them back.
 */
#include "engine/scene/scene.h"

#include "engine/render/renderer.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

constexpr float kPlanHeight = 400;

// From straight above with +z up the picture, free of fog and of draw distances.
Image ShootPlan(Studio& studio, Vec3 centre, float width, IVec2 size) {
  if (Environment* place = Environment::Current()) place->fog = false;
  for (Renderer* renderer : Renderer::All()) {
    // Zero lifts the limit. Backdrops get a limit of 1 instead, far less than the camera's height
    // of 400, to keep them out of the plan.
    renderer->drawDistance = 0;
    if (renderer->SharedMaterial()->GetShader().queue == Queue::Backdrop)
      renderer->drawDistance = 1;
  }
  // Half of the depth that fits the picture's shape: a width of 300 at 800x450 gives 150 * 450 /
  // 800, about 84.4. The width is a float, so no division here is cut to whole numbers.
  const float halfHeight = width / 2 * size.y / size.x;
  return studio.Shoot({centre + kUp * kPlanHeight, centre, size, .0f, halfHeight});
}

void Run(const Arguments& arguments) {
  Studio studio;
  Scene::Load(arguments.Text("name"));
  // The load must be complete before anything is shot or the environment is asked for its bounds.
  Scene::FinishPendingLoad();

  const std::vector<Vec3> eyes = arguments.Points("--eye");
  const std::vector<Vec3> targets = arguments.Points("--target");
  if (eyes.size() != targets.size()) throw Error("each --eye needs its --target");
  const bool wantsPlan = arguments.Has("--top") || eyes.empty();
  // wantsPlan counts as 1 in the sum. One eye alone, or the plan alone, makes a single large
  // picture; one eye with --top makes 2, and so smaller ones.
  const bool isSingle = eyes.size() + wantsPlan == 1;
  const IVec2 size = arguments.Size("--size", isSingle ? IVec2(1280, 720) : IVec2(800, 450));

  ContactSheet sheet(static_cast<int>(arguments.Number("--columns", 2)));
  for (size_t i = 0; i < eyes.size(); ++i) {
    const View view{eyes[i], targets[i], size, arguments.Number("--fov", 50)};
    sheet.Add(studio.Shoot(view), isSingle ? "" : arguments.All("--eye")[i]);
    const double milliseconds = studio.Measure(view);
    fmt::print("{}: {} triangles, {} draws, {:.1f} ms at {}x{}\n", arguments.All("--eye")[i],
               studio.Stats().triangles, studio.Stats().draws, milliseconds, size.x, size.y);
  }
  if (wantsPlan) {
    const Environment* place = Environment::Current();
    // Without an environment, or if its bounds are empty, the plan covers 300 by 300 around the
    // origin.
    const Bounds area = place && !place->shadowBounds.IsEmpty() ? place->shadowBounds
                                                                : Bounds{Vec3(-150), Vec3(150)};
    const std::vector<Vec3> centres = arguments.Points("--centre");
    // Wide enough for both sides of the area. One of 100 by 90 at 800x450 needs 90 * 800 / 450 =
    // 160 across for its depth to fit, so 160 wins over 100.
    const float width = std::max(area.Size().x, area.Size().z * size.x / size.y);
    sheet.Add(ShootPlan(studio, centres.empty() ? area.Centre() : centres.back(),
                        arguments.Number("--width", width), size));
  }
  sheet.Save(arguments);
}

const Registration registration({"scene",
                                 "Views of a scene, and what each costs",
                                 {{"name", "As in Scenes/<name>.json"},
                                  {"--eye", "x,y,z; once for each view"},
                                  {"--target", "x,y,z; once for each view"},
                                  {"--fov", "Vertical degrees [50]"},
                                  {"--size", "WxH of each view"},
                                  {"--columns", "Of the sheet [2]"},
                                  {"--top", "Add a plan from above", true},
                                  {"--centre", "x,y,z in the middle of the plan"},
                                  {"--width", "Metres across the plan"}},
                                 Run});

}  // namespace
}  // namespace dw::sandbox
