/*
 * Runs the registered benchmarks once the engine's components are registered; unknown arguments
 * end it with 1.
 */
#include <benchmark/benchmark.h>

#include "engine/shell/frame.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  dw::RegisterEngineComponents();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
