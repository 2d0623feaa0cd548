/*
 * Appends the sound families to the caller's list, one job for each.
 */
#include "baker/sound/sounds.h"

#include "baker/sound/creatures/creatures.h"
#include "baker/sound/games/games.h"
#include "baker/sound/horses/horses.h"
#include "baker/sound/interface/interface.h"
#include "baker/sound/music/music.h"
#include "baker/sound/people/people.h"
#include "baker/sound/places/places.h"
#include "baker/sound/weapons/weapons.h"

namespace dw::baker {

void AddSoundJobs(Jobs& jobs) {
  using namespace audio;
  // For the families built with SoundJob this only stores the recipes; the synthesis happens when
  // the job is run.
  jobs.insert(jobs.end(), {MusicSounds(), PlaceSounds(), WeaponSounds(), HorseSounds(),
                           PeopleSounds(), CreatureSounds(), InterfaceSounds(), GameSounds()});
}

}  // namespace dw::baker
