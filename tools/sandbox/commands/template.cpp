/*
 * Runs a template in fixed steps of a sixtieth of a second and takes pictures of it at even
 * intervals. Straight after instantiation Run checks once for cameras and running panels: if there
 * are some, the screen is shot as it is, otherwise a floor and a shadow are added and ViewOf picks
 * a view for each picture. The screen size is set after the studio is made, because the studio's
 * constructor sets the default one.
 */
#include "engine/render/screen.h"
#include "engine/shell/frame.h"
#include "engine/ui/panel.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

View ViewOf(Node& subject, const Arguments& arguments, IVec2 size) {
  const std::vector<Vec3> eyes = arguments.Points("--eye");
  const std::vector<Vec3> targets = arguments.Points("--target");
  // The last point given wins. A target counts only together with an eye; an eye alone looks at
  // the origin.
  if (!eyes.empty()) return {eyes.back(), targets.empty() ? Vec3(0) : targets.back(), size};
  // The bounds are taken anew for each picture, so the framing follows a subject that moves or
  // grows.
  return View::Around(BoundsOf(subject), arguments.Number("--yaw", 30), 15, size);
}

void Run(const Arguments& arguments) {
  Studio studio;
  const int count = std::max(1, static_cast<int>(arguments.Number("--frames", 1)));
  const IVec2 size = arguments.Size("--size", count == 1 ? Screen::kDefaultSize : IVec2(400, 300));
  Screen::SetSize(size);
  const Ref<Node> subject = OpenTemplate(arguments.Text("path")).Instantiate();
  const bool fillsScreen = !Camera::All().empty() || !Panel::AllRunning().empty();
  if (!fillsScreen) {
    // The floor drops to a subject that reaches below zero but never rises: a lowest point of -0.4
    // puts it at -0.4, one of 0.3 leaves it at 0.
    studio.AddFloor(std::min(BoundsOf(*subject).low.y, 0.f));
    Studio::CastShadow(*subject);
  }

  ContactSheet sheet(4);
  const float seconds = arguments.Number("--seconds", 0.5f);
  double elapsed = 0;
  for (int picture = 1; picture <= count; ++picture) {
    // Each picture advances at least one step, even with "--seconds 0". The half step absorbs
    // rounding in the sum: two pictures in 0.5 seconds come after 15 and 30 steps.
    do {
      StepFrame(kFrameSeconds);
      elapsed += kFrameSeconds;
    } while (elapsed + kFrameSeconds / 2 < seconds * picture / count);
    sheet.Add(
        fillsScreen ? studio.ShootScreen(size) : studio.Shoot(ViewOf(*subject, arguments, size)),
        count == 1 ? "" : fmt::format("{:.2f}", elapsed));
  }
  sheet.Save(arguments);
}

const Registration registration(
    {"template",
     "A template as it runs, through its own cameras or panels if it has any",
     {{"path", "A resource path without its extension, or a file"},
      {"--seconds", "How long it runs [0.5]"},
      {"--frames", "How many pictures are taken in that time [1]"},
      {"--yaw", "Where it is seen from; 0 is the front [30]"},
      {"--eye", "x,y,z, instead of a yaw"},
      {"--target", "x,y,z"},
      {"--size", "WxH of each picture"}},
     Run});

}  // namespace
}  // namespace dw::sandbox
