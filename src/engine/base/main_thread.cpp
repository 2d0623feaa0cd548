#include "engine/base/main_thread.h"

#include <malloc.h>

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/fault.h"

namespace dw {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

// Pictures, meshes and bundles come in blocks of megabytes, and many are decoded on other threads
// and freed on this one. Such blocks are mapped each on their own, so that they go back to the
// system as they are freed instead of staying with the heap of the thread that made them.
[[maybe_unused]] const bool largeBlocksAreMapped = [] {
  constexpr int kLargeBlock = 4 << 20;
  return mallopt(M_MMAP_THRESHOLD, kLargeBlock) == 1;
}();

// Never destroyed: objects are retired until the very end of the process.
std::vector<std::shared_ptr<void>>& Retired() {
  static auto* retired = new std::vector<std::shared_ptr<void>>;
  return *retired;
}

}  // namespace

void PostToMainThread(std::function<void()> task) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(task));
}

void FreeAtFrameEnd(std::shared_ptr<void> object) { Retired().push_back(std::move(object)); }

void ReturnFreeMemory() { malloc_trim(0); }

void RunPostedTasks() {
  std::vector<std::function<void()>> tasks;
  {
    const std::lock_guard lock(postedMutex);
    tasks.swap(posted);
  }
  for (const auto& task : tasks) Guarded("a posted task", task);
}

void FreeRetiredObjects() {
  // A destructor may retire further objects.
  while (!Retired().empty()) std::exchange(Retired(), {}).clear();
}

}  // namespace dw
