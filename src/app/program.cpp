/*
 * Runs the game from its arguments to an exit status. RunProgram parses them, then prints the help
 * or version text or calls Play, which opens the app, then the window and the sound from its
 * settings, and stays in the main loop until that returns. Failures travel as exceptions to
 * RunProgram, which logs and shows them.
 */
#include "app/program.h"

#include <random>

#include "app/app.h"
#include "engine/audio/audio_output.h"
#include "engine/base/crash_notes.h"
#include "engine/base/log.h"
#include "engine/shell/application.h"
#include "engine/shell/frame.h"
#include "engine/shell/main_loop.h"

namespace dw {
namespace {

constexpr int kFailure = 1;
constexpr int kBadOption = 2;
constexpr int kHardwareSamples = 4;

void SetUpGraphics(Graphics& graphics, const Settings& settings) {
  // Holds only while the setting is 0: 1 sample on a software device, 4 on hardware.
  const int chosen = graphics.IsSoftware() ? 1 : kHardwareSamples;
  graphics.SetSamples(settings.samples > 0 ? settings.samples : chosen);
}

void Play(Options options) {
  CatchEndSignals();
  RegisterEngineComponents();
  if (!options.seed) options.seed = std::random_device()();

  // These two are opened after the app, whose settings they need, and must outlive its scene.
  std::optional<Window> window;
  std::optional<AudioOutput> sound;
  App app(options);
  NoteCrashesInLog(app.Files().log);
  const Settings& settings = app.GetSettings();
  window.emplace(WindowOptions{.size = settings.windowSize, .fullscreen = settings.fullscreen});
  SetUpGraphics(window->GetGraphics(), settings);
  sound.emplace(AudioOutput::Kind::Speakers);
  sound->SetVolume(settings.volume);

  RunMainLoop(*window);
  // App's destructor saves nothing, so the closing save has to happen here, before `app` goes out
  // of scope.
  if (!Application::Close()) {
    throw Error("your game could not be saved to {}", app.Files().save.string());
  }
  LogInfo("Closed");
}

}  // namespace

int RunProgram(std::span<const char* const> arguments) {
  std::optional<Options> options;
  try {
    options = ParseOptions(arguments);
    if (options->printOnly.empty()) {
      Play(*options);
    } else {
      fmt::print("{}", options->printOnly);
    }
    return 0;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    ShowFatalMessage(error.what());
    // `options` is still empty when ParseOptions threw, which tells a bad option from a later
    // failure.
    return options ? kFailure : kBadOption;
  }
}

}  // namespace dw
