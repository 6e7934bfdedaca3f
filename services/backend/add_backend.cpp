/*
 * Builds the scene object that carries the backend client and its clock, and adapts the link
 * catcher and URL opener to the framework's link interface, so a link is looked up and opened by
 * the same code everywhere.
 */
#include "services/backend/add_backend.h"

#include "engine/core/scene.h"
#include "framework/ui/text_links.h"
#include "services/backend/url_opener.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_link_catcher.h"
#include "services/clock/world_time_api_handler.h"

namespace services {
namespace {

class WexloTextLinks final : public framework::ITextLinks {
 public:
  std::optional<std::string> LinkAt(const engine::ui::Text& text, engine::Vector2 screen) override {
    return WexloLinkCatcher::LinkAt(text, screen);
  }
  void OpenURL(const std::string& url) override { UrlOpener::Open(url); }
};

}  // namespace

framework::ITextLinks& BackendTextLinks() {
  // Created on the first call and kept until the program ends, so callers may hold the reference.
  static WexloTextLinks links;
  return links;
}

engine::GameObject& AddBackend(engine::Scene& scene, const BackendOptions& options) {
  engine::GameObject& object = scene.CreateObject("Wexlo");
  Wexlo* w = object.AddComponent<Wexlo>();
  // Set once AddComponent has returned, so code running inside that call still sees the
  // component's own defaults.
  w->initManually = options.initManually;
  w->isEnableCompliancePrompt = options.isEnableCompliancePrompt;
  w->isLogModeActive = options.isLogModeActive;
  w->isNetworkCheckActive = options.isNetworkCheckActive;
  object.AddComponent<WorldTimeApiHandler>();
  return object;
}

}  // namespace services
