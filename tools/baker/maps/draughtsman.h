#pragma once

#include <span>
#include <string>

#include "baker/maps/survey.h"
#include "engine/render/image.h"

namespace dw::baker::maps {

// The places of one sheet and the country between them, as SVG elements. They use the classes and
// the symbols of content/maps/symbols.svg.
std::string DrawPlaces(const Sheet& sheet, std::span<const Survey> surveys);

// Gives a finished picture the stains and the grain of old paper.
void Age(Image& picture);

}  // namespace dw::baker::maps
