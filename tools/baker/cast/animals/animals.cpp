/*
 * Appends one bake job per species to the caller's list; each job ignores its inputs and returns
 * whatever that species' function bakes.
 */
#include "baker/cast/animals/animals.h"

#include "baker/cast/animals/kinds.h"
#include "baker/rig/bundles.h"

namespace dw::baker {

void AddAnimalJobs(Jobs& jobs) {
  for (const auto& [name, bake] : {std::pair{"wolf", &animals::Wolf},
                                   {"jaguar", &animals::Jaguar},
                                   {"bear", &animals::Bear},
                                   {"deer", &animals::Deer},
                                   {"fox", &animals::Fox},
                                   {"eagle", &animals::Eagle}}) {
    // The function pointer is copied into the lambda because the table dies with the loop.
    jobs.push_back({.name = fmt::format("{}animals/{}", kElementJobPrefix, name),
                    .run = [bake = bake](const JobInputs&) { return bake(); }});
  }
}

}  // namespace dw::baker
