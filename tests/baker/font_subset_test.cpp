/*
 * Checks the font cutter in two steps: which letters a text needs beyond ASCII, and whether a cut
 * font still draws them. HarfBuzz reads the result, so the cut must be a font that another library
 * accepts.
 */
#include "baker/sprites/font_subset.h"

#include <hb.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/base/error.h"

namespace dw::baker {
namespace {

// A file that cannot be opened gives an empty string, which the caller must check for.
std::string Read(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Whether the font has a glyph of its own for the letter.
bool Draws(const std::string& font, char32_t letter) {
  // The blob only points at the bytes of `font`, which must therefore outlive it.
  hb_blob_t* blob = hb_blob_create(font.data(), static_cast<unsigned>(font.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  // Face 0 is the first font of a collection such as the .ttc below.
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* shaper = hb_font_create(face);
  hb_codepoint_t glyph = 0;
  const bool found = hb_font_get_nominal_glyph(shaper, letter, &glyph) && glyph != 0;
  hb_font_destroy(shaper);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return found;
}

TEST(FontSubset, FindsTheLettersBeyondAsciiInUtf8) {
  EXPECT_EQ(LettersBeyondAscii("Ad GO: not found (需为)"), (std::set<char32_t>{0x9700, 0x4E3A}));
  EXPECT_EQ(LettersBeyondAscii("plain, é and —"), (std::set<char32_t>{0xE9, 0x2014}));
  EXPECT_TRUE(LettersBeyondAscii("").empty());
}

TEST(FontSubset, KeepsTheLettersAskedForAndLittleElse) {
  const std::string whole = Read("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  ASSERT_FALSE(whole.empty());
  const std::string cut = SubsetFont(whole, {U'需', U'为'});
  EXPECT_TRUE(Draws(cut, U'需'));
  EXPECT_TRUE(Draws(cut, U'为'));
  // Nobody asks for A: ASCII stays in any case.
  EXPECT_TRUE(Draws(cut, U'A'));
  EXPECT_FALSE(Draws(cut, U'体')) << "a letter nobody asked for";
  EXPECT_LT(cut.size(), whole.size() / 50);
  EXPECT_THROW(SubsetFont("not a font", {}), Error);
}

}  // namespace
}  // namespace dw::baker
