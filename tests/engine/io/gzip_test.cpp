/*
 * Packs bytes with Gzip, unpacks them with Gunzip, and checks that damaged streams are refused.
 * Model() supplies a text of about three million bytes that the tests share. The last test goes
 * through a folder of assets, where packed files are read back unpacked and an error names the
 * file.
 */
#include "engine/io/gzip.h"

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "support/support.h"

namespace dw {
namespace {

using testing::HasSubstr;

// Bytes that pack well but not to nothing, larger than one step of the reader's buffer.
const std::string& Model() {
  static const std::string bytes = [] {
    // The two remainders repeat together only after 97 * 13 = 1261 lines, which gives the packer
    // long repeats to find.
    std::string lines;
    for (int i = 0; lines.size() < 3'000'000; ++i)
      lines += fmt::format("v {} {}\n", i % 97, i % 13);
    return lines;
  }();
  return bytes;
}

TEST(Gzip, UnpacksWhatItPackedAndPacksTheSameBytesAlike) {
  // The second input starts with gzip's own two marker bytes, so contents that look packed must
  // still be packed and come back unchanged.
  for (const std::string& bytes : {std::string(), std::string("\x1f\x8b\0", 3), Model()}) {
    const std::string packed = Gzip(bytes);
    EXPECT_TRUE(IsGzip(packed));
    EXPECT_EQ(Gunzip(packed), bytes);
    EXPECT_EQ(Gzip(bytes), packed);
  }
  EXPECT_LT(Gzip(Model()).size(), Model().size() / 10);
  for (const std::string_view other : {"glTF", "\x89PNG", "RIFF", "PK\3\4", "{", "\x1f"}) {
    EXPECT_FALSE(IsGzip(other)) << other;
  }
}

TEST(Gzip, RefusesADamagedOrShortenedStream) {
  const std::string packed = Gzip(Model());
  std::string flipped = packed;
  flipped[packed.size() / 2] ^= 0x55;
  std::string badSum = packed;
  // A gzip stream ends with four bytes of checksum and four of length, so the sixth byte from the
  // end falls in the checksum while the packed data stays whole.
  badSum[packed.size() - 6] ^= 1;
  for (const std::string& stream :
       {packed.substr(0, packed.size() / 2), packed.substr(0, packed.size() - 1), flipped, badSum,
        packed + "more", std::string("\x1f\x8b")}) {
    EXPECT_THAT(test::ErrorOf([&] { Gunzip(stream); }), HasSubstr("damaged"));
  }
}

TEST(Gzip, FolderAssetsUnpackStoredFilesAndNameADamagedOne) {
  const auto folder = test::Folder() / "data";
  WriteFile(folder / "Places/plain.json", "{}");
  WriteFile(folder / "Places/scenery.glb", Gzip(Model()));
  WriteFile(folder / "Places/broken.glb", Gzip(Model()).substr(0, 1000));
  const AssetSourcePtr source = FolderAssets(folder);
  EXPECT_EQ(source->Read("Places/plain.json"), "{}");
  EXPECT_EQ(source->Read("Places/scenery.glb"), Model());
  EXPECT_THAT(test::ErrorOf([&] { source->Read("Places/broken.glb"); }),
              HasSubstr("Places/broken.glb: the packed stream is damaged"));
}

}  // namespace
}  // namespace dw
