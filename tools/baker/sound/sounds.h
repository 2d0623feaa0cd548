// Every sound of the game is synthesised, into Resources/Audio/<AudioName>.wav.
//
// The toolkit is dsp/ (samples, filters, spaces), materials/ (things struck and rubbed), throat/
// (voices), band/ (scores and instruments) and studio/ (loudness, loops and files). Every other
// folder is one family of recipes and one job, so a change bakes only that family again.
#pragma once

#include "baker/pipeline/job.h"

namespace dw::baker {

void AddSoundJobs(Jobs& jobs);

}  // namespace dw::baker
