/*
 * Checks the PNG reader against stb_image, and the writer by reading back what it wrote. The
 * helpers build files by hand: rows of seeded noise, filter bytes included, pass through Stored
 * into a zlib stream, Chunk frames them with length and checksum, and Png joins the chunks. The
 * same file then goes to ByLibrary and to Image::FromPng, whose pixels must be equal. For smaller
 * sizes the expected picture is the whole one put through Halved. Damaged files are made by
 * spoiling one part of a sound one.
 */
#include <stb_image.h>

#include "engine/base/random.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/gzip.h"
#include "engine/render/image.h"
#include "support/support.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// PNG and the checksum of zlib put the highest byte first: 258 becomes 0, 0, 1, 2.
std::string BigEndian(uint32_t value) {
  return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

// The length counts the data alone, while the checksum covers the type as well, so an empty chunk
// still has a checksum of its four letters.
std::string Chunk(std::string_view type, std::string_view data) {
  const std::string checked = std::string(type) + std::string(data);
  return BigEndian(uint32_t(data.size())) + checked + BigEndian(Crc32(checked));
}

// A zlib stream of stored blocks: the bytes as they are, framed and checked.
std::string Stored(std::string_view bytes) {
  std::string stream = "\x78\x01";
  // The Adler-32 sums, which start at 1 and 0. A single byte of 97 leaves both at 98. Bytes are
  // read as unsigned, or those above 127 would count as negative where char is signed.
  uint32_t low = 1, high = 0;
  for (const char byte : bytes) {
    low = (low + uint8_t(byte)) % 65521;
    high = (high + low) % 65521;
  }
  // A stored block holds at most 65535 bytes. This smaller size splits longer pictures, so 2500
  // bytes become blocks of 1000, 1000 and 500.
  constexpr size_t kBlock = 1000;
  size_t at = 0;
  // The test comes last so that empty input still gets its one final block, without which the
  // stream would have no end.
  do {
    const size_t length = std::min(kBlock, bytes.size() - at);
    const bool last = at + length == bytes.size();
    // The lowest bit marks the last block, and the zero bits above it say that the block is
    // stored.
    stream += char(last);
    // The length goes lowest byte first and is followed by its complement, which a decoder checks:
    // 1000 is E8 03, then 17 FC.
    stream += {char(length), char(length >> 8), char(~length), char(~length >> 8)};
    stream += bytes.substr(at, length);
    at += length;
  } while (at < bytes.size());
  return stream + BigEndian(high << 16 | low);
}

// What the header chunk says of a picture. The kind is PNG's colour type: 0 gray, 2 colour, 3 a
// table, 4 gray with opacity, 6 colour with opacity. The depth is in bits a sample, not a pixel.
struct Layout {
  IVec2 size;
  int kind, depth;
  // This only sets the flag in the header. The rows are not put into interlaced order, so it suits
  // a picture of one pixel, whose first pass holds everything.
  bool interlaced = false;
};

// A PNG file of `layout` whose unpacked pixels, filter bytes and all, are `rows`.
std::string Png(const Layout& layout, std::string_view rows, std::string_view before = "") {
  std::string header = BigEndian(layout.size.x) + BigEndian(layout.size.y);
  // The two zeros are the compression and filter methods, the only ones PNG defines. What is
  // passed as `before` follows this chunk, since a table and its opacities must precede the
  // pixels.
  header += {char(layout.depth), char(layout.kind), 0, 0, char(layout.interlaced)};
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + std::string(before) +
         Chunk("IDAT", Stored(rows)) + Chunk("IEND", "");
}

// Samples a pixel, indexed by colour type. PNG has no types 1 and 5, hence their zeros, and a type
// beyond 6 throws.
int Channels(int kind) { return std::array{1, 0, 3, 1, 2, 0, 4}.at(kind); }

// Rows of noise, each under the next of the five filters. A table's rows are left unfiltered, so
// that their indices stay below `colours`.
std::string NoisyRows(const Layout& layout, int colours = 256) {
  Random random(11);
  // A row takes whole bytes, so the bits are rounded up: 13 pixels of one bit need 2 bytes. The
  // filter byte comes on top.
  const size_t length = (size_t(layout.size.x) * Channels(layout.kind) * layout.depth + 7) / 8;
  std::string rows;
  for (int y = 0; y < layout.size.y; ++y) {
    rows += char(layout.kind == 3 ? 0 : y % 5);
    for (size_t i = 0; i < length; ++i) {
      int packed = 0;
      // Fills one byte, sample by sample: four rounds at depth 2, and a single round at depth 8 or
      // 16, as the length already counts bytes.
      for (int bit = 0; bit < 8; bit += layout.depth) {
        // A table's samples stay below both the colours asked for and what the depth can hold: 3
        // colours at depth 1 still give only 0 and 1. Other kinds may take whatever bits come.
        const int most = layout.kind == 3 ? std::min(colours, 1 << layout.depth) : 256;
        packed = packed << std::min(layout.depth, 8) | random.Below(most);
      }
      rows += char(packed);
    }
  }
  return rows;
}

// Unfiltered rows of 8 or 16-bit samples, a third of whose pixels are `key`, two bytes a sample.
std::string KeyedRows(const Layout& layout, std::string_view key) {
  Random random(13);
  std::string pixel;
  for (size_t i = 0; i < key.size(); i += 2) {
    // A key has two bytes a sample whatever the depth, so an 8-bit picture uses the second: 00 40
    // becomes 40.
    pixel += layout.depth == 16 ? key.substr(i, 2) : key.substr(i + 1, 1);
  }
  std::string rows;
  for (int y = 0; y < layout.size.y; ++y) {
    rows += '\0';
    for (int x = 0; x < layout.size.x; ++x) {
      // Drawn once a pixel, since a key makes a pixel clear only when its samples match together.
      const bool keyed = random.Below(3) == 0;
      for (const char byte : pixel) rows += keyed ? byte : char(random.Below(256));
    }
  }
  return rows;
}

std::string Palette(int colours) {
  std::string table;
  // The first and third values wrap past 255, but 255 - i differs for each of up to 256 colours,
  // so a wrong index shows up in the pixels.
  for (int i = 0; i < colours; ++i) table += {char(i * 7), char(255 - i), char(i * 13)};
  return Chunk("PLTE", table);
}

// For a table this is one byte a colour, and colours beyond the end are opaque. For gray and
// colour pictures it is the key instead.
std::string Opacities(std::string_view values) { return Chunk("tRNS", values); }

// What the library decoder makes of the file, at full size.
std::vector<Pixel> ByLibrary(std::string_view png) {
  IVec2 size;
  // The final 4 asks for four channels whatever the file holds, which lets the buffer be viewed as
  // pixels. A failed decode returns an empty vector.
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                           int(png.size()), &size.x, &size.y, nullptr, 4);
  if (!decoded) return {};
  const auto* pixels = reinterpret_cast<const Pixel*>(decoded);
  std::vector<Pixel> whole(pixels, pixels + size_t(size.x) * size.y);
  stbi_image_free(decoded);
  return whole;
}

