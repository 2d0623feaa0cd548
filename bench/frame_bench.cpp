#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/anim/animator.h"
#include "engine/render/figure_shadows.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/shell/frame.h"
#include "engine/shell/window.h"
#include "sandbox/actor.h"

namespace dw {
namespace {

// Whole frames of the present scene, each drawn to its last pixel.
void RunFrames(benchmark::State& state, Window& window) {
  const auto frame = [&] {
    StepFrame(1.0 / 60, [&] { window.DrawFrame(); });
    window.GetGraphics().Finish();
  };
  frame();  // compiles shaders and uploads meshes
  const std::clock_t start = std::clock();
  for ([[maybe_unused]] auto iteration : state) frame();
  state.counters["all_cores_ms"] =
      1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / state.iterations();
  state.counters["triangles"] = window.GetGraphics().Stats().triangles;
  state.counters["draws"] = window.GetGraphics().Stats().draws;
  Scene::Clear();
}

// The CPU column is the main thread's share, which no number of cores makes smaller.
void Timed(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

// The floor: one camera and the sky.
void Empty(benchmark::State& state) {
  Window window({.offscreen = true});
  Node::Create("Camera").Add<Camera>();
  RunFrames(state, window);
}
BENCHMARK(Empty)->Name("Frame/Empty")->Apply(Timed);

void AddFigure(const std::string& who, Vec3 position, float yaw) {
  Node& figure = sandbox::CreateActor(who);
  figure.SetLocalPose(position, AngleAxis(yaw, kUp), Vec3(1));
  figure.Add<BlobShadow>();
  for (MeshRenderer* renderer : figure.GetAllInSubtree<MeshRenderer>()) {
    renderer->farDistance = MeshRenderer::kUsualFarDistance;
    renderer->moves = true;
  }
  for (const char* idle : {"Idle_01", "idle01", "horseRideIdle01_horse"}) {
    if (auto* animator = figure.Get<Animator>(); animator && animator->Find(idle))
      animator->Play(idle);
  }
}

// The village's main street from behind the player, with his horse and ten townsfolk.
void Street(benchmark::State& state) {
  Window window({.samples = static_cast<int>(state.range(0)), .offscreen = true});
  Template::Load("Places/NoviceVillage").Instantiate();
  AddFigure("cowboy_01", {1.9f, 0, -5.5f}, 180);
  AddFigure("cowboy_02", {-1.2f, 0, -9}, 90);
  for (int i = 0; i < 10; ++i) {
    AddFigure(i % 2 ? "npc_farmer" : "npc_gambler", {i * 3 % 7 - 1, 0, -11 - 3 * i}, i * 70);
  }
  auto& camera = Node::Create("Camera").Add<Camera>();
  camera.fieldOfView = 50;
  camera.GetNode().SetLocalPose({1, 1.8f, -2}, AngleAxis(176, kUp), Vec3(1));
  RunFrames(state, window);
}
BENCHMARK(Street)->Name("Frame/Street")->ArgName("samples")->Arg(1)->Arg(4)->Apply(Timed);

void Widgets(benchmark::State& state) {
  Window window({.offscreen = true});
  Template::Load("Sandbox/Widgets").Instantiate();
  RunFrames(state, window);
}
BENCHMARK(Widgets)->Name("Frame/Widgets")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace dw
