/*
 * Runs queued jobs on detached threads that share one deque, which a mutex guards and a condition
 * variable announces.
 */
#include "engine/base/workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace dw {
namespace {

class Workers {
 public:
  Workers() {
    // The count may be reported as 0, so 2 is the least assumed. One core is left out: 8 cores
    // give 7 threads, and 0 or 1 still give one.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i + 1 < cores; ++i) {
      std::thread([this] { Work(); }).detach();  // they live as long as the process
    }
  }

  void Add(std::function<void()> job) {
    {
      const std::lock_guard lock(mutex_);
      jobs_.push_back(std::move(job));
    }
    waiting_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        waiting_.wait(lock, [this] { return !jobs_.empty(); });
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      // Runs with the mutex released, so that other threads can queue and take jobs meanwhile.
      job();
    }
  }

  std::mutex mutex_;
  std::condition_variable waiting_;
  std::deque<std::function<void()>> jobs_;
};

Workers& TheWorkers() {
  static auto* workers = new Workers;  // never destroyed: its threads may still run at exit
  return *workers;
}

}  // namespace

void RunOnWorker(std::function<void()> job) { TheWorkers().Add(std::move(job)); }

}  // namespace dw
