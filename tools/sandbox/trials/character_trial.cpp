/*
 * Waits frame by frame for the generator and then for the configured model, and calls Begin only
 * once the model hangs under the trial's node.
 */
#include "sandbox/trials/character_trial.h"

#include "game/characters/models/character_generator.h"

namespace dw::sandbox {

Routine CharacterTrial::Build() {
  while (!CharacterGenerator::ReadyToUse()) co_await NextFrame();
  auto generator = CharacterGenerator::CreateWithConfig(config_);
  while (!generator.ConfigReady()) co_await NextFrame();
  Node& model = generator.Generate();
  model.SetParent(&GetNode(), Keep::LocalPose);
  Begin(model.Require<Animator>());
}

}  // namespace dw::sandbox
