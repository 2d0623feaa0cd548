/*
 * Keeps each bundle in one file whose name is made from its URL and version, with a digest of the
 * contents appended. Storing removes the URL's older entries, then streams the bytes through
 * ContentDigest into WriteFile. Find reads the whole entry again and compares digests before it
 * gives out the place. Errors thrown while reading or writing are logged and become an empty
 * result, so callers must be ready to go without the cache.
 */
#include "engine/io/bundle_cache.h"

#include <bit>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/url.h"

namespace dw::bundle_cache {
namespace {

namespace fs = std::filesystem;

// Hex digits of a 64-bit value, padded with zeros. The fixed width lets Find split the digest off
// the end of an entry.
constexpr size_t kDigestLength = 16;

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

std::string Digest(std::string_view bytes) {
  return fmt::format("{:0{}x}", std::hash<std::string_view>()(bytes), kDigestLength);
}

// A bundle's digest, taken a piece at a time as it is read or written, so that it is never
// held whole.
class ContentDigest {
 public:
  // The result does not depend on how the bytes are cut up. Ten bytes given as 3 and 7 first fill
  // the open word with 5 of the 7 and leave 2 over; given at once, they make one full word and the
  // same 2.
  void Add(std::string_view bytes) {
    size_t next = 0;
    while (next < bytes.size() && length_ % 8 != 0) Take(bytes[next++]);
    for (; next + 8 <= bytes.size(); next += 8) {
      for (int i = 0; i < 8; ++i) word_ |= Byte(bytes[next + i]) << (8 * i);
      length_ += 8;
      Mix();
    }
    while (next < bytes.size()) Take(bytes[next++]);
  }

  // Call it once, at the end, since it mixes the unfinished word into the state. Including the
  // length tells contents apart that differ only in trailing zero bytes.
  std::string Finish() {
    if (length_ % 8 != 0) Mix();
    uint64_t hash = hash_ ^ length_;
    hash = (hash ^ (hash >> 33)) * 0xff51afd7ed558ccdULL;
    hash = (hash ^ (hash >> 33)) * 0xc4ceb9fe1a85ec53ULL;
    return fmt::format("{:0{}x}", hash ^ (hash >> 33), kDigestLength);
  }

 private:
  // Without the cast, a negative char would be sign-extended and set all the higher bits of the
  // word.
  static uint64_t Byte(char byte) { return static_cast<unsigned char>(byte); }

  void Take(char byte) {
    word_ |= Byte(byte) << (8 * (length_++ % 8));
    if (length_ % 8 == 0) Mix();
  }

  void Mix() {
    hash_ = (std::rotl(hash_ ^ word_, 29) + 0x9e3779b97f4a7c15ULL) * 0x100000001b3ULL;
    word_ = 0;
  }

  uint64_t hash_ = 0xcbf29ce484222325ULL;
  uint64_t word_ = 0;
  uint64_t length_ = 0;
};

// An installed bundle changes with every update of the game, under the same URL and version.
std::string Edition(std::string_view url, int version) {
  const std::optional<fs::path> file = FileOfUrl(url);
  // For other URLs the version alone decides. A file: URL adds the file's size and time of
  // writing, so a changed file gets another entry name.
  if (!file) return std::to_string(version);
  std::error_code ignored;
  return fmt::format("{}-{}-{:x}", version, fs::file_size(*file, ignored),
                     uint64_t(fs::last_write_time(*file, ignored).time_since_epoch().count()));
}

// It holds the bundle, and then the bundle's digest.
fs::path Entry(std::string_view url, int version) {
  return Folder() / fmt::format("{}-{}.bundle", Digest(url), Edition(url, version));
}

void RemoveEntries(std::string_view prefix) {
  std::error_code ignored;
  // The list is complete before anything is removed, so that the removals cannot disturb the
  // iteration. A folder that cannot be read gives an empty list.
  std::vector<fs::path> files(fs::directory_iterator(Folder(), ignored), {});
  for (const fs::path& file : files) {
    const std::string name = file.filename();
    // The .part files are drafts that an interrupted WriteFile left behind.
    const bool isEntry = name.ends_with(".bundle") || name.ends_with(".bundle.part");
    if (isEntry && name.starts_with(prefix)) fs::remove(file, ignored);
  }
}

std::optional<Place> StorePieces(std::string_view url, int version,
                                 const std::function<void(const WritePiece&)>& pieces) {
  if (Folder().empty()) return std::nullopt;
  RemoveEntries(Digest(url));
  try {
    const fs::path entry = Entry(url, version);
    uint64_t length = 0;
    WriteFile(entry, [&](const WritePiece& write) {
      ContentDigest digest;
      pieces([&](std::string_view bytes) {
        digest.Add(bytes);
        length += bytes.size();
        write(bytes);
      });
      // Written after the contents and not counted in length, so a reader of the Place sees only
      // the bundle.
      write(digest.Finish());
    });
    return Place{entry, length};
  } catch (const Error& error) {
    LogWarning("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace

void SetFolder(fs::path folder) { Folder() = std::move(folder); }

bool Has(std::string_view url, int version) {
  std::error_code ignored;
  return !Folder().empty() && fs::is_regular_file(Entry(url, version), ignored);
}

void Clear() { RemoveEntries(""); }

std::optional<Place> Find(std::string_view url, int version) {
  if (!Has(url, version)) return std::nullopt;
  try {
    const fs::path entry = Entry(url, version);
    std::error_code unknown;  // and so never equal to what is read
    const uint64_t size = fs::file_size(entry, unknown);
    // An entry of 1016 bytes has 1000 of contents; one shorter than a digest has none, rather than
    // wrapping around.
    const uint64_t length = size - std::min<uint64_t>(size, kDigestLength);
    ContentDigest digest;
    std::string tail;
    uint64_t read = 0;
    ReadFileInBlocks(entry, [&](std::string_view block) {
      // Splits the block where the digest begins. Of 100000 bytes, 99984 are contents: the first
      // block of 65536 is all contents, and the second gives 34448 to the digest and 16 to the
      // tail.
      const size_t contents = std::min<uint64_t>(block.size(), length - std::min(read, length));
      digest.Add(block.substr(0, contents));
      tail.append(block.substr(contents));
      read += block.size();
    });
    if (read == size && tail == digest.Finish()) return Place{entry, length};
    LogWarning("{}: the cached copy is damaged", url);
  } catch (const Error& error) {
    LogWarning("{}", error.what());
  }
  // Reached after damage and after a failed read alike, so the next request does not stumble over
  // the same entry.
  RemoveEntries(Digest(url));
  return std::nullopt;
}

std::optional<Place> Store(std::string_view url, int version, std::string_view bytes) {
  return StorePieces(url, version, [&](const WritePiece& write) { write(bytes); });
}

std::optional<Place> StoreFile(std::string_view url, int version, const fs::path& file) {
  return StorePieces(url, version, [&](const WritePiece& write) { ReadFileInBlocks(file, write); });
}

}  // namespace dw::bundle_cache
