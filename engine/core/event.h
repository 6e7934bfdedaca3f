#pragma once
// A plain event: subscribers are called in subscription order, synchronously, on the
// thread that raises it (the main thread). Subscribe returns a token; a subscriber removed
// while the event is being raised is skipped, one added during a raise waits for the next,
// and a raise from inside a handler runs the whole current list at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  EventToken Subscribe(Handler h) {
    EventToken t = ++next_;
    handlers_.push_back(std::make_shared<Slot>(Slot{t, std::move(h), false}));
    return t;
  }
  // Safe from inside a handler, its own included: the raise holds the handler's closure until
  // it returns, and only marks the slot so later handlers of that raise skip it.
  void Unsubscribe(EventToken t) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if ((*it)->token == t) {
        (*it)->removed = true;
        handlers_.erase(it);
        return;
      }
  }
  void Raise(Args... args) const {
    // A copy of the list: handlers may subscribe, unsubscribe or raise again meanwhile.
    auto snapshot = handlers_;
    for (auto& slot : snapshot)
      if (!slot->removed && slot->fn) slot->fn(args...);
  }
  void operator()(Args... args) const { Raise(args...); }
  bool HasSubscribers() const { return !handlers_.empty(); }
  std::size_t Count() const { return handlers_.size(); }
  void Clear() {
    for (auto& slot : handlers_) slot->removed = true;
    handlers_.clear();
  }

 private:
  struct Slot {
    EventToken token;
    Handler fn;
    bool removed;
  };
  std::vector<std::shared_ptr<Slot>> handlers_;
  EventToken next_ = 0;
};

// Unsubscribes on destruction; handy for components that subscribe while enabled.
template <class... Args>
class Subscription {
 public:
  Subscription() = default;
  Subscription(Event<Args...>& e, typename Event<Args...>::Handler h) : ev_(&e), token_(e.Subscribe(std::move(h))) {}
  Subscription(Subscription&& o) noexcept : ev_(o.ev_), token_(o.token_) { o.ev_ = nullptr; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) { Reset(); ev_ = o.ev_; token_ = o.token_; o.ev_ = nullptr; }
    return *this;
  }
  ~Subscription() { Reset(); }
  void Reset() {
    if (ev_) ev_->Unsubscribe(token_);
    ev_ = nullptr;
  }

 private:
  Event<Args...>* ev_ = nullptr;
  EventToken token_ = 0;
};

}  // namespace engine
