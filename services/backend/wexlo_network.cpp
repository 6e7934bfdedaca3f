/*
 * Sends the client's requests, by two routes. USER, INIT and OPEN go straight to the engine's web
 * client, and their callbacks set the static flags that tell the handshake how far it is. Queued
 * records go through the Post() routine, which stamps the user id, may wait for the network and
 * then hands the record to the native part. Until that hand-over succeeds, a guard object gives
 * the record back to the queue system.
 */
#include "services/backend/wexlo_network.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "services/backend/local_remote_container.h"
#include "services/backend/network_offline_prompt.h"
#include "services/backend/request_queue_system.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_android_plugin.h"
#include "services/backend/wexlo_base.h"
#include "services/backend/wexlo_logger.h"
#include "services/backend/wexlo_resources.h"
#include "services/backend/wexlo_utilities.h"
#include "services/remote/remote_configs.h"

namespace services {
namespace {

engine::Ref<NetworkOfflinePrompt> g_offlinePrompt;

ENGINE_STATIC_RESET([] {
  WexloNetwork::isUserRequestDone = false;
  WexloNetwork::isUserRequestSuccess = false;
  WexloNetwork::isInitRequestDone = false;
  WexloNetwork::isInitRequestSuccess = false;
  WexloNetwork::isOpenRequestProcessing = false;
  WexloNetwork::isOpenRequestSuccess = false;
  g_offlinePrompt.Reset();
});

// Status 0 is read as no answer from a server at all; a failure with another status, such as 500,
// means that the server did answer.
const char* ResultName(const engine::HttpResponse& r) {
  if (r.ok) return "Success";
  if (r.status == 0) return "ConnectionError";
  return "ProtocolError";
}

// What a finished USER or INIT request did.
void HandleAnswer(RequestType type, const engine::HttpResponse& r) {
  const bool isUser = type == RequestType::USER;
  WexloLogger::Log(std::string("Request Result ") + ResultName(r));
  WexloLogger::Log("Request Code " + std::to_string(r.status));
  // Becomes true only when a status 200 answer has been parsed and stored. A failed request,
  // another good status such as 204 and an unreadable body all leave it false.
  bool success = false;
  bool parseError = false;
  if (!r.ok) {
    WexloLogger::Log("(Wexlo) " + std::string(isUser ? "USER" : "INIT") + " request failed: " + r.error);
  } else if (r.status == 200) {
    std::string why;
    if (isUser) {
      if (auto a = ParseUserResponse(r.body, &why)) {
        WexloBase::SetUserAnswer(*a);
        WexloLogger::Log("(Wexlo Raw) " + r.body);
        WexloLogger::Log("User Request Success");
        WexloLogger::PrintUserResponse(*a);
        success = true;
      }
    } else if (auto a = ParseInitResponse(r.body, &why)) {
      WexloBase::SetInitAnswer(*a);
      WexloLogger::Log("(Wexlo Raw) " + r.body);
      WexloLogger::Log("Init Request Success");
      WexloLogger::PrintInitResponse(*a);
      success = true;
    }
    if (!success) {
      parseError = true;
      engine::log::Warning(std::string("(Wexlo) ") + (isUser ? "USER" : "INIT") + " answer not read: " + why);
    }
  } else {
    WexloLogger::Log("(Wexlo) unexpected status code " + std::to_string(r.status));
  }
  if (!isUser && !parseError) WexloLogger::Log("Init Request Complete");
  // The done flag is set on every path, so a wait for it also ends after a failure. The answer is
  // stored before this point, so code that sees both flags true can read it. The success flag is
  // not cleared here when a request fails.
  if (isUser) {
    WexloNetwork::isUserRequestDone = true;
    if (success) WexloNetwork::isUserRequestSuccess = true;
  } else {
    WexloNetwork::isInitRequestDone = true;
    if (success) WexloNetwork::isInitRequestSuccess = true;
  }
}

void SendWebRequest(const WexloRequest& request) {
  WexloLogger::Log("(Wexlo) Request Data: " + request.data);
  // Copied out because the request is a temporary of the caller and is gone when the answer
  // arrives.
  RequestType type = request.requestType;
  engine::Engine::Current().web().Send(WexloNetwork::MakeHttpRequest(request.url, request.data),
                                       [type](engine::HttpResponse r) { HandleAnswer(type, r); });
}

// Returns a queued record to the failed list unless it was handed to the native part.
struct HandOver {
  // Points at the routine's own parameter, which outlives this guard because locals are destroyed
  // before the parameters. The destructor also runs when the routine is destroyed during a wait,
  // so the record is returned in that case too.
  WexloRequest* request;
  bool done = false;
  ~HandOver() {
    if (!done) RequestQueueSystem::ReturnUnsent(std::move(*request));
  }
};

}  // namespace

engine::HttpRequest WexloNetwork::MakeHttpRequest(const std::string& url, const std::string& body) {
  engine::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.body = body;
  // The signature covers exactly the text passed as body, so the body must not change after this.
  request.headers = {{"Content-Type", "application/json"},
                     {"x-authorization", WexloUtilities::SignString(body, WexloBase::AppSecret())},
                     {"x-app-id", WexloBase::AppID()}};
  return request;
}

void WexloNetwork::ShowNetworkOfflineDialog() {
  // A prompt made earlier is shown again; a new one is made, below the Wexlo object, only when the
  // reference gives null, as it does on the first call.
  if (NetworkOfflinePrompt* prompt = g_offlinePrompt.Get()) {
    prompt->gameObject().SetActive(true);
  } else if (Wexlo* w = Wexlo::Instance()) {
    if (const engine::Prefab* prefab = WexloResources::Load("NetworkOfflinePrompt")) {
      engine::GameObject& made = Wexlo::WexloInstantiate(*prefab, &w->gameObject());
      g_offlinePrompt = made.GetComponentInChildren<NetworkOfflinePrompt>(true);
    }
  }
  engine::Engine::Current().Pause(engine::PauseReason::OfflinePrompt);
}

NetworkOfflinePrompt* WexloNetwork::OfflinePrompt() { return g_offlinePrompt.Get(); }

void WexloNetwork::SetupOpenResponse(const InitResponse& initResponse, const UserResponse& userResponse) {
  WexloBase::CurrentSession().SetResponseData(initResponse, userResponse);
  LocalRemoteContainer::TrySetLocalRemoteContainer(initResponse);
  RemoteConfigs::SetRemoteConfigs(initResponse.configs);
}

void WexloNetwork::PostWithUserResponse(const BaseData& record) {
  SendWebRequest(WexloRequest(RequestType::USER, record));
}

void WexloNetwork::PostWithInitResponse(const BaseData& record) {
  SendWebRequest(WexloRequest(RequestType::INIT, record));
}

// Bypasses the queue: the outcome is seen only in the two OPEN flags, and a failed request is not
// put back anywhere. Until the answer comes, isOpenRequestSuccess still holds the result of the
// attempt before.
void WexloNetwork::DirectPost(WexloRequest request) {
  isOpenRequestProcessing = true;
  request.tryCount += 1;
  request.lastTryTS = WexloUtilities::Timestamp();
  WexloLogger::Log("OPEN Request: " + request.data);
  engine::Engine::Current().web().Send(MakeHttpRequest(request.url, request.data), [](engine::HttpResponse r) {
    WexloLogger::Log(std::string("Request Result ") + ResultName(r));
    WexloLogger::Log("Request Code " + std::to_string(r.status));
    // Set before the processing flag falls, so code that waits for the end of processing finds the
    // result of this attempt.
    isOpenRequestSuccess = r.ok;
    WexloLogger::Log("(Wexlo) Open Status Code: " + std::to_string(r.status));
    isOpenRequestProcessing = false;
  });
}

// Takes the request by value because the routine must own it while it is suspended. It ends early
// when there is no user id or no native part; in both cases the guard returns the record.
engine::Routine WexloNetwork::Post(WexloRequest request) {
  HandOver handOver{&request};
  std::int64_t now = WexloUtilities::Timestamp();
  // Logged before the two fields change, so the line shows the tries made so far and the time
  // since the last one.
  WexloLogger::Log(std::to_string(request.tryCount) + " - " +
                   std::to_string(WexloUtilities::ElapsedMs(now, request.lastTryTS)) + " -> " + request.url);
  // Counted before the checks below, so a record that is kept for lack of a user id also goes back
  // with one more try and the current time.
  request.tryCount += 1;
  request.lastTryTS = now;
  if (request.userId.empty()) {
    // Made before the USER answer: it takes the user id now, or waits until there is one.
    const auto& user = WexloBase::UserAnswer();
    if (!user || user->user_id.empty() || !request.StampUserId(user->user_id)) {
      WexloLogger::Log("(Wexlo) record kept until the user id is known");
      co_return;
    }
  }
  // Marked before the wait for the network, which can last many frames, so the queue system knows
  // about the record during that time.
  RequestQueueSystem::MarkInFlight(request);
  if (Wexlo* w = Wexlo::Instance(); w && w->isNetworkCheckActive && !WexloUtilities::IsConnected()) {
    ShowNetworkOfflineDialog();
    while (!WexloUtilities::IsConnected()) co_await engine::NextFrame();
  }
  if (request.url.empty()) request.ReCreateUrl();
  // Signed here and not when the record was queued, because StampUserId() may have changed the
  // data since and the signature has to fit the text that is sent.
  if (!WexloAndroidPlugin::WexloPost(request.url, request.data, WexloBase::AppID(),
                                     WexloUtilities::SignString(request.data, WexloBase::AppSecret()),
                                     request.tryCount, request.lastTryTS)) {
    WexloLogger::Log("(Wexlo) no native part: record kept");
    co_return;
  }
  // From here on the native part's message answers for the record. Without this line the guard
  // would also return it as unsent, although it has been posted.
  handOver.done = true;
  co_await engine::NextFrame();
}

}  // namespace services
