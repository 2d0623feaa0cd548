#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/bundle.h"
#include "engine/scene/node.h"
#include "game/core/scenes.h"

namespace dw {

// Fetches the three bundles that hold the six outlying scenes, from its first frame on. A loaded
// bundle stays mounted for the rest of the process. It must sit on a node that survives scene
// loads.
class GameSceneDownload final : public Component {
 public:
  // Raising it makes every installation fetch its bundles again.
  static constexpr int SceneVersion = 2;

  static Ref<GameSceneDownload> GetInstance() { return instance; }

  // The folder that the bundles come from, ending in "/".
  static std::string AssetbundleSceneURL();

  static bool HasBundle(GameScenes scene);
  // Whether the way there must lead through the download window.
  static bool NeedDownloadScene(GameScenes scene);
  // The megabytes that the download window shows.
  static float GetSceneDownloadSize(GameScenes scene);
  static float GetDownloadingProgress(GameScenes scene);
  static bool GetDownloadingFinished(GameScenes scene);
  // Whether the latest attempt has ended, with or without a bundle.
  static bool LoadSceneFinish(GameScenes scene);

  // Starts an attempt, or joins the one under way. Nothing is retried by itself.
  void LoadScene(GameScenes scene);
  void CancelDownloading();

  static bool FileExist(const std::filesystem::path& path);
  static void DeleteFile(const std::filesystem::path& path);

  // Set, the bundles come from `ServerURL` through the cache; clear, straight from the
  // installation.
  static inline bool DownloadFromServer = true;
  // Empty for the installation's own folder.
  static inline std::string ServerURL;

 private:
  struct Bundle;

  void OnCreate() override;
  void OnStart() override;

  static Bundle* BundleOf(GameScenes scene);
  Routine LoadSceneAsy(Bundle* bundle);

  static inline Ref<GameSceneDownload> instance;
};

}  // namespace dw
