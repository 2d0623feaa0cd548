// Our reader of PNG pictures. It unpacks the pixels a little at a time and unfilters them a row at
// a time, writing each finished row into the picture it returns, so that a decode holds little
// beside its result.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/image.h"

namespace dw {

// The size in a PNG file's header. Throws "not a PNG picture" unless the file begins with a PNG
// signature and a sound header.
IVec2 PngHeaderSize(std::string_view bytes);
// Throws "the PNG picture is damaged" unless its chunks run whole up to the last, "IEND". Their
// checksums are left to the decoding.
void CheckPngChunks(std::string_view bytes);

// Hands the picture's rows to `take` from the top, each once, halved `halvings` times as `Shrink`
// halves (premultiplied when halved at all); a row is only good during the call. False, before any
// row, for a sound PNG of a kind that it leaves to the library decoder (interlaced, or holding a
// chunk that it would need to understand and does not); throws "the PNG picture is damaged" for a
// damaged one, maybe after some rows. The size must have passed the picture size checks first.
using RowTaker = std::function<void(std::span<const Pixel>)>;
bool ReadPngRows(std::string_view bytes, int halvings, const RowTaker& take);

// The picture, halved `halvings` times as `Shrink` halves (premultiplied when halved at all).
// Gives nothing back for a sound PNG of a kind that it leaves to the library decoder (interlaced,
// or holding a chunk that it would need to understand and does not); throws "the PNG picture is
// damaged" for a damaged one. The size must have passed the picture size checks first.
std::optional<Image> DecodePng(std::string_view bytes, int halvings);

}  // namespace dw
