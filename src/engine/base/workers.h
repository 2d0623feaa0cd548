// A few threads shared by the work that a frame hands off, such as decoding pictures: as many as
// the machine has cores to spare, however many jobs come at once.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace dw {

// Queues the job; the future holds its result, or the exception it threw. Jobs start in the order
// of queuing. May be called from any thread, but not from a job that then waits for a later one.
void RunOnWorker(std::function<void()> job);

template <typename Job>
auto OnWorker(Job job) -> std::future<std::invoke_result_t<Job>> {
  auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
  auto result = task->get_future();
  RunOnWorker([task] { (*task)(); });
  return result;
}

}  // namespace dw
