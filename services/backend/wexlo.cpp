/*
 * Runs the backend client inside the engine: a component kept across scene loads does the start-up
 * handshake, and static calls queue records for it to send. The handshake posts user, then init,
 * then open data, each built on the answers before it, and FinishInit ends it even when a post
 * fails. LateUpdate works the queue, and SendProcessQueue starts a post routine for a record.
 * Outcomes come back through SendMessage, which tells the queue whether the record was delivered.
 * The flags in g are shared by the component and the static calls. Losing focus saves the queue,
 * and gaining it or awaking reads it back.
 */
#include "services/backend/wexlo.h"

#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/statics.h"
#include "engine/storage/config.h"
#include "engine/storage/settings.h"
#include "services/backend/backend_responses.h"
#include "services/backend/compliance_prompt.h"
#include "services/backend/local_remote_container.h"
#include "services/backend/monitoring_system.h"
#include "services/backend/progression_tracker.h"
#include "services/backend/request_queue_system.h"
#include "services/backend/wexlo_android_plugin.h"
#include "services/backend/wexlo_base.h"
#include "services/backend/wexlo_logger.h"
#include "services/backend/wexlo_mediation_handler.h"
#include "services/backend/wexlo_network.h"
#include "services/backend/wexlo_resources.h"
#include "services/backend/wexlo_settings.h"
#include "services/backend/wexlo_utilities.h"

