#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/shell/frame.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

// All that a busy window costs in a frame, short of the graphics driver.
void Widgets(benchmark::State& state) {
  Template::Load("Sandbox/Widgets").Instantiate();
  Input::MouseMove(Ui::ToPixels({0, 0}));
  DrawList list;
  const auto frame = [&] {
    list.Clear();
    StepFrame(1.0 / 60, [&] { Ui::Paint(list); });
  };
  frame();  // loads the pages and draws the glyphs
  for ([[maybe_unused]] auto iteration : state) frame();
  state.counters["triangles"] = list.Indices().size() / 3;
  state.counters["draws"] = list.Batches().size();
  Input::MouseLeave();
  Scene::Clear();
}
BENCHMARK(Widgets)->Name("Ui/Widgets")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw
