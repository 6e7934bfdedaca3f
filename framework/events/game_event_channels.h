#pragma once
// The channel kinds and where they live: one shared channel per name and kind for the run,
// made on first use and dropped when a fresh engine starts (scenes built by code look their
// channels up here instead of having them assigned in an editor).
//
//   auto onTabSwitch = GameEventChannels::Get<VoidEvent>("onWeaponTabSwitch");
//   onTabSwitch->Raise();
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "engine/core/math.h"
#include "framework/events/base_game_event.h"

namespace engine {
class Transform;
}

namespace framework {

class VoidEvent : public BaseGameEvent<Void> {
 public:
  using BaseGameEvent<Void>::Raise;
  void Raise() { BaseGameEvent<Void>::Raise(Void{}); }
};
class IntEvent : public BaseGameEvent<int> {};
class FloatEvent : public BaseGameEvent<float> {};
class StringEvent : public BaseGameEvent<std::string> {};
class TransformEvent : public BaseGameEvent<engine::Transform*> {};
class Vector3Event : public BaseGameEvent<engine::Vector3> {};

class GameEventChannels {
 public:
  template <class E>
  static std::shared_ptr<E> Get(std::string_view name) {
    auto& slot = Table()[{std::string(name), std::type_index(typeid(E))}];
    if (!slot) slot = std::make_shared<E>();
    return std::static_pointer_cast<E>(slot);
  }
  static void Clear() { Table().clear(); }

 private:
  using Key = std::pair<std::string, std::type_index>;
  static std::map<Key, std::shared_ptr<void>>& Table();
};

}  // namespace framework
