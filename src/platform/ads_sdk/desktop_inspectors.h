// The desktop network's viewability inspectors: for a 3D ad it judges the quad against the
// measuring camera, and for a canvas ad its rectangle against the screen.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ads_sdk/viewability.h"

namespace dw {

class Camera;

namespace ads {

// The inspectors judge 3D ads through `measureCamera`, which may give null.
std::vector<InspectorType> DesktopInspectorTypes(std::function<Camera*()> measureCamera);

}  // namespace ads
}  // namespace dw
