#pragma once
// The client's bridge to its native part. Every call does nothing (or gives the empty text)
// while the native object has not been made by Init().
#include <cstdint>
#include <memory>
#include <string>

namespace services {

class WexloController;

class WexloAndroidPlugin {
 public:
  static constexpr const char* kControllerClass = "com.quorvane.wexlosdk.WexloController";

  static void Init();
  static bool HasController();
  static std::string FetchAdId();
  static std::string getBuildNumber();
  static const std::string& IDFA();     // cached while non-empty
  static const std::string& BuildNo();  // cached while non-empty
  static void showAlertDialog(const std::string& title, const std::string& message);
  // False when there is no native part, so the caller can keep the record.
  static bool WexloPost(const std::string& url, const std::string& body, const std::string& appId,
                        const std::string& signature, std::int32_t tryCount, std::int64_t lastTryTS);
};

// Kept for another platform; no operations.
class WexloIOSPlugin {};

}  // namespace services
