#include "services/backend/add_backend.h"

#include "engine/core/scene.h"
#include "framework/core/hooks.h"
#include "services/backend/url_opener.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_link_catcher.h"
#include "services/clock/world_time_api_handler.h"

namespace services {

engine::GameObject& AddBackend(engine::Scene& scene, const BackendOptions& options) {
  engine::GameObject& object = scene.CreateObject("Wexlo");
  Wexlo* w = object.AddComponent<Wexlo>();
  w->initManually = options.initManually;
  w->isEnableCompliancePrompt = options.isEnableCompliancePrompt;
  w->isLogModeActive = options.isLogModeActive;
  w->isNetworkCheckActive = options.isNetworkCheckActive;
  object.AddComponent<WorldTimeApiHandler>();
  // Interface texts with links open them through the same lookup and opener as the prompts.
  framework::Hooks::LinkAt = [](const engine::ui::Text& text, engine::Vector2 screen) {
    return WexloLinkCatcher::LinkAt(text, screen);
  };
  framework::Hooks::OpenURL = [](const std::string& url) { UrlOpener::Open(url); };
  return object;
}

}  // namespace services
