/*
 * Writes a small set of files as a zip archive and reads them back from memory and from disk, then
 * alters the archive's bytes to check that it is refused. The archive is also compared byte for
 * byte across time zones. The three files in kFiles serve throughout, and several offsets and
 * limits below follow from their names and sizes.
 */
#include "engine/io/zip.h"

#include "engine/io/files.h"
#include "support/support.h"

namespace dw {
namespace {

using test::ErrorOf;
using testing::HasSubstr;

const std::map<std::string, std::string> kFiles{
    {"aa/b.txt", std::string(5000, 'x')}, {"empty", ""}, {"raw", std::string("\0\1\2", 3)}};

TEST(Zip, FilesComeBackAndTheBytesDoNotDependOnTheTimeZone) {
  const std::string bytes = WriteZip(kFiles);
  const AssetSourcePtr zip = OpenZip("pack", bytes, ZipCheck::Everything);
  for (const auto& [path, contents] : kFiles) EXPECT_EQ(zip->Read(path), contents);
  EXPECT_FALSE(zip->Has("aa"));
  EXPECT_FALSE(OpenZip("none", WriteZip({}))->Has("aa"));

  // In this notation XXX-9 is nine hours east of UTC. A date taken from local time would change
  // the bytes.
  setenv("TZ", "XXX-9", 1);
  tzset();
  EXPECT_EQ(WriteZip(kFiles), bytes);
  // Bytes 10 to 13 of a file's header are its time and date. The date 0x21 is 1 * 32 + 1, month 1
  // and day 1 of year 0, which is 1 January 1980.
  EXPECT_EQ(bytes.substr(10, 4), std::string("\0\0\x21\0", 4)) << "the first file's date";
}

TEST(Zip, AnArchiveOnDiskIsReadWhereItLiesEvenAfterItsFileIsGone) {
  const std::filesystem::path file = test::Folder() / "pack.zip";
  const std::string bytes = WriteZip(kFiles);
  // A zip is found from the record at its end, so with other bytes after it the reader needs the
  // archive's size to know where that end is.
  WriteFile(file, {bytes, "and what follows it"});
  const AssetSourcePtr zip = OpenZipFile("pack", file, bytes.size());
  // The open archive must go on giving the contents it was opened on, though its path now leads to
  // something else and soon to nothing.
  WriteFile(file, "replaced");
  for (const auto& [path, contents] : kFiles) EXPECT_EQ(zip->Read(path), contents);
  std::filesystem::remove(file);
  EXPECT_EQ(zip->Read("aa/b.txt"), kFiles.at("aa/b.txt"));

  WriteFile(file, bytes);
  EXPECT_EQ(OpenZipFile("whole", file)->Read("raw"), kFiles.at("raw"));
  EXPECT_THAT(ErrorOf([&] { OpenZipFile("long", file, bytes.size() + 1); }),
              HasSubstr("long: the file is cut short"));
  EXPECT_THAT(ErrorOf([&] { OpenZipFile("gone", test::Folder() / "none"); }),
              HasSubstr("gone: cannot be read"));
}

// Whether it is checked in memory or read from a file, a bad archive is refused in the same words.
TEST(Zip, AHostileOrDamagedArchiveIsRefused) {
  const std::string good = WriteZip(kFiles);
  // Runs the same bytes through OpenZip, CheckZip and OpenZipFile, expects one wording from the
  // three, and returns it for the caller to match.
  const auto errorOf = [](std::string bytes, ZipLimits limits = {}) {
    const std::string inMemory =
        ErrorOf([&] { OpenZip("pack", bytes, ZipCheck::Everything, limits); });
    EXPECT_EQ(ErrorOf([&] { CheckZip("pack", bytes, limits); }), inMemory);
    const std::filesystem::path file = test::Folder() / "pack.zip";
    WriteFile(file, bytes);
    EXPECT_EQ(
        ErrorOf([&] { OpenZipFile("pack", file, std::nullopt, ZipCheck::Everything, limits); }),
        inMemory);
    return inMemory;
  };

  std::string escaping = good;
  // The new name is as long as the old, so the offsets and lengths still hold. The loop is needed
  // because a zip stores a name twice, beside the data and in the directory at the end.
  for (size_t at; (at = escaping.find("aa/")) != escaping.npos;) escaping.replace(at, 2, "..");
  EXPECT_THAT(errorOf(escaping), HasSubstr("pack: '../b.txt' leads out"));

  std::string flipped = good;
  // The first match is the name beside the data; twelve bytes on is past its five letters and in
  // the packed contents.
  flipped[good.find("b.txt") + 12] ^= 1;
  EXPECT_THAT(errorOf(flipped), HasSubstr("pack: 'aa/b.txt' is damaged"));

  std::string understated = good;  // claims 136 bytes and unpacks to 5000
  // The unpacked size starts 24 bytes into a directory entry, lowest byte first. 5000 is 0x1388,
  // and clearing its second byte leaves 0x88, which is 136.
  understated[good.find("PK\1\2") + 25] = 0;
  EXPECT_THAT(errorOf(understated), HasSubstr("pack: "));

  // The files hold 5000 + 0 + 3 = 5003 bytes, one more than this limit.
  EXPECT_THAT(errorOf(good, {.unpackedBytes = 5002}), HasSubstr("unpacks to more"));
  EXPECT_THAT(errorOf(good, {.files = 2}), HasSubstr("more than 2 files"));
  EXPECT_THAT(errorOf(good.substr(0, good.size() / 2)), HasSubstr("pack: "));
  EXPECT_THAT(errorOf(""), HasSubstr("pack: "));
}

}  // namespace
}  // namespace dw
