#pragma once
// Base of scene-singleton components (managers, savers, pools, interface hubs).
//
//   class PatrolManager : public framework::Singleton<PatrolManager> { ... };
//   PatrolManager* m = PatrolManager::Instance();   // null when none is loaded
//
// Instance() takes a per-type lock and, while its cached object is missing or destroyed,
// finds the first active T in the loaded scenes and caches it. It never creates one and
// never destroys duplicates: with several loaded, the first found is used until it is gone.
#include <mutex>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace framework {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    std::lock_guard lock(_lock);
    [[maybe_unused]] static const bool registered = RegisterReset();
    if (!_instance) {
      _instance = engine::Engine::HasCurrent() ? engine::Engine::Current().template FindObjectOfType<T>() : nullptr;
    }
    return _instance.Get();
  }

 private:
  // The cache is a weak handle, so it empties itself when its object goes; the reset also
  // forgets it when a fresh engine starts.
  static bool RegisterReset() {
    engine::statics::Register([] {
      std::lock_guard lock(_lock);
      _instance.Reset();
    });
    return true;
  }

  static inline std::mutex _lock;
  static inline engine::Ref<T> _instance;
};

}  // namespace framework
