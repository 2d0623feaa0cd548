// Lists of plain callbacks that may be added to and removed from any thread, and that a callback
// may join while the list is being called.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace dw {

template <class... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;
  // Tells a listener apart for removal.
  using Id = uint64_t;

  Id Add(Callback callback) {
    const std::scoped_lock lock(mutex_);
    entries_.push_back({++lastId_, std::move(callback)});
    return lastId_;
  }
  void Remove(Id id) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }
  bool Empty() const {
    const std::scoped_lock lock(mutex_);
    return entries_.empty();
  }

  // Calls those listening when it began, in the order in which they were added.
  void Raise(Args... args) const {
    for (const Entry& entry : Copy()) entry.callback(args...);
  }
  // Empties the list first, then calls those that were in it.
  void RaiseOnce(Args... args) {
    std::vector<Entry> taken;
    {
      const std::scoped_lock lock(mutex_);
      taken.swap(entries_);
    }
    for (const Entry& entry : taken) entry.callback(args...);
  }

 private:
  struct Entry {
    Id id;
    Callback callback;
  };
  std::vector<Entry> Copy() const {
    const std::scoped_lock lock(mutex_);
    return entries_;
  }

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  Id lastId_ = 0;
};

}  // namespace dw
