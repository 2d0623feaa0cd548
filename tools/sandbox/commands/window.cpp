#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/shell/frame.h"
#include "game/overlay/ui_manage.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"
#include "sandbox/window_setup.h"

namespace dw::sandbox {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMostFrames = 60 * 60;

struct ScratchFolder {
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }

  std::filesystem::path path =
      std::filesystem::temp_directory_path() / fmt::format("dustwater-window-{}", getpid());
};

// The set-ups run without drawing, but a picture goes to the driver a band a frame as the game
// draws, and a screen poster shows only once its picture is in: so frames are drawn, with time for
// the decoders, until nothing waits, as a player sees it a few frames after it was asked for.
void DrawUntilPicturesAreIn(Studio& studio) {
  for (int frame = 0; !Texture::ToPrepare().empty(); ++frame) {
    if (frame == kMostFrames) throw Error("pictures still wait for the driver");
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    studio.GetGraphics().DrawFrame();
    StepFrame(kFrameSeconds);
  }
  StepFrame(kFrameSeconds);
}

bool HasArrived() {
  return !Scene::IsLoadPending() && Scene::Name() != "Empty" && Scene::Name() != "FirstLoading";
}

void Run(const Arguments& arguments) {
  const std::string name = arguments.Text("name");
  if (name == "list") {
    for (const auto& [known, setup] : AllWindowSetups()) fmt::print("{}\n", known);
    return;
  }
  const auto setup = AllWindowSetups().find(name);
  if (setup == AllWindowSetups().end()) throw Error("there is no set-up '{}'", name);

  const IVec2 size = arguments.Size("--size", Screen::kDefaultSize);
  const ScratchFolder folder;
  Studio studio;
  App app({.dataDir = folder.path, .size = size, .seed = 1, .printOnly = {}});
  // Pages that ask for an interstitial would be pictured under it; the ads have set-ups of their
  // own.
  if (!name.starts_with("ad-")) app.GetHost().knobs.adFree = true;
  Screen::SetSize(size);
  RunUntil(HasArrived);
  RunFor(0.5f);
  if (!setup->second.keepsMenu) {
    UI_Manage::Send(UI_Manage_Message::UMM_MainMenu_Hide);
    RunFor(0.5f);
  }
  setup->second.perform();
  RunFor(arguments.Number("--seconds", setup->second.seconds));
  DrawUntilPicturesAreIn(studio);

  ContactSheet sheet(1);
  sheet.Add(studio.ShootScreen(size));
  sheet.Save(arguments);
}

const Registration registration({"window",
                                 "The running game, after one of the set-ups in windows/",
                                 {{"name", "A set-up, or \"list\" for their names"},
                                  {"--seconds", "How long it runs on afterwards"},
                                  {"--size", "WxH of the screen"}},
                                 Run});

}  // namespace

void RunFor(float seconds) {
  for (double run = kFrameSeconds / 2; run < seconds; run += kFrameSeconds)
    StepFrame(kFrameSeconds);
}

void RunUntil(const std::function<bool()>& condition) {
  for (int frame = 0; !condition(); ++frame) {
    if (frame == kMostFrames) throw Error("waited in vain, in the scene {}", Scene::Name());
    StepFrame(kFrameSeconds);
  }
}

}  // namespace dw::sandbox