// The picture as it was made before rows were halved as they were read: whole, then shrunk.
std::vector<Pixel> Halved(const std::vector<Pixel>& whole, int width, int halvings) {
  // Callers compare a picture halved 0 times with the whole one directly and do not come here for
  // it.
  std::vector<Pixel> halved;
  Shrink(whole, width, true, halvings, halved);
  return halved;
}

bool Same(const Image& image, const std::vector<Pixel>& pixels) {
  return std::ranges::equal(image.Pixels(), pixels);
}

TEST(Png, ReadsEveryKindAndDepthAsTheLibraryDoes) {
  // The length is given because the leading zero would otherwise end the string.
  const std::string gray = std::string("\0\x40", 2), colour = gray + "\x12\x34" + gray;
  // A width of 13 leaves the last byte of a row partly used at depths below 8, and 7 rows are
  // enough to meet the five filters.
  const struct {
    Layout layout;
    std::string table, key;  // the key is the colour that stands for none
  } cases[] = {
      {{{13, 7}, 0, 1}},
      {{{13, 7}, 0, 2}},
      {{{13, 7}, 0, 4}},
      {{{13, 7}, 0, 8}},
      {{{13, 7}, 0, 16}},
      {{{13, 7}, 0, 8}, "", gray},
      {{{13, 7}, 4, 8}},
      {{{13, 7}, 4, 16}},
      {{{13, 7}, 2, 8}},
      {{{13, 7}, 2, 16}},
      {{{13, 7}, 2, 8}, "", gray + gray + gray},
      {{{13, 7}, 2, 16}, "", colour},
      {{{13, 7}, 6, 8}},
      {{{13, 7}, 6, 16}},
      {{{13, 7}, 3, 1}, Palette(2)},
      {{{13, 7}, 3, 2}, Palette(3)},
      {{{13, 7}, 3, 4}, Palette(16) + Opacities("\x10\x80")},
      {{{13, 7}, 3, 8}, Palette(200) + Opacities(std::string(150, '\x33'))},
      {{{1, 1}, 6, 8}},
      {{{1, 1}, 6, 8, true}},  // interlaced: handed to the library
  };
  for (const auto& c : cases) {
    const Layout& layout = c.layout;
    SCOPED_TRACE(testing::Message() << "kind " << layout.kind << ", depth " << layout.depth
                                    << (c.key.empty() ? "" : " with a key"));
    // The count of colours matters to tables only: 200 suits the 8-bit one, and 3 is within the
    // smaller ones, cut to 2 at one bit.
    const std::string rows =
        c.key.empty() ? NoisyRows(layout, layout.depth == 8 ? 200 : 3) : KeyedRows(layout, c.key);
    const std::string png = Png(layout, rows, c.table + (c.key.empty() ? "" : Opacities(c.key)));
    const std::vector<Pixel> expected = ByLibrary(png);
    ASSERT_FALSE(expected.empty());
    const Image image = Image::FromPng(png);
    ASSERT_EQ(image.Size(), layout.size);
    EXPECT_TRUE(Same(image, expected));
  }
}

