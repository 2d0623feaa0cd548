#pragma once

#include "engine/base/named_enum.h"

namespace dw {

// The kinds of ground. NotWalkable only serves to build a mesh, and is never found on one.
NAMED_ENUM(NavArea, Default = 0, Jump = 1, NotWalkable = 2);

// A mask of areas has bit n set for area n.
constexpr int AreaMask(NavArea area) { return 1 << static_cast<int>(area); }
constexpr int kAllAreas = AreaMask(NavArea::Default) | AreaMask(NavArea::Jump);

}  // namespace dw
