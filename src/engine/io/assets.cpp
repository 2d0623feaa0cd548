/*
 * Finds and reads files by path, from folders on disk or from maps in memory. A lookup tries the
 * caller's own source first and then the mounted ones, from the latest to the Resources folder
 * that the list starts with. The Asset it returns shares ownership of its source, so it can still
 * be read after that source is unmounted.
 */
#include "engine/io/assets.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/io/gzip.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

class FolderSource final : public AssetSource {
 public:
  explicit FolderSource(fs::path folder) : folder_(std::move(folder)) {}

  std::string Name() const override { return folder_.string(); }

  bool Has(std::string_view path) const override {
    std::error_code ignored;
    // The path is checked before the disk is touched. An error while looking counts as absent.
    return IsContainedPath(path) && fs::is_regular_file(folder_ / path, ignored);
  }

  std::string Read(std::string_view path) const override {
    if (!IsContainedPath(path)) throw Error("{}: '{}' leads out of the folder", Name(), path);
    std::string bytes = ReadFile(folder_ / path);
    // Compression is told from the bytes and not from the path, so callers need not know how a
    // file was stored.
    if (!IsGzip(bytes)) return bytes;
    try {
      return Gunzip(bytes);
    } catch (const Error& error) {
      throw Error("{}/{}: {}", Name(), path, error.what());
    }
  }

 private:
  fs::path folder_;
};

class MemorySource final : public AssetSource {
 public:
  MemorySource(std::string name, std::map<std::string, std::string> files)
      : name_(std::move(name)), files_(std::move(files)) {}

  std::string Name() const override { return name_; }
  bool Has(std::string_view path) const override { return files_.contains(std::string(path)); }

  std::string Read(std::string_view path) const override {
    if (!Has(path)) throw Error("{}: there is no file '{}'", name_, path);
    return files_.at(std::string(path));
  }

 private:
  std::string name_;
  std::map<std::string, std::string> files_;
};

// Latest first.
std::vector<AssetSourcePtr>& Mounted() {
  static std::vector<AssetSourcePtr> sources{FolderAssets(DataFolder() / "Resources")};
  return sources;
}

}  // namespace

AssetSourcePtr FolderAssets(fs::path folder) {
  return std::make_shared<FolderSource>(std::move(folder));
}

AssetSourcePtr MemoryAssets(std::string name, std::map<std::string, std::string> files) {
  return std::make_shared<MemorySource>(std::move(name), std::move(files));
}

fs::path DataFolder() {
  const fs::path installed = ProgramFolder().parent_path() / "share" / "dustwater";
  const fs::path beside = ProgramFolder() / "data";
  // The folder beside the program wins if it exists, and is also the answer when neither does. For
  // a program in /opt/x/bin, the other choice is /opt/x/share/dustwater.
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

void MountResources(AssetSourcePtr source) {
  // Mounting a source again moves it to the front instead of listing it twice, so a single unmount
  // takes it off.
  std::erase(Mounted(), source);
  Mounted().insert(Mounted().begin(), std::move(source));
}

void UnmountResources(const AssetSourcePtr& source) { std::erase(Mounted(), source); }

Asset Asset::Find(std::string_view path, const AssetSourcePtr& first) {
  if (first && first->Has(path)) return {first, std::string(path)};
  for (const AssetSourcePtr& source : Mounted()) {
    if (source->Has(path)) return {source, std::string(path)};
  }
  return {};
}

Asset Asset::Get(std::string_view path, const AssetSourcePtr& first) {
  Asset asset = Find(path, first);
  if (!asset) throw Error("there is no resource '{}'", path);
  return asset;
}

std::string Asset::Name() const { return source->Name() + '/' + path; }

Json Asset::ReadJson() const {
  // Read stays outside the try, since the errors of the sources above already name the file; only
  // a parsing error needs the name added.
  const std::string text = Read();
  try {
    return Json::Parse(text);
  } catch (const Error& error) {
    throw Error("{}: {}", Name(), error.what());
  }
}

}  // namespace dw
