/*
 * Gathers the jobs of the families into one list, then adds a job that builds the element database
 * from the output of those whose names start with kElementJobPrefix.
 */
#include "baker/cast/cast.h"

#include "baker/cast/animals/animals.h"
#include "baker/cast/horse/horse.h"
#include "baker/cast/human_clips/human_clips.h"
#include "baker/cast/lady_clips/lady_clips.h"
#include "baker/cast/ogres/ogres.h"
#include "baker/cast/people/people.h"
#include "baker/cast/weapons/weapons.h"
#include "baker/cast/zombies/zombies.h"
#include "baker/rig/bundles.h"

namespace dw::baker {
namespace {

void AddDatabaseJob(Jobs& jobs) {
  std::vector<std::string> makers;
  for (const Job& job : jobs) {
    if (job.name.starts_with(kElementJobPrefix)) makers.push_back(job.name);
  }
  auto listElements = [makers](const JobInputs& inputs) {
    Files files;
    for (const std::string& maker : makers) files.merge(inputs.OutputOf(maker));
    return ElementDatabaseBundle(files);
  };
  jobs.push_back({.name = "cast/database", .run = listElements, .needs = makers});
}

}  // namespace

void AddCastJobs(Jobs& jobs) {
  AddHorseJobs(jobs);
  AddPeopleJobs(jobs);
  AddWeaponJobs(jobs);
  AddHumanClipJobs(jobs);
  AddLadyClipJobs(jobs);
  AddZombieJobs(jobs);
  AddOgreJobs(jobs);
  AddAnimalJobs(jobs);

  // This has to come last: it looks for makers among the jobs already listed, so a family added
  // after it would be missing from the database.
  AddDatabaseJob(jobs);
}

}  // namespace dw::baker
