/*
 * Adds one bake job for each of the three sets of people; running a job calls that set's function
 * and returns its files, whatever the inputs.
 */
#include "baker/cast/people/people.h"

#include "baker/cast/people/wardrobe.h"

namespace dw::baker {

void AddPeopleJobs(Jobs& jobs) {
  for (const auto& [name, bake] : {std::pair{"cowboys", &people::Cowboys},
                                   {"townsmen", &people::Townsmen},
                                   {"ladies", &people::Ladies}}) {
    // The init capture copies the function pointer into the job, which outlives this loop.
    jobs.push_back({.name = fmt::format("{}people/{}", kElementJobPrefix, name),
                    .run = [bake = bake](const JobInputs&) { return bake(); }});
  }
}

}  // namespace dw::baker
