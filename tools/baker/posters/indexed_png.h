// Pictures of few colours, as printed matter is, stored as PNG files of a colour table and one byte
// a pixel: a fraction of the size of full colour, which matters for what the installed game ships.
#pragma once

#include <string>

#include "engine/render/image.h"

namespace dw::baker {

// Chooses at most `colours` colours for the picture, from 2 to 256, by splitting the box of its
// colours where they spread most, and maps every pixel to the nearest of them. Opaque pictures
// only: alpha is dropped.
std::string ToIndexedPng(const Image& image, int colours);

}  // namespace dw::baker
