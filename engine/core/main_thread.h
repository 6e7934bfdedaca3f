#pragma once
// Work posted from any thread, run on the main thread at the start of the next frame
// (web answers, native bridge answers, ad callbacks).
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> fn) {
    std::lock_guard lock(mu_);
    pending_.push_back(std::move(fn));
  }
  // Runs what was posted before this call; work posted while draining waits for the next frame.
  void Drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mu_);
      batch.swap(pending_);
    }
    for (auto& fn : batch) fn();
  }
  bool Empty() const {
    std::lock_guard lock(mu_);
    return pending_.empty();
  }

 private:
  mutable std::mutex mu_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
