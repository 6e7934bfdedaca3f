#pragma once
// A plain reload button: its press loads the current level scene again.
#include "engine/core/component.h"

namespace battle_ui {

class RestartScene : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace battle_ui
