// Read-only files by path: the game's resources, and the contents of bundles.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace dw {

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // Tells sources apart, in messages and in caches.
  virtual std::string Name() const = 0;
  virtual bool Has(std::string_view path) const = 0;
  // Throws an Error when the file is missing or damaged.
  virtual std::string Read(std::string_view path) const = 0;
};
using AssetSourcePtr = std::shared_ptr<const AssetSource>;

// A file that the baker stored as a gzip stream reads as the bytes it packs.
AssetSourcePtr FolderAssets(std::filesystem::path folder);
AssetSourcePtr MemoryAssets(std::string name, std::map<std::string, std::string> files);

// The baked files: Resources/, the bundles and the scene packs. It is data/ beside the program, or
// share/dustwater/ of an installation.
std::filesystem::path DataFolder();

// Lays a source over the game's resources; the latest one that has a file supplies it.
void MountResources(AssetSourcePtr source);
// Takes a mounted source off again; the ones beneath it show through.
void UnmountResources(const AssetSourcePtr& source);

// One file of one source.
struct Asset {
  // Looks in `first`, if given, and then in the resources. The result is empty when neither has it.
  static Asset Find(std::string_view path, const AssetSourcePtr& first = nullptr);
  // The same, but a missing file throws an Error.
  static Asset Get(std::string_view path, const AssetSourcePtr& first = nullptr);

  explicit operator bool() const { return source != nullptr; }
  std::string Name() const;
  std::string Read() const { return source->Read(path); }
  Json ReadJson() const;

  AssetSourcePtr source;
  std::string path;
};

// Shares what was loaded from a file for as long as anybody holds it.
template <class T>
class AssetCache {
 public:
  template <class Load>
  std::shared_ptr<T> Get(const Asset& asset, Load&& load) {
    const std::string name = asset.Name();
    std::shared_ptr<T> loaded = entries_[name].lock();
    if (!loaded) entries_[name] = loaded = load();
    return loaded;
  }

 private:
  std::map<std::string, std::weak_ptr<T>> entries_;
};

}  // namespace dw
