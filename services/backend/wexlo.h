#pragma once
// The persistent backend client. Once the first scene has started it runs the start-up
// handshake (optional wait for the network behind the offline prompt, USER, optional consent
// prompt, the native part, INIT, OPEN) and sets Wexlo::IsInit() at the end, also when a
// request failed or the client is offline. It keeps one session record per period of focus,
// reports engine errors, samples the frame rate each frame, sends one queued record after
// each frame and receives the native part's messages.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/time/routine.h"
#include "services/backend/custom_data.h"
#include "services/backend/idfa_status.h"
#include "services/backend/level_event.h"
#include "services/backend/wexlo_request.h"

namespace services {

struct UserResponse;

class Wexlo : public engine::Component {
 public:
  // Scene settings.
  bool initManually = false;
  bool isEnableCompliancePrompt = false;
  bool isLogModeActive = true;
  bool isNetworkCheckActive = false;

  engine::Event<> OnShowAlertCallBack;
  engine::Event<IDFAStatus> OnSetConsentStatus;
  engine::Event<> OnInitialized;

  // The cached component, else the first Wexlo in the loaded scenes; null when none.
  static Wexlo* Instance();
  static bool IsInit();
  static bool IsInitStarted();
  static bool IsConsentSet();
  static bool IsComplianceRequiredFlag();

  void Init();
  // Warns "Wexlo SDK isn't init!" before the handshake ended; false (with an error) when no
  // Wexlo exists.
  static bool CheckInit();
  static bool IsComplianceRequired(const UserResponse* userResponse);
  void UserCallbackAction(const std::string& userAction);
  static engine::GameObject& WexloInstantiate(const engine::Prefab& prefab, engine::GameObject* parent);
  engine::Routine OpenRequestLoop();

  // Sending.
  static void SendProgressionData(LevelEvent eventType, const std::string& levelName,
                                  const CustomData* customData = nullptr);
  static void SendProgressionData(LevelEvent eventType, const CustomData* customData);
  static void SendCustomEvent(const std::string& type, const CustomData& customData);
  static void SendCustomEvent(const std::string& type, const std::string& customData);
  static void SendTransactionEvent(const std::string& type, std::int64_t amount, std::int64_t final_amount,
                                   const std::string& source);
  static void SendSessionData();
  // Starts the post routine of one queued record on the component (kept when none exists).
  static void SendProcessQueue(WexloRequest request);

  // Messages from the native part, by method name (main thread).
  void ShowAlertCallBack();
  void SetConsentStatus(const std::string& status);
  void SuccessResponse(const std::string& text);
  void FailedRequest(const std::string& text);
  // Delivers a native message to the component, or handles it without one.
  static void SendMessage(const std::string& method, const std::string& text);

  // Engine log hook: error lines become MONITORING records, once per message and level.
  static void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type);

  ~Wexlo() override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;

 private:
  engine::Routine InitAsync();
  void FinishInit();

  bool duplicate_ = false;
  engine::log::ListenerId logListener_ = 0;
};

}  // namespace services
