// The playing cards of the Bar's card table: a card, the two pictures that its face carries, and
// the two atlases that those pictures look up.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddCardJob(Jobs& jobs);

}  // namespace dw::baker
