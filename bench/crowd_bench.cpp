#include <benchmark/benchmark.h>

#include "engine/shell/frame.h"
#include "village.h"

namespace dw::bench {
namespace {

// Every frame of the game but its drawing, with that many characters at work.
void Crowd(benchmark::State& state) {
  Village village;
  village.Populate(static_cast<int>(state.range(0)));
  for (int frame = 0; frame < 60; ++frame) StepFrame(kFrame);  // all of them under way
  for ([[maybe_unused]] auto iteration : state) StepFrame(kFrame);
  state.counters["characters"] = static_cast<double>(Village::Characters());
}
BENCHMARK(Crowd)->Name("Frame/Crowd")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw::bench
