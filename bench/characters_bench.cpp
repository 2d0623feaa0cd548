/*
 * Times the making of characters in two parts: the first load of one kind from nothing, and the
 * building of a model from a kind already loaded. Loading goes on over frames, so Loaded steps the
 * game until the generator and then its configuration report ready.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "engine/shell/frame.h"
#include "game/characters/animation/animation_ctrl.h"
#include "game/characters/models/character_generate.h"

namespace dw {
namespace {

constexpr double kFrame = 1.0 / 60;

CharacterGenerator Loaded(AnimalType kind) {
  while (!CharacterGenerator::ReadyToUse()) StepFrame(kFrame);
  auto generator =
      CharacterGenerator::CreateWithConfig(CharacterGenerate::GetCommonCharacterConfig(kind));
  while (!generator.ConfigReady()) StepFrame(kFrame);
  return generator;
}

// What is loaded stays for the process, so this can be measured only once.
void LoadTownsman(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) Loaded(AnimalType::Sheriff);
}
BENCHMARK(LoadTownsman)->Name("Characters/FirstLoad")->Iterations(1)->Unit(benchmark::kMillisecond);

void BuildCowboy(benchmark::State& state) {
  const CharacterGenerator generator = Loaded(AnimalType::Cowboy1);
  for ([[maybe_unused]] auto iteration : state) {
    Node& model = generator.Generate();
    model.Add<AnimationCtrl>().InitAnmation({&model, model.FindInSubtree("Bip001 Spine")}, model,
                                            ModelBonesType::Cowboy, AnimalType::Cowboy1);
    Destroy(model);
    // This frame is inside the timed pass, so the figure covers a step of the scene as well as the
    // build.
    StepFrame(kFrame);
  }
  Scene::Clear();
}
BENCHMARK(BuildCowboy)->Name("Characters/BuildAndDestroy")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw
