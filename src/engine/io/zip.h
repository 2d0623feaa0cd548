// Zip archives, which is what bundles are. They hold data only, and are never unpacked to disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/io/assets.h"

namespace dw {

// The same files, by path, give the same bytes on every machine and day.
std::string WriteZip(const std::map<std::string, std::string>& files);

struct ZipLimits {
  uint64_t files = 20'000;
  uint64_t unpackedBytes = 512 << 20;  // of all files together
};

enum class ZipCheck {
  Index,      // a damaged file shows only when it is read
  Everything  // unpacks every file once, to compare its checksum
};

// Throws an Error that begins with `name` for an archive that is damaged, exceeds the limits or
// has a path that leads outside itself. The source may be read from any thread.
AssetSourcePtr OpenZip(std::string name, std::string bytes, ZipCheck check = ZipCheck::Index,
                       ZipLimits limits = {});

// The same for an archive that fills the first `length` bytes of `file`, or all of it. Only its
// index stays in memory: each file is read from the disk when it is wanted. The archive is read as
// it was when opened, even if the file is removed or replaced by another afterwards.
AssetSourcePtr OpenZipFile(std::string name, const std::filesystem::path& file,
                           std::optional<uint64_t> length = std::nullopt,
                           ZipCheck check = ZipCheck::Index, ZipLimits limits = {});

// Every check of ZipCheck::Everything, on bytes that stay the caller's.
void CheckZip(std::string_view name, std::string_view bytes, ZipLimits limits = {});

}  // namespace dw
