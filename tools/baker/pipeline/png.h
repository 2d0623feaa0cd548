// The baker's PNG files: as small as they can be without losing a pixel.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace dw::baker {

// A colour table when the picture has 256 colours or fewer, no alpha channel when it is opaque
// everywhere, and each row filtered the way that packs it best. The same picture always gives the
// same bytes.
std::string EncodePng(const Image& image);

// PNG's kinds of pixel that the baker writes.
enum class PngPixels : char { Rgb = 2, Indexed = 3, Rgba = 6 };

// A whole file from rows that carry their filter bytes already; `palette` is RGB triples and
// `opacities` the alpha of the first palette entries, for an indexed picture.
std::string PngFile(IVec2 size, PngPixels pixels, std::string_view rows,
                    std::string_view palette = {}, std::string_view opacities = {});

}  // namespace dw::baker
