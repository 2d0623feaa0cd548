#pragma once

#include <map>
#include <string>

#include "engine/io/bundle.h"
#include "engine/scene/template.h"

namespace dw::sandbox {

// Loads any bundle that lies beside the characters'. A bundle's key is its name up to the first
// ".".
class LoadOtherAssets {
 public:
  static void DownAssets(const std::string& bundleName);
  static bool IsAssetsWWWDone(const std::string& key);
  static bool IsAllOtherAssetsWWWDone();

  // Reads a template from a bundle that is done. Throws an Error when it has none of that name.
  static void LoadAsset(const std::string& key, const std::string& objectName);
  // Once that object is loaded, makes a new copy of it.
  static bool IsAssetLoaded(const std::string& objectName, Ref<Node>& copy);

  // Copies that were made stay.
  static void ClearCache(const std::string& key) { otherAssetsWWWs.erase(key); }
  static void ClearCache();

 private:
  static inline std::map<std::string, std::shared_ptr<BundleRequest>> otherAssetsWWWs;
  static inline std::map<std::string, Template> otherAssetsRequest;
};

}  // namespace dw::sandbox
