#pragma once
// A listener list for interface controls (a button's click, a slider's value change): add
// returns an id for removal; listeners run in the order added, synchronously.
#include <cstddef>
#include <functional>

#include "engine/core/event.h"

namespace engine::ui {

using ListenerId = EventToken;

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  ListenerId AddListener(Listener fn) { return fn ? event_.Subscribe(std::move(fn)) : 0; }
  void RemoveListener(ListenerId id) { event_.Unsubscribe(id); }
  void RemoveAllListeners() { event_.Clear(); }
  void Invoke(Args... args) const { event_.Raise(args...); }
  std::size_t ListenerCount() const { return event_.Count(); }

 private:
  Event<Args...> event_;
};

}  // namespace engine::ui