// A few of the baked pictures of each kind the game ships: colour with and without opacity, and
// tables with and without opacities.
std::vector<std::string> BakedPictures() {
  return {"Maps/Tunnel.png",   "Sprites/kit1.png",        "Sprites/hud0.png",
          "AdPosters/1x2.png", "Textures/grit.png",       "Textures/lettering.png",
          "Textures/rut.png",  "Textures/emblem-main.png"};
}

TEST(Png, ReadsTheBakedPicturesAsTheLibraryDoesAtEveryHalving) {
  for (const std::string& name : BakedPictures()) {
    SCOPED_TRACE(name);
    const std::string png = ReadFile(DataFolder() / "Resources" / name);
    const std::vector<Pixel> whole = ByLibrary(png);
    const IVec2 size = Image::PngSize(png);
    ASSERT_FALSE(whole.empty());
    for (int halvings = 0; halvings <= 3; ++halvings) {
      SCOPED_TRACE(halvings);
      const Image image = Image::FromPng(png, [&] { return halvings; });
      ASSERT_EQ(image.Size(), size >> halvings);
      EXPECT_TRUE(Same(image, halvings == 0 ? whole : Halved(whole, size.x, halvings)));
    }
  }
}

TEST(Png, ReadsBackWhatItWritesAtOddSizes) {
  Random random(5);
  for (const IVec2& size : {IVec2(1, 1), IVec2(37, 5), IVec2(3, 70), IVec2(129, 17)}) {
    Image image(size);
    for (Pixel& pixel : image.Pixels()) {
      // Opacity is drawn apart from the colour, so faint pixels too must keep their colour through
      // writing and reading.
      pixel = Pixel(random.Below(256), random.Below(256), random.Below(256), random.Below(256));
    }
    const std::string png = image.ToPng();
    const std::vector<Pixel> whole(image.Pixels().begin(), image.Pixels().end());
    for (int halvings = 0; halvings <= 3; ++halvings) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << " halved " << halvings);
      const Image back = Image::FromPng(png, [&] { return halvings; });
      ASSERT_EQ(back.Size(), size >> halvings);
      EXPECT_TRUE(Same(back, halvings == 0 ? whole : Halved(whole, size.x, halvings)));
    }
  }
}

TEST(Png, TheLastAnswerOfHowOftenToHalveStands) {
  Random random(3);
  Image image({64, 48});
  for (Pixel& pixel : image.Pixels()) pixel = Pixel(random.Below(256), 90, 30, random.Below(256));
  const std::string png = image.ToPng();
  const std::vector<Pixel> whole(image.Pixels().begin(), image.Pixels().end());
  const struct {
    std::vector<int> answers;  // the last repeats
    int halvings;
  } cases[] = {{{0, 2}, 2}, {{1, 3}, 3}, {{3, 1}, 1}, {{2, 0}, 0}, {{3, 2, 1}, 1}};
  for (const auto& c : cases) {
    // Counts the reader's questions. With answers 3, 2, 1 it hears 3, 2, 1, 1 and so on, and the
    // case passes only if it asks often enough to reach the last and can go back on a size begun
    // with.
    size_t asked = 0;
    const Image back =
        Image::FromPng(png, [&] { return c.answers[std::min(asked++, c.answers.size() - 1)]; });
    SCOPED_TRACE(testing::Message() << "first " << c.answers[0] << ", last " << c.halvings);
    ASSERT_EQ(back.Size(), image.Size() >> c.halvings);
    EXPECT_TRUE(Same(back, c.halvings == 0 ? whole : Halved(whole, 64, c.halvings)));
  }
}

