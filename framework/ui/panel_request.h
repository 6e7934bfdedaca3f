#pragma once
// One popup request. Requests are compared by identity (the scheduler keeps them as shared
// records), never by their fields: two requests for the same panel are two requests.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "framework/ui/i_panel.h"

namespace framework {

struct PanelRequest {
  engine::Ref<IPanel> Panel;
  // Opening request: runs once the popup has appeared. Closing request: once it has closed.
  std::function<void()> Action;
  float Duration = 0;
  engine::Ease Ease = engine::Ease::OutCubic;

  // "PanelRequest(<panel object name>, <duration>)", or "(gone)" for a destroyed panel.
  std::string ToString() const;
};

using PanelRequestPtr = std::shared_ptr<PanelRequest>;

}  // namespace framework
