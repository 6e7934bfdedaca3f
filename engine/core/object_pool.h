#pragma once
// A get-and-release pool: a last-in-first-out stack of released elements with create, get,
// release and destroy actions, a starting capacity and a maximum number of kept elements.
//
// With the collection check on, releasing an element that is already in the pool (or whose
// release is still running, as when the release action deactivates an object whose disable
// hook releases it again) is refused and logged, so an element is never kept twice.
// Handles that can read as empty (Ref<T>, pointers) are dropped from the stack when found
// empty: an element destroyed while pooled is never handed out.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {

template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(std::function<T()> create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                      bool collectionCheck = true, int defaultCapacity = 10, int maxSize = 10000)
      : create_(std::move(create)),
        onGet_(std::move(onGet)),
        onRelease_(std::move(onRelease)),
        onDestroy_(std::move(onDestroy)),
        collectionCheck_(collectionCheck),
        maxSize_(maxSize < 1 ? 1 : maxSize) {
    stack_.reserve(defaultCapacity < 0 ? 0 : static_cast<std::size_t>(defaultCapacity));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool() = default;  // pooled elements are not destroyed here: call Clear() for that

  // Pops the most recently released element, or creates one; then runs the get action.
  T Get() {
    T element{};
    bool found = false;
    while (!stack_.empty()) {
      element = std::move(stack_.back());
      stack_.pop_back();
      if (Usable(element)) {
        found = true;
        break;
      }
      --countAll_;  // destroyed while pooled
    }
    if (!found) {
      element = create_ ? create_() : T{};
      ++countAll_;
    }
    if (onGet_) onGet_(element);
    return element;
  }

  // Runs the release action and keeps the element, or destroys it once maxSize are kept.
  // False when refused (already in the pool).
  bool Release(T element) {
    if (collectionCheck_ && Contains(element)) {
      log::Error("Trying to release an object that has already been released to the pool.");
      return false;
    }
    releasing_.push_back(element);
    if (onRelease_) onRelease_(element);
    auto it = std::find(releasing_.begin(), releasing_.end(), element);
    if (it != releasing_.end()) releasing_.erase(it);
    if (static_cast<int>(stack_.size()) < maxSize_) {
      stack_.push_back(std::move(element));
    } else {
      if (onDestroy_) onDestroy_(element);
      --countAll_;
    }
    return true;
  }

  // In the pool, or being released right now.
  bool Contains(const T& element) const {
    return std::find(stack_.begin(), stack_.end(), element) != stack_.end() ||
           std::find(releasing_.begin(), releasing_.end(), element) != releasing_.end();
  }

  // Destroys every pooled element.
  void Clear() {
    auto list = std::move(stack_);
    stack_.clear();
    for (auto& e : list) {
      if (onDestroy_ && Usable(e)) onDestroy_(e);
      --countAll_;
    }
  }

  int CountInactive() const { return static_cast<int>(stack_.size()); }
  int CountAll() const { return countAll_; }
  int CountActive() const { return countAll_ - CountInactive(); }
  int maxSize() const { return maxSize_; }

 private:
  static bool Usable(const T& e) {
    if constexpr (std::is_pointer_v<T> || (std::is_class_v<T> && requires { static_cast<bool>(e); }))
      return static_cast<bool>(e);
    else
      return true;
  }

  std::function<T()> create_;
  Action onGet_, onRelease_, onDestroy_;
  bool collectionCheck_;
  int maxSize_;
  int countAll_ = 0;
  std::vector<T> stack_;
  std::vector<T> releasing_;
};

}  // namespace engine
