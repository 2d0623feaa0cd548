// Downloaded bundles, kept on disk by URL and version. Only a whole, verified bundle enters, in one
// step, so clearing never disturbs a transfer under way.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dw::bundle_cache {

// Until it has a folder, nothing is cached.
void SetFolder(std::filesystem::path folder);

// A bundle from a file: URL counts as cached only while that file stays as it was.
bool Has(std::string_view url, int version);

// Removes the cache's own files, and nothing else that may lie in its folder.
void Clear();

// Where a cached bundle lies: the first `length` bytes of `file`.
struct Place {
  std::filesystem::path file;
  uint64_t length;
};

// Nothing when it is absent or damaged; a damaged one is removed.
std::optional<Place> Find(std::string_view url, int version);
// Replaces any other version from that URL. A failure is logged, and costs only a later download;
// it gives nothing then, nor without a folder.
std::optional<Place> Store(std::string_view url, int version, std::string_view bytes);
// The same for the bytes of a file, copied a block at a time.
std::optional<Place> StoreFile(std::string_view url, int version,
                               const std::filesystem::path& file);

}  // namespace dw::bundle_cache
