/*
 * Gathers the clips of all the themes for a role and bakes them into two bundles, the cowboy's on
 * his own skeleton and the townsman's on the NPC one, as a single job.
 */
#include "baker/cast/human_clips/human_clips.h"

#include "baker/cast/human_clips/repertoire.h"
#include "baker/cast/riding/riding.h"
#include "baker/rig/bundles.h"

namespace dw::baker {
namespace {

using namespace men;

Clips ClipsOf(Role role) {
  Clips clips;
  for (const Clips& theme :
       {MannerClips(role), GaitClips(role), PistolClips(role), LongGunClips(role), KnifeClips(),
        FallClips(role), role == Role::Cowboy ? DuelClips() : TownsfolkClips(),
        RidingClips(Standing().Solved())})
    clips.insert(clips.end(), theme.begin(), theme.end());
  return clips;
}

Files BakeHumans(const JobInputs&) {
  Files files = CharacterBaseBundle(CowboySkeleton(), ClipsOf(Role::Cowboy));
  files.merge(CharacterBaseBundle(NpcSkeleton(), ClipsOf(Role::Townsman)));
  return files;
}

}  // namespace

void AddHumanClipJobs(Jobs& jobs) {
  jobs.push_back({.name = "cast/clips/humans", .run = BakeHumans});
}

}  // namespace dw::baker
