/*
 * Posts records through the engine's web client and reports each outcome to Wexlo as a named
 * message. Before sending, it rebuilds a WexloRequest from the post's parts; that JSON is the
 * message text, by which the receiver can match an answer to its record. The alert dialog is a log
 * line here, followed by the callback message.
 */
#include "services/backend/wexlo_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/storage/json_bind.h"
#include "services/backend/device_info.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_network.h"
#include "services/backend/wexlo_request.h"

namespace services {
namespace {

// The envelope of a post as the client made it, rebuilt from what the post carries.
std::string EnvelopeJson(const std::string& url, const std::string& body, std::int32_t tryCount,
                         std::int64_t lastTryTS) {
  WexloRequest r;
  r.url = url;
  r.data = body;
  r.tryCount = tryCount;
  r.lastTryTS = lastTryTS;
  // A body that is not JSON gives a discarded value instead of an exception; is_object() is then
  // false, the user id stays as it was and the envelope is still built.
  nlohmann::json j = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (j.is_object()) engine::GetIf(j, "user_id", r.userId);
  // Only a url that names a request's path tells its kind; anything else (an empty url, a
  // kind without a path) must not pass for another kind.
  r.requestType = RequestType::TEST;
  // The query and fragment are cut off first, so a url ending in a known path plus "?a=1" still
  // matches. Only the end is compared, which makes the server's address irrelevant. The check for
  // an empty path matters because an empty ending would match every url.
  const std::string path = url.substr(0, url.find_first_of("?#"));
  for (int i = 0; i <= 9; ++i) {
    const auto type = static_cast<RequestType>(i);
    const std::string known = WexloRequest::GetRequestPath(type);
    if (!known.empty() && path.size() >= known.size() && path.compare(path.size() - known.size(), known.size(), known) == 0)
      r.requestType = type;
  }
  return r.ToJson();
}

}  // namespace

std::shared_ptr<WexloController> WexloController::create() { return std::make_shared<WexloController>(); }

std::string WexloController::FetchAdId() { return ""; }

std::string WexloController::getBuildNumber() { return DeviceInfo::Current().buildNumber; }

void WexloController::showAlertDialog(const std::string& title, const std::string& message) {
  engine::log::Info("(Wexlo) alert: " + title + ": " + message);
  // Goes through the main-thread queue because Wexlo takes the native part's messages on that
  // thread.
  engine::Engine::Current().mainThread().Post([] { Wexlo::SendMessage("ShowAlertCallBack", ""); });
}

void WexloController::WexloPost(const std::string& url, const std::string& body, const std::string& appId,
                                const std::string& signature, std::int32_t tryCount, std::int64_t lastTryTS) {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.body = body;
  request.headers = {{"Content-Type", "application/json"}, {"x-authorization", signature}, {"x-app-id", appId}};
  std::string envelope = EnvelopeJson(url, body, tryCount, lastTryTS);
  // The envelope is captured by value since the answer comes after this call's arguments are gone.
  // The controller itself is not captured, so the answer does not depend on it still existing.
  engine::Engine::Current().web().Send(std::move(request), [envelope](engine::HttpResponse r) {
    Wexlo::SendMessage(r.ok ? "SuccessResponse" : "FailedRequest", envelope);
  });
}

}  // namespace services
