#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace dw::baker {

// Throws an Error with the rasteriser's complaint.
Image RasteriseSvg(std::string_view svg, float pixelsPerUnit);

}  // namespace dw::baker
