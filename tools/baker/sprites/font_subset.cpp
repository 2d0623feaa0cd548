/*
 * Finds the code points a text needs and has HarfBuzz cut a font down to them. The HarfBuzz
 * objects are held by unique pointers, so a throw at any step still frees them.
 */
#include "baker/sprites/font_subset.h"

#include <hb-subset.h>

#include <memory>

#include "engine/base/error.h"

namespace dw::baker {
namespace {

// The freeing function is part of the type, so a pointer needs no deleter passed to it.
template <class T, void (*Free)(T*)>
struct Freed {
  void operator()(T* object) const { Free(object); }
};
using Blob = std::unique_ptr<hb_blob_t, Freed<hb_blob_t, hb_blob_destroy>>;
using Face = std::unique_ptr<hb_face_t, Freed<hb_face_t, hb_face_destroy>>;
using Input = std::unique_ptr<hb_subset_input_t, Freed<hb_subset_input_t, hb_subset_input_destroy>>;

}  // namespace

std::set<char32_t> LettersBeyondAscii(std::string_view utf8) {
  std::set<char32_t> letters;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is skipped, not read past.
    if (lead >= 0x80 && i + length <= utf8.size()) {
      // The mask drops the length bits of the lead byte. For C3 A9 the length is 2, so C3 & 1F
      // gives 3, and 3 << 6 | 29 gives E9.
      char32_t code = lead & (0x3F >> (length - 1));
      for (int k = 1; k < length; ++k) code = code << 6 | (utf8[i + k] & 0x3F);
      letters.insert(code);
    }
    i += length;
  }
  return letters;
}

std::string SubsetFont(const std::string& font, const std::set<char32_t>& letters) {
  constexpr char32_t kFirstPrintable = 0x20, kLastLatin1 = 0xFF;
  // The blob borrows the bytes of `font` without copying them, so the string must outlive it.
  const Blob blob(hb_blob_create(font.data(), static_cast<unsigned>(font.size()),
                                 HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Face face(hb_face_create(blob.get(), 0));
  const Input input(hb_subset_input_create_or_fail());
  // HarfBuzz answers bad data with an empty face instead of null, hence the count of glyphs.
  if (!input || hb_face_get_glyph_count(face.get()) == 0) throw Error("the font cannot be read");
  // Belongs to the input and is freed with it.
  hb_set_t* kept = hb_subset_input_unicode_set(input.get());
  hb_set_add_range(kept, kFirstPrintable, kLastLatin1);
  for (const char32_t letter : letters) hb_set_add(kept, letter);
  const Face subset(hb_subset_or_fail(face.get(), input.get()));
  if (!subset) throw Error("the font cannot be cut down");
  const Blob out(hb_face_reference_blob(subset.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(out.get(), &length);
  // Copied into the string before `out` lets the bytes go.
  return {data, length};
}

}  // namespace dw::baker
