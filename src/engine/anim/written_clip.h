// Clips written by hand, for cameras and other plain nodes:
//
//   {
//     "name": "FlyIn",
//     "loops": false,
//     "smooth": true,            curves through the keys, and eases in and out at the ends
//     "tracks": [{
//       "node": "Lens",          left out for the node that plays the clip
//       "position": [[0, [0, 9, -20]], [2.5, [0, 2, -4]]],      keys are [seconds, value]
//       "rotation": [[0, [25, 0, 0]], [2.5, [0, 360, 0]]],      Euler angles, so whole turns count
//       "scale": [[0, 1], [1, 2]]
//     }]
//   }
//
// The clip ends with its last key, unless it is given a "length".
#pragma once

#include "engine/io/model_data.h"

namespace dw {

// Throws an Error that names the field.
ClipData ReadWrittenClip(const Json& json);

}  // namespace dw
