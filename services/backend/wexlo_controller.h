#pragma once
// The native part of the backend client, written in C++ for this platform: it posts queued
// records with the request form of the backend (through the engine's web client) and
// answers each post by exactly one SuccessResponse or FailedRequest message to the Wexlo
// component on the main thread. Its texts are the request's JSON, so the client can tell
// which post was answered.
#include <cstdint>
#include <memory>
#include <string>

namespace services {

class WexloController : public std::enable_shared_from_this<WexloController> {
 public:
  // "create": the platform's activity has no counterpart here.
  static std::shared_ptr<WexloController> create();

  std::string FetchAdId();        // no advertising id on this platform: empty
  std::string getBuildNumber();   // the application's build number
  void showAlertDialog(const std::string& title, const std::string& message);
  void WexloPost(const std::string& url, const std::string& body, const std::string& appId,
                 const std::string& signature, std::int32_t tryCount, std::int64_t lastTryTS);
};

}  // namespace services
