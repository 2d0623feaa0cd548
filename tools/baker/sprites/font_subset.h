// Cuts a font down to the letters that are needed, so that a large font for a few lines of text
// costs kilobytes rather than megabytes.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace dw::baker {

// Every code point of the UTF-8 text above plain ASCII, which is always kept.
std::set<char32_t> LettersBeyondAscii(std::string_view utf8);

// The first face of a font file (a collection too), with only those letters, the printable ASCII
// ones and Latin-1. Throws when the font cannot be read or cut.
std::string SubsetFont(const std::string& font, const std::set<char32_t>& letters);

}  // namespace dw::baker
