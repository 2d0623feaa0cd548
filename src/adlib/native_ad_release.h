// The one way the library destroys a display ad: on the main thread, together with the loader that
// brought it, whose queued events go with it.
#pragma once

#include <memory>

namespace dw {

namespace ads {
class AdLoader;
class DisplayAd;
}  // namespace ads

class ImmersiveNativeAdRelease {
 public:
  // A start-up hook: the calling thread is the main one. Before it, no thread is checked.
  static void CaptureMainThread();
  // May be called from any thread.
  static void TrackLoader(const std::shared_ptr<ads::DisplayAd>& ad,
                          std::shared_ptr<ads::AdLoader> loader);
  // Drops its queued events and its handlers, which hold the record of its attempt.
  static void ReleaseLoader(const std::shared_ptr<ads::AdLoader>& loader);
  // Called off the main thread, it is done there at the next frame.
  static void Destroy(std::shared_ptr<ads::DisplayAd> ad);
  static bool IsTracked(const ads::DisplayAd& ad);
};

}  // namespace dw
