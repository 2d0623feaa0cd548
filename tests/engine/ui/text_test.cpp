/*
 * Tests how marked text is parsed into letters and how letters are laid out into lines, calling
 * both functions directly with no interface built. Parsing never rejects its input here: what is
 * not a whole code is kept as letters, and broken bytes become replacement letters.
 */
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_layout.h"
#include "support/support.h"

namespace dw {
namespace {

// Each letter, then r or g for its colour and / if it is italic.
std::string Spelt(std::string_view text) {
  std::string spelt;
  for (const MarkedLetter& letter : ParseMarkup(text)) {
    // Letters beyond ASCII are spelt as their code in hex, so that a replacement letter can be
    // seen as <FFFD>.
    spelt += letter.code < 128 ? std::string(1, letter.code)
                               : fmt::format("<{:X}>", static_cast<uint32_t>(letter.code));
    // Enough for these cases, whose colours are pure red and pure green.
    if (letter.colour) spelt += letter.colour->r == 1 ? 'r' : 'g';
    if (letter.italic) spelt += '/';
  }
  return spelt;
}

TEST(Markup, ForgivesWhatWritersLeaveOpen) {
  // Colours nest, so [-] goes back to the one before, and C is red again. Italics do not: one [/i]
  // ends two [i]. A closing code with nothing to close is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"[FF0000]A[00ff00]B[-]C[-]D", "ArBgCrD"},
      {"[-]A[FF0000]B", "ABr"},
      {"[i][i]A[/i]B[/i]", "A/B"},
      {"[FF00]A[x][FF0000", "[FF00]A[x][FF0000"},
      {"A[", "A["},
      {"é—\xFF\xE2\x80", "<E9><2014><FFFD><FFFD>"},
      // Too long a spelling of "/", a surrogate half, one past the last letter, the last letter.
      {"\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80\xF4\x8F\xBF\xBF", "<FFFD><FFFD><FFFD><10FFFF>"}};
  for (const auto& [text, spelt] : cases) EXPECT_EQ(Spelt(text), spelt);
}

TEST(TextLayout, WrapsAtBlanksKeepsEmptyLinesAndAlignsToItsPivot) {
  const float word = LayOutText("Howdy", {}, {}, {}).bounds.Size().x;
  // The width holds one word but not two, which gives the lines Howdy, Howdy, an empty one and Ho.
  // Blanks and codes make no glyphs, hence 5 + 5 + 2. The pivot is the top right corner, so pens
  // lie at negative x.
  const TextLayout text = LayOutText("[FF0000]Howdy[-]  Howdy\n\nHo", {}, {word * 1.5f, 0}, {1, 1});
  EXPECT_EQ(text.lineCount, 4);
  ASSERT_EQ(text.glyphs.size(), 12u);
  EXPECT_NEAR(text.glyphs[0].pen.x, -word, 1e-3f);
  EXPECT_NEAR(text.glyphs[5].pen.x, -word, 1e-3f);
  // Glyph 10 starts the fourth line, three line heights of 15 * 1.25 below the first.
  EXPECT_NEAR(text.glyphs[0].pen.y - text.glyphs[10].pen.y, 3 * 15 * 1.25f, 1e-3f);
  EXPECT_NEAR(text.bounds.high.y, 0, 1e-3f);
}

TEST(TextLayout, ShrinksRatherThanOverflowOrSplitAWord) {
  const TextLayout word = LayOutText("Cemetery", {}, {50, 0}, Vec2(0.5f));
  EXPECT_EQ(word.lineCount, 1);
  // The lower bound checks that the word shrinks no further than it must.
  EXPECT_THAT(word.bounds.Size().x, testing::AllOf(testing::Gt(47), testing::Le(50)));

  const char* speech = "Huh, you are back! Going to take down some bad guys, don't ya?";
  EXPECT_LE(LayOutText(speech, {}, {150, 40}, {}).bounds.Size().y, 40);
  EXPECT_GT(LayOutText(speech, {.shrink = false}, {150, 40}, {}).bounds.Size().y, 40);
  // Shrinking has its limit: in a width of 1 the word is split after all, one letter to a line.
  EXPECT_EQ(LayOutText("Cemetery", {}, {1, 1}, {}).lineCount, 8);
}

}  // namespace
}  // namespace dw
