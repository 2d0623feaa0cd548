/*
 * Queues two jobs for the horse, one that bundles its model and adds the coats, and one that
 * bundles its clips; both use the same skeleton, and neither reads its job inputs.
 */
#include "baker/cast/horse/horse.h"

#include "baker/cast/horse/coats.h"
#include "baker/cast/horse/model.h"
#include "baker/cast/horse/motions.h"

namespace dw::baker {

void AddHorseJobs(Jobs& jobs) {
  using namespace horse;
  auto model = [](const JobInputs&) {
    Files files = ElementBundles(HorseSkeleton(), {{"horse_horse_01", Model, "Horse/horse_01"}});
    files.merge(Coats());
    return files;
  };
  auto clips = [](const JobInputs&) { return CharacterBaseBundle(HorseSkeleton(), HorseClips()); };
  jobs.push_back({.name = fmt::format("{}horse", kElementJobPrefix), .run = model});
  jobs.push_back({.name = "cast/clips/horse", .run = clips});
}

}  // namespace dw::baker
