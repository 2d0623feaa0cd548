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