TEST(Png, RefusesADamagedPicture) {
  const Layout layout{{9, 4}, 3, 8};
  const std::string rows = NoisyRows(layout, 4);
  const std::string sound = Png(layout, rows, Palette(4));
  // The undamaged file must be accepted first, or the refusals below would prove nothing.
  ASSERT_EQ(Image::FromPng(sound).Size(), layout.size);
  std::string badChecksum = sound;
  // Skips the four letters of the type and two bytes of data, then flips a bit that the chunk's
  // checksum already covers.
  badChecksum[sound.find("IDAT") + 6] ^= 1;
  std::string badFilter = rows;
  // A row is a filter byte and 9 indices, so offset 10 is the second row's filter, and filters end
  // at 4.
  badFilter[10] = 5;
  std::string badIndex = rows;
  // The first pixel of the first row, pointing past a table of 4 colours.
  badIndex[1] = 9;
  const std::string packed = Stored(rows);
  const std::string idat = Chunk("IDAT", packed);
  // Replaces the whole pixel chunk, length and checksum included. The new chunks carry right
  // checksums of their own, so the fault lies in the stream or in the order of chunks.
  const auto withPixels = [&](std::string_view pixels) {
    return sound.substr(0, sound.find(idat)) + std::string(pixels) + Chunk("IEND", "");
  };
  const std::string cases[] = {
      badChecksum,
      Png(layout, badFilter, Palette(4)),
      Png(layout, badIndex, Palette(4)),
      Png(layout, rows),  // no table
      Png(layout, rows,
          Palette(4) + Opacities(std::string(5, 'x'))),          // more opacities than colours
      Png(layout, rows.substr(0, rows.size() - 1), Palette(4)),  // a row short
      Png(layout, rows + '\0', Palette(4)),                      // a byte over
      withPixels(Chunk("IDAT", packed.substr(0, packed.size() - 1))),  // the check cut off
      withPixels(Chunk("IDAT", packed.substr(0, 20)) + Chunk("tEXt", "a") +
                 Chunk("IDAT", packed.substr(20))),  // the pixels interrupted
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(test::ErrorOf([&] { Image::FromPng(cases[i]); }), "the PNG picture is damaged");
  }
  // Cut anywhere, a picture is refused, whether in its header or after.
  for (size_t length = 0; length < sound.size(); ++length) {
    // Either message will do, since a cut within the signature leaves nothing to show that it is a
    // PNG. The longest cut lacks just one byte of the closing chunk's checksum.
    const std::string error = test::ErrorOf([&] { Image::FromPng(sound.substr(0, length)); });
    EXPECT_TRUE(error == "not a PNG picture" || error == "the PNG picture is damaged")
        << length << ": " << error;
  }
}

TEST(Png, SplitPixelsAndChunksItNeedNotKnowAreRead) {
  const Layout layout{{20, 6}, 2, 8};
  const std::string rows = NoisyRows(layout);
  const std::string packed = Stored(rows);
  const std::string png = Png(layout, rows);
  // Stepping back 4 from the type drops the chunk's length too, leaving signature and header. The
  // stream is then cut inside its own two-byte header, with an empty chunk between: the pieces
  // must be joined before they are unpacked.
  std::string split =
      png.substr(0, png.find("IDAT") - 4) + Chunk("tEXt", std::string_view("Title\0Dusk", 10)) +
      Chunk("IDAT", packed.substr(0, 1)) + Chunk("IDAT", "") + Chunk("IDAT", packed.substr(1, 50)) +
      Chunk("IDAT", packed.substr(51)) + Chunk("tIME", "1234567") + Chunk("IEND", "");
  EXPECT_TRUE(Same(Image::FromPng(split), ByLibrary(png)));
}

}  // namespace
}  // namespace dw
