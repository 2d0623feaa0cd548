/*
 * Queues two jobs, one for the model files and one for the motions bundled with their skeleton;
 * the lambdas delay that work until a job runs.
 */
#include "baker/cast/zombies/zombies.h"

#include "baker/cast/skeletons/biped.h"
#include "baker/rig/bundles.h"

namespace dw::baker {

void AddZombieJobs(Jobs& jobs) {
  jobs.push_back({.name = fmt::format("{}zombies", kElementJobPrefix),
                  .run = [](const JobInputs&) { return zombies::Models(); }});
  jobs.push_back({.name = "cast/clips/zombies", .run = [](const JobInputs&) {
                    return CharacterBaseBundle(biped::ZombieSkeleton(), zombies::Motions());
                  }});
}

}  // namespace dw::baker
