/*
 * Maps the outlying scenes to bundles and keeps one record of progress for each bundle. LoadScene
 * starts a routine that creates or joins a request, waits for it frame by frame, and mounts the
 * bundle on success. The static queries read the same records, so the download window and the
 * transit scene can follow an attempt without owning it. The records are static and outlive the
 * component.
 */
#include "game/device/scene_download.h"

#include "engine/base/log.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/url.h"
#include "game/data/save/game_data_save.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// One scene of each bundle, in the order in which they are fetched.
constexpr GameScenes kSceneOfEachBundle[] = {GameScenes::Mine, GameScenes::Cemetery,
                                             GameScenes::Bar};

}  // namespace

struct GameSceneDownload::Bundle {
  std::string Url() const { return AssetbundleSceneURL() + fileName; }
  // A request may still be running, so its presence alone proves nothing.
  bool HasSucceeded() const { return request && request->Bundle(); }

  const char* fileName;
  float megabytes;
  std::shared_ptr<BundleRequest> request;  // kept after a success, dropped after a failure
  AssetSourcePtr loaded;
  bool attemptEnded = false;
};

GameSceneDownload::Bundle* GameSceneDownload::BundleOf(GameScenes scene) {
  static Bundle scenes1{"scenes1.scnpack", 2.6f};
  static Bundle scenes2{"scenes2.scnpack", 2.6f};
  static Bundle scenes3{"scenes3.scnpack", 1.4f};
  using enum GameScenes;
  // Scenes of one bundle share its record: once Mine has been fetched, Forest counts as finished
  // too.
  if (scene == Forest || scene == Mine) return &scenes1;
  if (scene == Canyon || scene == Cemetery) return &scenes2;
  return scene == Cell || scene == Bar ? &scenes3 : nullptr;
}

void GameSceneDownload::OnCreate() {
  if (!instance) instance = this;
}

void GameSceneDownload::OnStart() {
  for (const GameScenes scene : kSceneOfEachBundle) {
    // A bundle that is already cached is not loaded here; LoadNextScene does that when its scene
    // is entered.
    if (NeedDownloadScene(scene)) LoadScene(scene);
  }
}

std::string GameSceneDownload::AssetbundleSceneURL() {
  if (!DownloadFromServer || ServerURL.empty())
    return FileUrl(DataFolder() / "ServerDownload") + '/';
  // The result must end in exactly one slash, since Url() appends the file name directly.
  return ServerURL.ends_with('/') ? ServerURL : ServerURL + '/';
}

bool GameSceneDownload::HasBundle(GameScenes scene) { return BundleOf(scene) != nullptr; }

bool GameSceneDownload::NeedDownloadScene(GameScenes scene) {
  const Bundle* bundle = BundleOf(scene);
  if (!bundle || !DownloadFromServer) return false;
  // This query has a side effect: while the saved version differs, it empties the whole cache and
  // answers true. The first successful download saves the new version, and from then on each
  // bundle is judged by its own request and cache entry.
  if (GameDataSave::AssetBundleSceneVersion != SceneVersion) {
    bundle_cache::Clear();
    return true;
  }
  return !bundle->HasSucceeded() && !bundle_cache::Has(bundle->Url(), SceneVersion);
}

float GameSceneDownload::GetSceneDownloadSize(GameScenes scene) {
  return HasBundle(scene) ? BundleOf(scene)->megabytes : 0;
}

float GameSceneDownload::GetDownloadingProgress(GameScenes scene) {
  if (!HasBundle(scene)) return 1;
  const BundleRequest* request = BundleOf(scene)->request.get();
  return request && request->ErrorText().empty() ? request->Progress() : 0;
}

bool GameSceneDownload::GetDownloadingFinished(GameScenes scene) {
  return !HasBundle(scene) || BundleOf(scene)->HasSucceeded();
}

bool GameSceneDownload::LoadSceneFinish(GameScenes scene) {
  return !HasBundle(scene) || BundleOf(scene)->attemptEnded;
}

void GameSceneDownload::LoadScene(GameScenes scene) {
  if (Bundle* bundle = BundleOf(scene)) StartRoutine(LoadSceneAsy(bundle));
}

Routine GameSceneDownload::LoadSceneAsy(Bundle* bundle) {
  // From the installation, a bundle loaded once is not loaded again, even if its request has since
  // been dropped.
  bundle->attemptEnded = !DownloadFromServer && bundle->loaded;
  if (bundle->attemptEnded) co_return;
  if (!bundle->request) {
    bundle->request = DownloadFromServer ? BundleRequest::LoadCached(bundle->Url(), SceneVersion)
                                         : BundleRequest::Load(bundle->Url());
  }

  // Several routines may wait on one request, and a new one may have replaced it by the time it
  // ends.
  const std::shared_ptr<BundleRequest> request = bundle->request;
  do {
    co_await NextFrame();
  } while (!request->IsDone());

  if (request->Bundle()) {
    bundle->loaded = request->Bundle();
    MountResources(bundle->loaded);
    if (DownloadFromServer) GameDataSave::SaveAssetBundleSceneVersion(SceneVersion);
  } else {
    LogWarning("{}", request->ErrorText());
    // Dropping the failed request lets the next LoadScene start a new one.
    if (bundle->request == request) bundle->request.reset();
  }
  // Suppose two routines wait on a request that fails, and the first drops it. If LoadScene then
  // starts another, the second routine finds a different request here and must not declare the new
  // attempt ended.
  if (!bundle->request || bundle->request == request) bundle->attemptEnded = true;
}

void GameSceneDownload::CancelDownloading() {
  for (const GameScenes scene : kSceneOfEachBundle) {
    // The field is emptied before the cancel, so a later LoadScene cannot join the cancelled
    // request.
    if (const auto request = std::exchange(BundleOf(scene)->request, {})) request->Cancel();
  }
  StopAllRoutines();
}

bool GameSceneDownload::FileExist(const fs::path& path) {
  // With an error code, an unreadable path gives false instead of an exception.
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

void GameSceneDownload::DeleteFile(const fs::path& path) {
  if (FileExist(path)) fs::remove(path);
}

}  // namespace dw
