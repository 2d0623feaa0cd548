#include "engine/io/bundle_cache.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/url.h"

namespace dw::bundle_cache {
namespace {

namespace fs = std::filesystem;

constexpr size_t kDigestLength = 16;

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

std::string Digest(std::string_view bytes) {
  return fmt::format("{:0{}x}", std::hash<std::string_view>()(bytes), kDigestLength);
}

// An installed bundle changes with every update of the game, under the same URL and version.
std::string Edition(std::string_view url, int version) {
  const std::optional<fs::path> file = FileOfUrl(url);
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
  std::vector<fs::path> files(fs::directory_iterator(Folder(), ignored), {});
  for (const fs::path& file : files) {
    const std::string name = file.filename();
    const bool isEntry = name.ends_with(".bundle") || name.ends_with(".bundle.part");
    if (isEntry && name.starts_with(prefix)) fs::remove(file, ignored);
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
    const std::string bytes = ReadFile(entry);
    const size_t length = bytes.size() - std::min(bytes.size(), kDigestLength);
    if (bytes.ends_with(Digest({bytes.data(), length}))) return Place{entry, length};
    LogWarning("{}: the cached copy is damaged", url);
  } catch (const Error& error) {
    LogWarning("{}", error.what());
  }
  RemoveEntries(Digest(url));
  return std::nullopt;
}

std::optional<Place> Store(std::string_view url, int version, std::string_view bytes) {
  if (Folder().empty()) return std::nullopt;
  RemoveEntries(Digest(url));
  try {
    const fs::path entry = Entry(url, version);
    WriteFile(entry, {bytes, Digest(bytes)});
    return Place{entry, bytes.size()};
  } catch (const Error& error) {
    LogWarning("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace dw::bundle_cache
