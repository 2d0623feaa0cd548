/*
 * Spreads numbered work over threads that draw from one shared counter.
 */
#include "baker/pipeline/job.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/base/text.h"

namespace dw::baker {

int ThreadCount() {
  const char* limit = std::getenv("DUSTWATER_BAKE_JOBS");
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // A core count that cannot be told is 0, which becomes one thread.
  return std::max(1, ParseNumber<int>(limit ? limit : "").value_or(cores));
}

void ParallelFor(int count, const std::function<void(int)>& body) {
  std::atomic<int> next = 0;
  const auto work = [&] {
    for (int index; (index = next++) < count;) body(index);
  };
  std::vector<std::future<void>> workers;
  for (int i = 0; i < std::min(count, ThreadCount()); ++i) {
    workers.push_back(std::async(std::launch::async, work));
  }
  // Rethrows in worker order; an exception ends only its own worker, and the others run on.
  for (auto& worker : workers) worker.get();
}

}  // namespace dw::baker
