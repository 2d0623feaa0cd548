// Loads a bundle, which is a zip archive of assets, from a file:, http or https URL.
//
//   const auto request = BundleRequest::LoadCached(url, version);
//   while (!request->IsDone()) co_await NextFrame();
//   if (request->Bundle()) MountResources(request->Bundle());
//
// What comes from disk is done after a fixed number of frames, so that runs repeat exactly.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/assets.h"
#include "engine/io/http.h"

namespace dw {

// Main thread only. Any number of owners may share a request; the last to let go abandons it.
class BundleRequest {
 public:
  // From the cache or, without it, from a file.
  static constexpr int kFramesToOpen = 1;
  // From a file into the cache, for which it is unpacked once on another thread.
  static constexpr int kFramesToVerify = 8;

  static std::shared_ptr<BundleRequest> Load(std::string url);
  // From the cache when that version is there; else it is fetched, verified and cached.
  static std::shared_ptr<BundleRequest> LoadCached(std::string url, int version);

  bool IsDone() const { return bundle_ || !error_.empty(); }
  // In [0, 1], and 1 only on success.
  float Progress() const;
  // Empty unless it failed.
  const std::string& ErrorText() const { return error_; }
  // Null until it has succeeded.
  const AssetSourcePtr& Bundle() const { return bundle_; }

  // Ends a running request with an error, for all its owners.
  void Cancel();

  // For the frame loop.
  static void PollAll();

 private:
  BundleRequest(std::string url, std::optional<int> version)
      : url_(std::move(url)), version_(version) {}
  static std::shared_ptr<BundleRequest> Enlist(BundleRequest* request);

  void Advance();
  void Begin();
  void Verify(std::string bytes);
  void Accept();
  void Fail(std::string error);

  std::string url_;
  std::optional<int> version_;  // none to go past the cache
  int frames_ = 0;
  std::shared_ptr<HttpRequest> download_;
  std::string bytes_;                          // while they are being verified
  std::optional<std::filesystem::path> file_;  // a bundle from a file, to be verified and cached
  std::future<void> verified_;
  AssetSourcePtr bundle_;
  std::string error_;
};

}  // namespace dw
