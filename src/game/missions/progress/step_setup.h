#pragma once

namespace dw {

class MissionCtrl;

// Puts into the scene what the running step needs, and starts the mission entity on it. For a step
// in another scene it only shows the way there.
void SetUpStep(MissionCtrl& ctrl);

}  // namespace dw
