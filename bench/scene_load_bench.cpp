/*
 * Times how long each place takes to go from its baked template to live nodes, with one benchmark
 * registered per place. Clearing the scene is part of each pass, so that places don't pile up.
 */
#include <benchmark/benchmark.h>

#include "engine/io/files.h"
#include "engine/io/zip.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace dw {
namespace {

// From the files, unpacking included, to live nodes. `pack` is 0 for the resources.
void LoadPlace(benchmark::State& state, std::string_view name, int pack) {
  const auto file = DataFolder() / fmt::format("ServerDownload/scenes{}.scnpack", pack);
  const AssetSourcePtr source = exists(file) ? OpenZip(file, ReadFile(file)) : nullptr;
  const std::string path = fmt::format("Places/{}", name);
  // Looked up before the loop, so that a place that isn't there is reported as an error and not
  // timed.
  if (!Template::Find(path, source)) return state.SkipWithError("the place is not baked");
  for ([[maybe_unused]] auto iteration : state) {
    Template::Load(path, source).Instantiate();
    Scene::Clear();
  }
}

// Initialising this constant registers the benchmarks before main runs them.
[[maybe_unused]] const bool registered = [] {
  constexpr std::pair<const char*, int> kPlaces[] = {
      {"NoviceVillage", 0}, {"Forest", 1}, {"Mine", 1}, {"Canyon", 2},
      {"Cemetery", 2},      {"Cell", 3},   {"Bar", 3}};
  for (const auto& [name, pack] : kPlaces) {
    benchmark::RegisterBenchmark(fmt::format("SceneLoad/{}", name).c_str(), LoadPlace, name, pack)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
}  // namespace dw
