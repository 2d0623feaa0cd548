/*
 * Carries each bundle request through its stages, one step per frame, from PollAll on the main
 * thread. Begin opens a cached copy or an uncached file at once, starts a download, or starts
 * checking a file that is to be cached. Downloaded bytes go through Verify, and Accept then caches
 * and opens what passed. Errors thrown on the way, also by the checking thread, reach PollAll,
 * which records them as the request's failure.
 */
#include "engine/io/bundle.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/io/bundle_cache.h"
#include "engine/io/files.h"
#include "engine/io/url.h"
#include "engine/io/zip.h"

namespace dw {
namespace {

constexpr size_t kLargestBundle = 128 << 20;
constexpr float kFetchedProgress = 0.99f;  // what is left is verifying

// Weak, so that the list keeps no request alive; an entry whose owners have all let go is erased
// at the next poll.
std::vector<std::weak_ptr<BundleRequest>>& Running() {
  static std::vector<std::weak_ptr<BundleRequest>> requests;
  return requests;
}

const std::filesystem::path& CheckBundleFile(const std::filesystem::path& file) {
  std::error_code problem;  // also for a device or a pipe, which would never end
  const uintmax_t size = std::filesystem::file_size(file, problem);
  if (problem) throw Error("{}: cannot be read: {}", file.string(), problem.message());
  if (size > kLargestBundle) throw Error("{}: it is too large for a bundle", file.string());
  return file;
}

}  // namespace

std::shared_ptr<BundleRequest> BundleRequest::Load(std::string url) {
  return Enlist(new BundleRequest(std::move(url), std::nullopt));
}

std::shared_ptr<BundleRequest> BundleRequest::LoadCached(std::string url, int version) {
  return Enlist(new BundleRequest(std::move(url), version));
}

std::shared_ptr<BundleRequest> BundleRequest::Enlist(BundleRequest* request) {
  std::shared_ptr<BundleRequest> shared(request);
  Running().push_back(shared);
  return shared;
}

float BundleRequest::Progress() const {
  if (IsDone()) return bundle_ ? 1 : 0;
  // Without a download, progress follows the frame count: after 4 of 8 frames it is 0.495.
  return kFetchedProgress * (download_ ? download_->Progress() : 1.f * frames_ / kFramesToVerify);
}

void BundleRequest::Cancel() {
  if (!IsDone()) Fail(url_ + ": cancelled");
}

void BundleRequest::PollAll() {
  std::erase_if(Running(), [](const std::weak_ptr<BundleRequest>& entry) {
    const std::shared_ptr<BundleRequest> request = entry.lock();
    if (!request || request->IsDone()) return true;
    try {
      request->Advance();
    } catch (const Error& error) {
      request->Fail(error.what());
    }
    return false;
  });
}

void BundleRequest::Advance() {
  if (++frames_ == kFramesToOpen) {
    Begin();
  } else if (!download_) {
    // Waits for exactly this frame even if the check ended sooner. If it has not ended, Accept
    // blocks until it does, so the frame of completion never varies.
    if (frames_ == kFramesToVerify) Accept();
  } else if (verified_.valid()) {
    // A download has no fixed frame to keep, so its check is polled without blocking.
    if (verified_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) Accept();
  } else if (download_->IsDone()) {
    if (!download_->Succeeded()) throw Error("{}: {}", url_, download_->ErrorText());
    Verify(download_->Body());
  }
}

void BundleRequest::Begin() {
  const std::optional<std::filesystem::path> file = FileOfUrl(url_);
  if (const auto cached = version_ ? bundle_cache::Find(url_, *version_) : std::nullopt) {
    bundle_ = OpenZipFile(url_, cached->file, cached->length);
  } else if (!file) {
    download_ = HttpRequest::Get(url_, {.timeoutSeconds = 0, .largestBody = kLargestBundle});
  } else if (version_) {
    // Checked where it lies and then copied, so that it is never held whole.
    file_ = CheckBundleFile(*file);
    // The task uses this object's members. The future comes from std::async, so destroying it
    // waits for the task, and it is declared after url_, bytes_ and file_, so it is destroyed
    // before them.
    verified_ = std::async(std::launch::async, [this] {
      OpenZipFile(url_, *file_, std::nullopt, ZipCheck::Everything);
    });
  } else {
    bundle_ = OpenZipFile(url_, CheckBundleFile(*file));
  }
}

void BundleRequest::Verify(std::string bytes) {
  // The bytes must be in place before the task starts, and must stay untouched until it has ended.
  bytes_ = std::move(bytes);
  verified_ = std::async(std::launch::async, [this] { CheckZip(url_, bytes_); });
}

// A cached bundle is read from its copy on disk, so that only a download that could not be cached
// keeps its bytes in memory.
void BundleRequest::Accept() {
  // Rethrows what the check threw, so that a bad bundle is neither cached nor opened.
  verified_.get();
  std::optional<bundle_cache::Place> cached;
  if (version_) {
    cached = file_ ? bundle_cache::StoreFile(url_, *version_, *file_)
                   : bundle_cache::Store(url_, *version_, bytes_);
  }
  if (cached) {
    bundle_ = OpenZipFile(url_, cached->file, cached->length);
  } else {
    // Reached without a version or when caching failed: the bundle is then read from its own file
    // or from memory.
    bundle_ = file_ ? OpenZipFile(url_, *file_) : OpenZip(url_, std::move(bytes_));
  }
  std::string().swap(bytes_);
  download_ = nullptr;
}

void BundleRequest::Fail(std::string error) {
  // A non-empty text is what marks the request as done. A check still running is left to finish.
  error_ = std::move(error);
  download_ = nullptr;
}

}  // namespace dw
