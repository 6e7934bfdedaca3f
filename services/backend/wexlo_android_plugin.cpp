/*
 * Passes the client's calls on to one shared native object, which Init() makes; until then a call
 * gives an empty text, false or no effect. The object and two cached texts are file-level state
 * that a statics reset clears, so Init() has to run again after a reset.
 */
#include "services/backend/wexlo_android_plugin.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "services/backend/wexlo_controller.h"

namespace services {
namespace {
std::shared_ptr<WexloController> g_controller;
std::string g_idfa;
std::string g_buildNo;
ENGINE_STATIC_RESET([] {
  g_controller.reset();
  g_idfa.clear();
  g_buildNo.clear();
});
}  // namespace

void WexloAndroidPlugin::Init() {
  try {
    g_controller = WexloController::create();
  } catch (const std::exception& e) {
    engine::log::Error(std::string("(Wexlo) native part: ") + e.what());
    g_controller.reset();
  }
}

bool WexloAndroidPlugin::HasController() { return g_controller != nullptr; }

std::string WexloAndroidPlugin::FetchAdId() { return g_controller ? g_controller->FetchAdId() : std::string(); }

std::string WexloAndroidPlugin::getBuildNumber() {
  return g_controller ? g_controller->getBuildNumber() : std::string();
}

const std::string& WexloAndroidPlugin::IDFA() {
  // An empty text counts as not fetched yet, so a call made before Init() settles nothing and the
  // next one asks the native part again. BuildNo() follows the same rule.
  if (g_idfa.empty()) g_idfa = FetchAdId();
  return g_idfa;
}

const std::string& WexloAndroidPlugin::BuildNo() {
  if (g_buildNo.empty()) g_buildNo = getBuildNumber();
  return g_buildNo;
}

void WexloAndroidPlugin::showAlertDialog(const std::string& title, const std::string& message) {
  if (g_controller) g_controller->showAlertDialog(title, message);
}

bool WexloAndroidPlugin::WexloPost(const std::string& url, const std::string& body, const std::string& appId,
                                   const std::string& signature, std::int32_t tryCount, std::int64_t lastTryTS) {
  if (!g_controller) return false;
  g_controller->WexloPost(url, body, appId, signature, tryCount, lastTryTS);
  return true;
}

}  // namespace services
