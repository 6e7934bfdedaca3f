#pragma once
// Event channels: shared data assets that code raises and listener components react to.
// A raise calls every registered listener at once, the last registered first; a listener
// may unregister itself (or others) while it is being called.
#include <algorithm>
#include <vector>

namespace framework {

// The value of a channel that carries none.
struct Void {
  bool operator==(const Void&) const = default;
};

template <class T>
class IGameEventListener {
 public:
  virtual ~IGameEventListener() = default;
  virtual void OnEventRaised(const T& item) = 0;
};

template <class T>
class BaseGameEvent {
 public:
  virtual ~BaseGameEvent() = default;

  void Raise(const T& item) {
    // Downwards from the count read once: a listener that unregisters itself leaves the
    // ones still to come where they were. One that removes several is guarded by the bound
    // check (entries past the end are skipped, nothing is read out of range).
    const int count = static_cast<int>(_eventListeners.size());
    for (int i = count - 1; i >= 0; --i) {
      if (i >= static_cast<int>(_eventListeners.size())) continue;
      _eventListeners[i]->OnEventRaised(item);
    }
  }

  void RegisterListener(IGameEventListener<T>* listener) {
    if (!listener) return;
    if (std::find(_eventListeners.begin(), _eventListeners.end(), listener) == _eventListeners.end())
      _eventListeners.push_back(listener);
  }

  void UnregisterListener(IGameEventListener<T>* listener) {
    auto it = std::find(_eventListeners.begin(), _eventListeners.end(), listener);
    if (it != _eventListeners.end()) _eventListeners.erase(it);
  }

  int ListenerCount() const { return static_cast<int>(_eventListeners.size()); }

 private:
  std::vector<IGameEventListener<T>*> _eventListeners;
};

}  // namespace framework
