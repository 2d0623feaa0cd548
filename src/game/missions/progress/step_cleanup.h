#pragma once

namespace dw {

class MissionCtrl;

// Takes out of the scene what the running step has put there, as its mission is abandoned. Givers
// and their markers stay.
void CleanUpStep(MissionCtrl& ctrl);

// The marker, icon and route of a step that leads somewhere.
void RemoveDestination();

}  // namespace dw
