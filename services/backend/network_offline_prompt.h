#pragma once
// The prompt shown while the device is offline: its retry button hides it and asks the
// client to check again (the time scale stays 0 until the network is back).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace services {

class NetworkOfflinePrompt : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> targetButton;

  void Awake() override;
  void OnRetryPressed();

  // The built-in layout of the "NetworkOfflinePrompt" template.
  static void BuildTemplate(engine::GameObject& root);
};

}  // namespace services
