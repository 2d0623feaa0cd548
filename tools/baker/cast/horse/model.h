#pragma once

#include "baker/cast/skeletons/horse.h"
#include "baker/kit/solids.h"
#include "baker/rig/bundles.h"

namespace dw::baker::horse {

// The saddled horse, in metres.
Shape Model(Detail detail);

// These two are at the size at which the horse is drawn. The bridle is in the skull's own frame.
Shape Saddlery(const Rings& barrel, Detail detail);
Shape Bridle(const Rings& skull);

}  // namespace dw::baker::horse
