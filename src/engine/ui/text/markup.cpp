/*
 * Splits UTF-8 text into letters that carry the colour and slant in force, eating the view from
 * its front. Marks that are not recognised stay in place and are read as ordinary letters.
 * TakeLetter removes at least one byte, so the loop ends on any input.
 */
#include "engine/ui/text/markup.h"

#include <bit>
#include <charconv>

namespace dw {
namespace {

constexpr char32_t kReplacementLetter = 0xFFFD;

bool Take(std::string_view& text, std::string_view mark) {
  if (!text.starts_with(mark)) return false;
  text.remove_prefix(mark.size());
  return true;
}

std::optional<Colour> TakeColour(std::string_view& text) {
  if (!text.starts_with('[')) return std::nullopt;
  uint32_t bits = 0;
  const char* digits = text.data() + 1;
  const size_t count = std::from_chars(digits, text.data() + text.size(), bits, 16).ptr - digits;
  // In "[FF8000]" the count is 6 and 8 bytes go. With 8 digits the last two are the alpha, 80
  // giving 128 / 255.
  if ((count != 6 && count != 8) || !text.substr(count + 1).starts_with(']')) return std::nullopt;
  text.remove_prefix(count + 2);
  return count == 6 ? HexColour(bits) : HexColour(bits >> 8, (bits & 255) / 255.f);
}

char32_t TakeLetter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length. C3 A9 has two: 3 from the first byte, shifted by 6 and
  // joined with 29, makes E9.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementLetter;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left, since it may begin the next letter.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementLetter;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // A letter spelt with more bytes than it needs, a surrogate half, or beyond the last letter.
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  constexpr char32_t kLast = 0x10FFFF;
  if (code < kShortest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > kLast) {
    return kReplacementLetter;
  }
  return code;
}

}  // namespace

std::vector<MarkedLetter> ParseMarkup(std::string_view text) {
  std::vector<MarkedLetter> letters;
  std::vector<std::optional<Colour>> colours{std::nullopt};
  bool italic = false;
  while (!text.empty()) {
    if (Take(text, "[i]")) {
      italic = true;
    } else if (Take(text, "[/i]")) {
      italic = false;
    } else if (Take(text, "[-]")) {
      // The first entry, no colour, stays, so a surplus mark does nothing.
      if (colours.size() > 1) colours.pop_back();
    } else if (const std::optional<Colour> colour = TakeColour(text)) {
      colours.push_back(colour);
    } else if (!Take(text, "\r")) {
      letters.push_back({TakeLetter(text), colours.back(), italic});
    }
  }
  return letters;
}

}  // namespace dw
