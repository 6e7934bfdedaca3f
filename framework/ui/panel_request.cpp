/*
 * Builds the log text of a popup request, finding the name through the component behind the panel
 * interface.
 */
#include "framework/ui/panel_request.h"

#include <cstdio>

#include "engine/core/component.h"

namespace framework {

std::string PanelRequest::ToString() const {
  std::string name = "(gone)";
  if (IPanel* p = Panel.Get()) {
    if (auto* c = dynamic_cast<engine::Component*>(p)) name = c->name();
    else name = "panel";
  }
  char buf[32];
  // %g drops trailing zeros: 0.5f prints as 0.5.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(Duration));
  return "PanelRequest(" + name + ", " + buf + ")";
}

}  // namespace framework
