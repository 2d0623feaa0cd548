/*
 * Turns marked-up text into glyphs placed in a box. The letters are measured once, in ems, so the
 * same measures serve whatever size is tried. LayOutText breaks them into lines and, while the
 * result does not fit, shrinks the size and breaks them afresh, since at a smaller size more ems
 * go on a line. The last attempt is then placed from the top line down.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"
#include "engine/ui/text/markup.h"

namespace dw {
namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShare = 0.4f;  // of the font size; below it nothing could be read

// Measures are in ems.
struct Letter : MarkedLetter {
  Font::Glyph glyph;
  float gap = 0;  // from the letter before it, when that is on the same line
};

struct Line {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;
};

struct Paragraphs {
  std::vector<Line> lines;
  float width = 0;
  bool splitsAWord = false;
};

bool IsBlank(const Letter& letter) { return letter.code == ' ' || letter.code == '\t'; }

std::vector<Letter> Measure(std::string_view text, const TextFormat& format, Font& font) {
  std::vector<Letter> letters;
  for (MarkedLetter marked : ParseMarkup(text)) {
    if (format.capitals && marked.code >= 'a' && marked.code <= 'z') marked.code += 'A' - 'a';
    const char32_t shown = marked.code == '\t' ? ' ' : marked.code;
    const float kerning = letters.empty() ? 0 : font.Kerning(letters.back().code, shown);
    letters.push_back({marked, font.GlyphOf(shown), kerning + format.letterSpacing});
  }
  return letters;
}

// Adds the line that starts at `begin`, and returns where the next one does.
size_t TakeLine(const std::vector<Letter>& letters, size_t begin, float limit, Paragraphs& out) {
  Line line{begin, begin, 0};
  Line atLastBreak = line;
  float pen = 0;
  size_t i = begin;
  for (; i < letters.size() && letters[i].code != '\n'; ++i) {
    pen += (i > begin ? letters[i].gap : 0) + letters[i].glyph.advance;
    if (IsBlank(letters[i])) {
      // `line` ends at its last visible letter, so a break here leaves the blanks out of the
      // width.
      atLastBreak = line;
    } else if (pen <= limit || line.end == begin) {
      // The first visible letter is taken even when it is too wide, or the text would never
      // advance.
      line = {begin, i + 1, pen};
    } else {
      const bool canBreak = atLastBreak.end > begin;
      out.splitsAWord |= !canBreak;
      // Blanks at a break belong to neither line. The skip ends at letter i at the latest, as that
      // one is not blank.
      size_t next = out.lines.emplace_back(canBreak ? atLastBreak : line).end;
      while (IsBlank(letters[next])) ++next;
      return next;
    }
  }
  out.lines.push_back(line);
  // At the end of the text this is size() + 1, which stops the loop in BreakLines. After a closing
  // newline it is size(), which gives one more, empty line, so there is always a line for the
  // maximum there.
  return i + 1;
}

Paragraphs BreakLines(const std::vector<Letter>& letters, float limit) {
  Paragraphs text;
  for (size_t next = 0; next <= letters.size();) next = TakeLine(letters, next, limit, text);
  text.width = std::ranges::max(text.lines, {}, &Line::width).width;
  return text;
}

float ShareOfSlack(TextAlign align, float pivot) {
  if (align == TextAlign::Auto) return pivot;
  return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

}  // namespace

void TextFormat::Describe(Fields& fields) {
  fields("font", font)("fontSize", fontSize)("lineSpacing", lineSpacing);
  fields("letterSpacing", letterSpacing)("align", align)("capitals", capitals);
  fields("wrap", wrap)("shrink", shrink);
}

TextLayout LayOutText(std::string_view text, const TextFormat& format, Vec2 box, Vec2 pivot) {
  if (text.empty() || format.fontSize <= 0) return {};
  Font& font = Font::Named(format.font);
  const std::vector<Letter> letters = Measure(text, format, font);
  const Vec2 limit(box.x > 0 ? box.x : kInfinity, box.y > 0 ? box.y : kInfinity);

  float size = format.fontSize;
  Paragraphs broken;
  Vec2 extent;
  // At size 20 a box 100 wide takes 5 ems to the line. From 15, shrinking stops after 22 steps at
  // about 6.1, and that layout is kept even if it overflows or splits a word.
  for (;; size *= kShrinkStep) {
    broken = BreakLines(letters, format.wrap ? limit.x / size : kInfinity);
    extent = Vec2(broken.width, 1 + (broken.lines.size() - 1) * format.lineSpacing) * size;
    const bool fits = !broken.splitsAWord && extent.x <= limit.x && extent.y <= limit.y;
    if (fits || !format.shrink || size * kShrinkStep < format.fontSize * kSmallestShare) break;
  }

  const float share = ShareOfSlack(format.align, pivot.x);
  const float boxWidth = box.x > 0 ? box.x : extent.x;
  // With a box of 100, a line of 60 and both pivot and share at 0.5, this is 40 * 0.5 - 50 = -30.
  const auto leftOf = [&](float width) { return (boxWidth - width) * share - boxWidth * pivot.x; };
  const Vec2 low(leftOf(extent.x), -extent.y * pivot.y);
  TextLayout layout{.fontSize = size,
                    .lineCount = static_cast<int>(broken.lines.size()),
                    .bounds = {low, low + extent}};

  // Capitals stand in the middle of their line, which is what the eye takes for centred.
  float baseline = layout.bounds.high.y - size * (1 + font.CapHeight()) / 2;
  for (const Line& line : broken.lines) {
    float pen = leftOf(line.width * size);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters[i];
      // The pen must move as it does in TakeLine, or the line would miss the width it was aligned
      // by.
      if (i > line.begin) pen += letter.gap * size;
      if (!IsBlank(letter)) {
        layout.glyphs.push_back(
            {letter.glyph.index, {pen, baseline}, letter.colour, letter.italic});
      }
      pen += letter.glyph.advance * size;
    }
    baseline -= size * format.lineSpacing;
  }
  return layout;
}

}  // namespace dw
