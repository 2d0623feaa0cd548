#include <benchmark/benchmark.h>

#include <algorithm>
#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/shell/frame.h"
#include "engine/shell/window.h"
#include "game/core/windows.h"
#include "game/flow/game_ctrl.h"
#include "game/missions/mission_ctrl.h"
#include "game/overlay/ui_manage.h"
#include "village.h"

namespace dw::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSettleFrames = 120;  // for shaders, meshes and the first townsfolk to settle in
constexpr int kQuietFrames = 180;
constexpr int kEventFrames = 120;  // two seconds after the wave is sent or the window is asked for
constexpr int kFadeFrames = 12;    // the fifth of a second in which a window fades in
constexpr int kWaveSize = 8;

double Milliseconds(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// The game's window at its usual 1280x720, drawing on the software renderer where there is no GPU.
struct GameWindow {
  Window window{{.offscreen = true}};
  void Draw() {
    window.DrawFrame();
    window.GetGraphics().Finish();  // everything drawn to its last pixel
  }
  // A sixtieth of a second of the game, drawn.
  std::function<void()> Stepper() {
    return [this] { StepFrame(kFrame, [this] { Draw(); }); };
  }
};

// One frame of the village as the game plays it: the player, the townsfolk, the NPCs and the HUD,
// without drawing.
void VillageLogic(benchmark::State& state) {
  Village village;
  for (int frame = 0; frame < kSettleFrames; ++frame) StepFrame(kFrame);
  for ([[maybe_unused]] auto iteration : state) StepFrame(kFrame);
  state.counters["characters"] = static_cast<double>(Village::Characters());
}
BENCHMARK(VillageLogic)->Name("Frame/VillageLogic")->Unit(benchmark::kMillisecond);

// The same, drawn with the HUD over it; compare with Frame/Street/samples:1, the street's scenery
// and a dozen figures drawn alone.
void VillageDrawn(benchmark::State& state) {
  GameWindow screen;
  Village village(screen.Stepper());
  const auto draw = [&] { screen.Draw(); };
  for (int frame = 0; frame < kSettleFrames; ++frame) StepFrame(kFrame, draw);
  for ([[maybe_unused]] auto iteration : state) StepFrame(kFrame, draw);
  state.counters["triangles"] = screen.window.GetGraphics().Stats().triangles;
  state.counters["draws"] = screen.window.GetGraphics().Stats().draws;
}
BENCHMARK(VillageDrawn)->Name("Frame/VillageDrawn")->Unit(benchmark::kMillisecond)->UseRealTime();

// What happens in the village while its frames are timed: a wave of outlaws comes, or a window is
// asked for, which is closed again afterwards as a player would.
struct Event {
  std::function<void(Village&)> start;
  std::optional<UI_Manage_Message> close;  // none for the wave
};

Event Wave() {
  return {[](Village& village) { village.StartWave(kWaveSize); }, std::nullopt};
}

Event Window(UI_Manage_Message show, UI_Manage_Message close, std::any shown = {}) {
  return {[=](Village&) { UI_Manage::Send(show, shown); }, close};
}

// Drawn frames of the village while a wave of outlaws comes or a window opens: the slowest frame
// of the two seconds after it, against the median frame of quiet play before it.
void Measure(benchmark::State& state, const Event& event) {
  GameWindow screen;
  Village village(screen.Stepper());
  const auto draw = [&] { screen.Draw(); };
  for (int frame = 0; frame < kSettleFrames; ++frame) StepFrame(kFrame, draw);
  const auto timed = [&] {
    const Clock::time_point before = Clock::now();
    StepFrame(kFrame, draw);
    return Milliseconds(Clock::now() - before);
  };
  const auto medianOf = [](std::vector<double>& frames) {
    std::ranges::nth_element(frames, frames.begin() + frames.size() / 2);
    return frames[frames.size() / 2];
  };
  double median = 0, slowest = 0, medianAfter = 0, medianFade = 0;
  for ([[maybe_unused]] auto iteration : state) {
    std::vector<double> quiet(kQuietFrames);
    for (double& frame : quiet) frame = timed();
    median = medianOf(quiet);
    event.start(village);
    std::vector<double> after(kEventFrames);
    for (double& frame : after) frame = timed();
    slowest = std::ranges::max(after);
    std::vector<double> fade(after.begin(), after.begin() + kFadeFrames);
    medianFade = medianOf(fade);
    medianAfter = medianOf(after);
  }
  if (event.close) UI_Manage::Send(*event.close);
  for (int frame = 0; frame < kSettleFrames; ++frame) StepFrame(kFrame);
  state.counters["median_ms"] = median;
  state.counters["slowest_ms"] = slowest;
  state.counters["slowest_to_median"] = slowest / median;
  // The usual frame while the window is open, or the wave is up.
  state.counters["median_after_ms"] = medianAfter;
  if (event.close) {
    // The usual frame while a window fades in, with the world still to be seen under it.
    state.counters["median_fade_ms"] = medianFade;
  } else {
    state.counters["characters"] = static_cast<double>(Village::Characters());
  }
}

// One benchmark of each event in turn, `<name>/<argName>:<n>`.
void RegisterEvents(const char* name, const char* argName, std::vector<Event> events) {
  const int last = static_cast<int>(events.size()) - 1;
  benchmark::RegisterBenchmark(name,
                               [events = std::move(events)](benchmark::State& state) {
                                 Measure(state, events[state.range(0)]);
                               })
      ->ArgName(argName)
      ->DenseRange(0, last)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

const bool kEventsRegistered = [] {
  using enum UI_Manage_Message;
  RegisterEvents("Frame/Hitch", "wave_shop_map",
                 {Wave(),
                  Window(UMM_Shop_Show, UMM_Shop_Hide,
                         ShopParam{ShopWindow::Weapon, UIWindows::PlayingUI, {}}),
                  Window(UMM_Map_Show, UMM_Map_Hide, UIWindows::PlayingUI)});
  // The same for the windows that freeze play with the world still in view behind their dim: a
  // notice, and the pause page.
  RegisterEvents(
      "Frame/Frozen", "notice_pause",
      {Window(UMM_Warnning_Show, UMM_Warnning_Hide), Window(UMM_Pause_Show, UMM_Pause_Hide)});
  return true;
}();

// From opening the window to the first drawn frame of the village, with the files in the system's
// cache. The program's own start before main is left out; it is the time that `dustwater --version`
// takes. `Start/Launch` is a plain launch, up to the title menu over the village.
// `Start/Village` goes straight into play, as `--play` and the menu's Start do, up to the frame
// with the loading screen gone; `village_ms` is its first drawn frame with the village built and
// the player in it, when all that is left is the loading screen's own least time on show.
void StartUp(benchmark::State& state, Village::Entry entry) {
  double built = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const Clock::time_point start = Clock::now();
    GameWindow screen;
    // As the game runs, each frame steps the game by the real time since the one before.
    Clock::time_point lap = start;
    built = 0;
    const auto step = [&] {
      const Clock::time_point before = std::exchange(lap, Clock::now());
      StepFrame(std::chrono::duration<double>(lap - before).count(), [&] { screen.Draw(); });
      const bool isBuilt = GameCtrl::GetInstance() && MissionCtrl::GetInstance();
      if (built == 0 && isBuilt) built = Milliseconds(Clock::now() - start);
    };
    Village village(step, entry);
    step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  if (entry == Village::Entry::Play) state.counters["village_ms"] = built;
}
const bool kStartUpRegistered = [] {
  for (const auto& [name, entry] : {std::pair{"Start/Launch", Village::Entry::Menu},
                                    std::pair{"Start/Village", Village::Entry::Play}}) {
    benchmark::RegisterBenchmark(name, StartUp, entry)
        ->Iterations(1)
        ->Repetitions(3)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
  }
  return true;
}();

}  // namespace
}  // namespace dw::bench
