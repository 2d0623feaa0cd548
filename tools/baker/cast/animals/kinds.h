// Each of these bakes one animal: its skeleton and clips, its model and any coats.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker::animals {

Files Wolf();
Files Jaguar();
Files Bear();
Files Deer();
Files Fox();
Files Eagle();

}  // namespace dw::baker::animals
