// Labels read UTF-8 with these marks:
//
//   [E71E1D]red [36D80F]green[-] red again[-]    colours nest; [RRGGBBAA] has an alpha too
//   [i]italic[/i]
//
// A mark that is never closed holds to the end, a stray "[-]" or "[/i]" is dropped, and any other
// bracket is plain text.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"

namespace dw {

struct MarkedLetter {
  char32_t code = 0;
  std::optional<Colour> colour;
  bool italic = false;
};

// Bytes that are not UTF-8 become U+FFFD.
std::vector<MarkedLetter> ParseMarkup(std::string_view text);

}  // namespace dw
