/*
 * Trims decimals for display, and cuts or counts UTF-8 text by code points, which start at each
 * byte not of the form 10xxxxxx.
 */
#include "adlib/texts.h"

#include <fmt/format.h>

namespace dw::ad_texts {
namespace {

bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string UpToThreeDecimals(double value) {
  std::string text = fmt::format("{:.3f}", value);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A small negative such as -0.0001 is trimmed to "-0".
  return text == "-0" ? "0" : text;
}

std::string CutCodePoints(std::string_view text, size_t most) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (Continues(text[at])) continue;
    // Stops at the start of the first code point too many, so the last one kept is whole.
    if (count == most) return std::string(text.substr(0, at));
    ++count;
  }
  return std::string(text);
}

size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (const char c : text) count += !Continues(c);
  return count;
}

}  // namespace dw::ad_texts
