#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/shell/frame.h"
#include "engine/shell/window.h"

namespace dw {
namespace {

// Whole frames of the present scene, each drawn to its last pixel.
void RunFrames(benchmark::State& state, Window& window) {
  const auto frame = [&] {
    StepFrame(1.0 / 60, [&] { window.DrawFrame(); });
    window.GetGraphics().Finish();
  };
  frame();  // compiles shaders and uploads meshes
  for ([[maybe_unused]] auto iteration : state) frame();
  state.counters["triangles"] = window.GetGraphics().Stats().triangles;
  state.counters["draws"] = window.GetGraphics().Stats().draws;
  Scene::Clear();
}

// The floor: one camera and the sky.
void Empty(benchmark::State& state) {
  Window window({.offscreen = true});
  Node::Create("Camera").Add<Camera>();
  RunFrames(state, window);
}
BENCHMARK(Empty)->Name("Frame/Empty")->Unit(benchmark::kMillisecond)->UseRealTime();

void Widgets(benchmark::State& state) {
  Window window({.offscreen = true});
  Template::Load("Sandbox/Widgets").Instantiate();
  RunFrames(state, window);
}
BENCHMARK(Widgets)->Name("Frame/Widgets")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dw