namespace services {
namespace {

struct State {
  engine::Ref<Wexlo> instance;
  bool isInitStarted = false;
  bool isInit = false;
  bool isConsentSet = false;
  bool isComplianceRequired = false;
  // Error reports made this run: once per key even when the settings store cannot keep it.
  std::set<std::string> reported;
};
State g;
ENGINE_STATIC_RESET([] { g = State{}; });

}  // namespace

// Looks the component up when the stored reference is empty or its object is gone, and gives null
// when there is no engine or no such object.
Wexlo* Wexlo::Instance() {
  if (!g.instance && engine::Engine::HasCurrent()) g.instance = engine::Engine::Current().FindObjectOfType<Wexlo>();
  return g.instance.Get();
}

bool Wexlo::IsInit() { return g.isInit; }
bool Wexlo::IsInitStarted() { return g.isInitStarted; }
bool Wexlo::IsConsentSet() { return g.isConsentSet; }
bool Wexlo::IsComplianceRequiredFlag() { return g.isComplianceRequired; }

// ---------------------------------------------------------------- life

void Wexlo::Awake() {
  // The first awoken component wins. If the shared reference is empty the search includes inactive
  // objects, and passes over this one, known duplicates and any that have not awoken.
  Wexlo* existing = g.instance.Get();
  if (!existing) {
    for (Wexlo* w : engine().FindObjectsOfType<Wexlo>(true))
      if (w != this && !w->duplicate_ && w->awoken()) existing = w;
  }
  if (existing && existing != this) {
    // Set before the destroy request, so that the other callbacks do nothing if they still run on
    // this object.
    duplicate_ = true;
    engine().Destroy(&gameObject());
    return;
  }
  g.instance = this;
  engine().DontDestroyOnLoad(&gameObject());
  // Whatever an earlier run saved and never got to send.
  RequestQueueSystem::RebuildQueue();
}

void Wexlo::OnEnable() {
  if (duplicate_) return;
  // The listener captures the queue and not this component, and the posted call is static, so a
  // waiting message does not depend on the component still being there. The text is copied because
  // the line is only lent to the listener.
  engine::MainThreadQueue* queue = &engine().mainThread();
  logListener_ = engine::log::AddListener([queue](const engine::LogLine& line) {
    if (line.level != engine::LogLevel::Error) return;
    // Lines come from any thread; the record is made on the main thread.
    queue->Post([text = line.text] { Wexlo::HandleLog(text, "", engine::LogLevel::Error); });
  });
}

void Wexlo::OnDisable() {
  if (logListener_) engine::log::RemoveListener(logListener_);
  // Zero marks the listener as removed, so the destructor does not remove it again.
  logListener_ = 0;
}

void Wexlo::OnDestroy() {
  // A destroyed duplicate must leave the reference to the surviving component alone.
  if (g.instance.Get() == this) g.instance.Reset();
}

Wexlo::~Wexlo() {
  // The listener holds the engine's message queue: it must not outlive the engine.
  if (logListener_) engine::log::RemoveListener(logListener_);
}

void Wexlo::Start() {
  if (duplicate_) return;
  if (!initManually) Init();
}

void Wexlo::Update() {
  if (duplicate_) return;
  MonitoringSystem::RecordFPS();
}

void Wexlo::LateUpdate() {
  if (duplicate_) return;
  RequestQueueSystem::ProcessQueues(false);
}

void Wexlo::OnApplicationFocus(bool focus) {
  if (duplicate_) return;
  if (!focus) {
    // The order matters: normal processing stops first, then the session record is queued and
    // force-sent, and the save comes last so that the file also lists that record while its post
    // is still out.
    RequestQueueSystem::processQueues = false;
    ProgressionTracker::HandlePausedTime();
    if (g.isInit) SendSessionData();
    RequestQueueSystem::SaveQueues();
    return;
  }
  WexloLogger::Log("Focus Gained");
  WexloBase::SetCurrentSession(SessionData::CreateSessionData());
  if (ProgressionTracker::LastPostedProgressionEvent == LevelEvent::Pause) {
    ProgressionTracker::AddPausedDuration();
    ProgressionTracker::IsLevelPlaying = true;
  }
  // The saved records are loaded before processing is turned on again.
  RequestQueueSystem::RebuildQueue();
  RequestQueueSystem::processQueues = true;
}

// ---------------------------------------------------------------- handshake

void Wexlo::Init() {
  // One handshake per run: a second call, by hand or from Start, does nothing.
  if (g.isInitStarted) return;
  g.isInitStarted = true;
  if (WexloBase::BaseUrl().empty()) {
    std::string why;
    // Called for the reason it writes into why; the returned address is not used.
    NormaliseBaseUrl(engine().config().Get(kBackendUrlSetting).value_or(""), &why);
    engine::log::Info(std::string("(Wexlo) backend address ") + kBackendUrlSetting + " " + why + ": running offline");
    // Ends the start-up here too, so code waiting for OnInitialized goes on without a backend.
    FinishInit();
    return;
  }
  if (WexloBase::AppID().empty()) {
    engine::log::Error("(Wexlo) APP ID empty");
    FinishInit();
    return;
  }
  if (WexloBase::AppSecret().empty()) {
    engine::log::Error("(Wexlo) APP SECRET empty");
    FinishInit();
    return;
  }
  StartRoutine(InitAsync());
}

// Each wait below polls a flag that the network code sets, one check per frame. A failed user post
// skips everything else, and a failed init post skips the open post; both still reach FinishInit.
engine::Routine Wexlo::InitAsync() {
  LocalRemoteContainer::TryGetLocalRemoteContainer();

  if (isNetworkCheckActive && !WexloUtilities::IsConnected()) {
    WexloNetwork::ShowNetworkOfflineDialog();
    while (!WexloUtilities::IsConnected()) co_await engine::NextFrame();
  }

  BaseData user;
  user.CreateBaseData(WexloBase::CurrentSession().start_time);
  WexloNetwork::PostWithUserResponse(user);
  co_await engine::WaitUntil([] { return WexloNetwork::isUserRequestDone; });

  if (!WexloNetwork::isUserRequestSuccess) {
    co_await engine::NextFrame();
    FinishInit();
    co_return;
  }

  const UserResponse& answer = *WexloBase::UserAnswer();
  // IsComplianceRequired also sets the flag behind IsComplianceRequiredFlag. With the prompt
  // disabled it is not called, so that flag stays false whatever the answer holds.
  if (isEnableCompliancePrompt && IsComplianceRequired(&answer)) {
    if (const engine::Prefab* prefab = WexloResources::Load("CompliancePrompt")) {
      engine::GameObject& made = WexloInstantiate(*prefab, &gameObject());
      engine::Ref<CompliancePrompt> prompt = made.GetComponentInChildren<CompliancePrompt>(true);
      if (prompt && answer.compliance_content) prompt->Setup(*answer.compliance_content);
      // The press is remembered apart from the prompt, which may be gone by the next check.
      auto accepted = std::make_shared<bool>(false);
      if (prompt) prompt->OnPlayButtonPressed.Subscribe([accepted] { *accepted = true; });
      // By reference: g++ 12 destroys by-value captures of a co_await temporary twice.
      co_await engine::WaitUntil([&prompt, &accepted] { return *accepted || !prompt || prompt->IsAcceptGDPR(); });
      // The wait also ends when the prompt is destroyed, so reaching this line does not mean
      // consent; the answer has to be checked again.
      if (*accepted || (prompt && prompt->IsAcceptGDPR())) {
        WexloMediationHandler::SendComplianceAcceptedCallbacks();
      } else {
        engine::log::Warning("(Wexlo) the consent prompt closed unanswered: no consent is given");
      }
    }
  }

  WexloAndroidPlugin::Init();

  InitData init;
  init.is_first_open = WexloBase::UserAnswer()->is_first_open;
  init.CreateInitData(WexloBase::CurrentSession().start_time);
  WexloNetwork::PostWithInitResponse(init);
  co_await engine::WaitUntil([] { return WexloNetwork::isInitRequestDone; });
  co_await engine::NextFrame();

  if (WexloNetwork::isInitRequestSuccess) {
    const InitResponse& initAnswer = *WexloBase::InitAnswer();
    WexloNetwork::SetupOpenResponse(initAnswer, *WexloBase::UserAnswer());
    // Set before the post, so the wait below cannot pass on an old false value. That wait ends
    // when the request is done, whether or not it succeeded.
    WexloNetwork::isOpenRequestProcessing = true;
    OpenData open;
    open.CreateOpenData(WexloBase::CurrentSession().start_time, initAnswer, *WexloBase::UserAnswer());
    WexloNetwork::DirectPost(WexloRequest(RequestType::OPEN, open));
    co_await engine::WaitUntil([] { return !WexloNetwork::isOpenRequestProcessing; });
    co_await engine::NextFrame();
    co_await engine::NextFrame();
  }
  FinishInit();
}

void Wexlo::FinishInit() {
  // Set before the event is raised, so listeners can send at once without the warning from
  // CheckInit.
  g.isInit = true;
  WexloMediationHandler::Init();
  OnInitialized.Raise();
}

// Posts the open data until one post succeeds, with at least 2 seconds between tries. The wait
// uses real time, so it also runs out while game time is stopped, and the flag check keeps two
// open posts from overlapping.
engine::Routine Wexlo::OpenRequestLoop() {
  while (!WexloNetwork::isOpenRequestSuccess) {
    if (!WexloBase::InitAnswer() || !WexloBase::UserAnswer()) co_return;  // nothing to open with
    OpenData open;
    open.CreateOpenData(WexloBase::CurrentSession().start_time, *WexloBase::InitAnswer(), *WexloBase::UserAnswer());
    WexloNetwork::DirectPost(WexloRequest(RequestType::OPEN, open));
    co_await engine::WaitSeconds(2, engine::TimeStream::Real);
    co_await engine::WaitUntil([] { return !WexloNetwork::isOpenRequestProcessing; });
  }
}

// Sending before the handshake has finished gives a warning but goes ahead, which lets early
// records wait in the queue. A missing component is what makes the caller give up.
bool Wexlo::CheckInit() {
  if (!g.isInit) engine::log::Warning("Wexlo SDK isn't init!");
  if (!Instance()) {
    engine::log::Error("Wexlo Prefab Missing!");
    return false;
  }
  return true;
}

bool Wexlo::IsComplianceRequired(const UserResponse* userResponse) {
  if (!userResponse || !userResponse->compliance_content || userResponse->compliance_content->header.empty())
    return false;
  g.isComplianceRequired = true;
  return true;
}

void Wexlo::UserCallbackAction(const std::string& userAction) {
  if (userAction != "RETRY_CONNECTION") return;
  if (WexloUtilities::IsConnected())
    engine().Resume(engine::PauseReason::OfflinePrompt);
  else
    WexloNetwork::ShowNetworkOfflineDialog();
}

engine::GameObject& Wexlo::WexloInstantiate(const engine::Prefab& prefab, engine::GameObject* parent) {
  return engine::Engine::Current().Instantiate(prefab, parent, "Prompt");
}

// ---------------------------------------------------------------- sending

void Wexlo::SendProgressionData(LevelEvent eventType, const std::string& levelName, const CustomData* customData) {
  if (!CheckInit()) return;
  WexloLogger::Log(std::string(LevelEventName(eventType)) + " Type Progression Data");
  WexloLogger::Log(levelName + " Name Progression Data");
  // The name is stored first because the handlers below are not given it. The overload without a
  // name relies on the level stored earlier.
  ProgressionTracker::SetPlayerLevel(levelName);
  WexloBase::HandleProgressionData(eventType, customData);
  WexloBase::HandleMonitoringData(eventType);
}

void Wexlo::SendProgressionData(LevelEvent eventType, const CustomData* customData) {
  if (!CheckInit()) return;
  WexloLogger::Log(std::string(LevelEventName(eventType)) + " Type Progression Data");
  WexloBase::HandleProgressionData(eventType, customData);
  WexloBase::HandleMonitoringData(eventType);
}

void Wexlo::SendCustomEvent(const std::string& type, const CustomData& customData) {
  if (!CheckInit()) return;
  WexloBase::Event(type, customData);
}

void Wexlo::SendCustomEvent(const std::string& type, const std::string& customData) {
  if (!CheckInit()) return;
  WexloBase::Event(type, customData);
}

void Wexlo::SendTransactionEvent(const std::string& type, std::int64_t amount, std::int64_t final_amount,
                                 const std::string& source) {
  if (!CheckInit()) return;
  WexloBase::TransactionEvent(type, amount, final_amount, source);
}

void Wexlo::SendSessionData() {
  SessionData& session = WexloBase::CurrentSession();
  session.TrySetIdfaAndBuildNo();
  // The end time must be set before the request is built from the session, or the record would go
  // out without it.
  session.AssignEndTimeAndDuration(WexloUtilities::Timestamp());
  RequestQueueSystem::AddToQueue(WexloRequest(RequestType::SESSION, session));
  RequestQueueSystem::ForceProcessQueue();
}

// A routine needs an active component to run on. Without one the record goes back to the queue, so
// it is not lost.
void Wexlo::SendProcessQueue(WexloRequest request) {
  Wexlo* w = Instance();
  if (!w || !w->isActiveAndEnabled()) {
    RequestQueueSystem::ReturnUnsent(std::move(request));
    return;
  }
  w->StartRoutine(WexloNetwork::Post(std::move(request)));
}

// ---------------------------------------------------------------- native messages

void Wexlo::ShowAlertCallBack() { OnShowAlertCallBack.Raise(); }

void Wexlo::SetConsentStatus(const std::string& status) {
  WexloBase::SetConsentStatus(status);
  // Listeners run before the flag is set, so at the first status IsConsentSet still reads false
  // inside them.
  OnSetConsentStatus.Raise(IDFAUtilities::GetType(status));
  g.isConsentSet = true;
}

namespace {
// The text is the request itself as JSON. If it cannot be parsed, processing is still turned on
// but no record is marked as delivered.
void HandleSuccess(const std::string& text) {
  WexloLogger::Log("Post Success");
  WexloLogger::Log(text);
  RequestQueueSystem::processQueues = true;
  if (auto r = WexloRequest::FromJson(text)) RequestQueueSystem::OnPostSucceeded(r->data);
}
void HandleFailure(const std::string& text) {
  WexloLogger::Log("Post Error");
  RequestQueueSystem::processQueues = true;
  if (auto r = WexloRequest::FromJson(text)) RequestQueueSystem::OnPostFailed(std::move(*r));
}
}  // namespace

void Wexlo::SuccessResponse(const std::string& text) { HandleSuccess(text); }
void Wexlo::FailedRequest(const std::string& text) { HandleFailure(text); }

// Post outcomes are handled even without a component, so the queue still learns what became of a
// record. A consent status is then stored without raising the event, and an alert callback is
// dropped.
void Wexlo::SendMessage(const std::string& method, const std::string& text) {
  Wexlo* w = Instance();
  if (method == "SuccessResponse") {
    w ? w->SuccessResponse(text) : HandleSuccess(text);
  } else if (method == "FailedRequest") {
    w ? w->FailedRequest(text) : HandleFailure(text);
  } else if (method == "SetConsentStatus") {
    if (w) w->SetConsentStatus(text);
    else WexloBase::SetConsentStatus(text);
  } else if (method == "ShowAlertCallBack") {
    if (w) w->ShowAlertCallBack();
  } else {
    engine::log::Warning("(Wexlo) unknown native message " + method);
  }
}

// ---------------------------------------------------------------- engine log

void Wexlo::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogLevel type) {
  if (type != engine::LogLevel::Error || !engine::Engine::HasCurrent()) return;
  const std::string typeName = "error";
  auto& settings = engine::Engine::Current().settings();
  // For the text "disk full" at level "7" the key is error_disk full_7_reported, so the same error
  // at another level is reported separately.
  std::string key = typeName + "_" + logString + "_" + ProgressionTracker::GetPlayerLevel() + "_reported";
  // The settings key covers earlier runs and the set covers this one. The insert comes before the
  // record is made, so the same error logged along the way is not reported again.
  if (settings.HasKey(key) || !g.reported.insert(key).second) return;
  LogData data;
  data.log_string = logString;
  data.stack_trace = stackTrace;
  WexloBase::MonitoringData(typeName, data.ToJson());
  settings.SetInt(key, 1);
}

}  // namespace services
