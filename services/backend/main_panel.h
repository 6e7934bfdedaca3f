#pragma once
// A panel of switches whose play button is interactable only while every switch is on.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "services/backend/toggle.h"

namespace services {

class MainPanel : public engine::Component {
 public:
  std::vector<engine::Ref<Toggle>> toggleList;
  engine::Ref<engine::ui::Button> playBtn;

  void Awake() override;

 private:
  void OnToggleChanged();
};

}  // namespace services
