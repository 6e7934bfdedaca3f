#pragma once
// The single reader of the remote configuration. It reads the keys of its registry, which the
// rooms above fill with their own keys, holders and data assets (scenes/ puts them together);
// the user-journey timings of services are its own.
//
// Three layers: each key's default, the built-in records the rooms register, and the remote
// list. When enabled it reads the groups marked for it (before any list exists), installs the
// built-in records and subscribes to RemoteConfigs::OnRemoteConfigLoaded; each installation
// re-reads everything, the JSON lists included.
//
// Unlike a plain lookup, the reader never lets a bad remote value through: a value out of its
// range (a zero duration, a free or negative price, a list that does not parse) is logged and
// the default is kept; a value that is absent keeps the built-in (or earlier) value for the keys
// without per-key default. A JSON record that is absent, does not parse or is refused (a
// discount of 100 % or more, a negative amount) becomes none, and its users apply their own
// fallback.
//
// One instance for the run, on an object of the first scene kept across loads.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "services/remote/remote_key_registry.h"

namespace shared_ui {
struct CardProbabilitySO;
}

namespace services {

class RemoteConfigManager : public engine::Component {
 public:
  explicit RemoteConfigManager(RemoteKeyRegistry keys);

  bool isOnQA() const { return isOnQA_; }
  void SetIsOnQA(bool value) { isOnQA_ = value; }
  // QA build: keeps the QA panel across loads and shows its buttons. Empty until connected.
  std::function<void()> initQaButtons;

  // ---- lifecycle
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void LoadRemoteConfig();  // handler of RemoteConfigs::OnRemoteConfigLoaded

 private:
  RemoteKeyRegistry keys_;
  bool isOnQA_ = false;
  engine::EventToken loadedToken_ = 0;
  bool subscribed_ = false;
};

}  // namespace services
