#pragma once
// The handshake's direct requests (USER, INIT, OPEN), the post routine of queued records,
// the offline prompt and the installation of the INIT answer.
#include "engine/net/web_request.h"
#include "engine/time/routine.h"
#include "services/backend/backend_records.h"
#include "services/backend/backend_responses.h"
#include "services/backend/wexlo_request.h"

namespace services {

class NetworkOfflinePrompt;

struct WexloNetwork {
  static inline bool isUserRequestDone = false;
  static inline bool isUserRequestSuccess = false;
  static inline bool isInitRequestDone = false;
  static inline bool isInitRequestSuccess = false;
  static inline bool isOpenRequestProcessing = false;
  static inline bool isOpenRequestSuccess = false;

  // The offline prompt: made under the Wexlo object the first time, shown again later; the
  // time scale goes to 0.
  static void ShowNetworkOfflineDialog();
  static NetworkOfflinePrompt* OfflinePrompt();

  // Copies the answers into the current session, writes the INIT answer to
  // "WEXLO_REMOTE_DATA" and installs its configuration.
  static void SetupOpenResponse(const InitResponse& initResponse, const UserResponse& userResponse);

  static void PostWithUserResponse(const BaseData& record);
  static void PostWithInitResponse(const BaseData& record);
  static void DirectPost(WexloRequest request);  // OPEN

  // The post routine of one queued record (runs on the Wexlo component).
  static engine::Routine Post(WexloRequest request);

  // The request form shared by every post: body, signature and app id headers.
  static engine::HttpRequest MakeHttpRequest(const std::string& url, const std::string& body);
};

}  // namespace services
