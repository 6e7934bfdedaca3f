/*
 * Holds the client's run-wide state in one file-level struct and turns calls into queued records.
 * A record operation fills a record, wraps it in a WexloRequest with its kind and gives it to
 * RequestQueueSystem; nothing is posted from here. Progression calls first pass a guard on the
 * last accepted kind, kept in ProgressionTracker together with the try count and duration. The two
 * counters go through the engine's settings store instead of the struct, so a statics reset leaves
 * them alone.
 */
#include "services/backend/wexlo_base.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/storage/settings.h"
#include "services/backend/monitoring_system.h"
#include "services/backend/progression_tracker.h"
#include "services/backend/request_queue_system.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_logger.h"
#include "services/backend/wexlo_request.h"
#include "services/backend/wexlo_settings.h"
#include "services/backend/wexlo_utilities.h"

namespace services {
namespace {

struct State {
  std::string appID, appSecret, baseUrl;
  std::optional<UserResponse> user;
  std::optional<InitResponse> init;
  std::string consent = "NotDetermined";
  std::optional<SessionData> session;
};
State g;
ENGINE_STATIC_RESET([] { g = State{}; });

// Fills only the fields that are still empty, so a value already in use does not change under its
// users. While one of the three stays empty, each accessor call loads the settings again.
void LoadSettingsIfEmpty() {
  if (!g.appID.empty() && !g.appSecret.empty() && !g.baseUrl.empty()) return;
  WexloSettingsSO s = WexloSettingsSO::Load();
  if (g.appID.empty()) g.appID = std::move(s.AppID);
  if (g.appSecret.empty()) g.appSecret = std::move(s.AppSecret);
  if (g.baseUrl.empty()) g.baseUrl = std::move(s.BaseUrl);
}

// Gives the stored number and stores the one after it: with nothing stored and absent = 1, three
// calls give 1, 2 and 3. At the largest int the store is left as it is, because adding one would
// overflow; from then on the same number is given again.
std::int64_t NextCounter(const char* key, int absent) {
  auto& settings = engine::Engine::Current().settings();
  int value = settings.GetInt(key, absent);
  if (value < std::numeric_limits<int>::max()) settings.SetInt(key, value + 1);
  return value;
}

void WarnIfNotInit() {
  if (!Wexlo::IsInit()) engine::log::Warning("Wexlo SDK isn't init!");
}

}  // namespace

const std::string& WexloBase::AppID() {
  LoadSettingsIfEmpty();
  return g.appID;
}
const std::string& WexloBase::AppSecret() {
  LoadSettingsIfEmpty();
  return g.appSecret;
}
const std::string& WexloBase::BaseUrl() {
  LoadSettingsIfEmpty();
  return g.baseUrl;
}

std::int64_t WexloBase::Order() { return NextCounter("WEXLO_ORDER", 1); }
std::int64_t WexloBase::SessionNumber() { return NextCounter("WEXLO_SESSION_NUM", 0); }

// SetCurrentSession() assigns over the same object, so a reference kept from here shows the new
// session afterwards. A statics reset destroys the object, so the reference must not be kept
// across one.
SessionData& WexloBase::CurrentSession() {
  if (!g.session) g.session = SessionData::CreateSessionData();
  return *g.session;
}
void WexloBase::SetCurrentSession(SessionData session) { g.session = std::move(session); }

const std::optional<UserResponse>& WexloBase::UserAnswer() { return g.user; }
const std::optional<InitResponse>& WexloBase::InitAnswer() { return g.init; }
void WexloBase::SetUserAnswer(UserResponse r) { g.user = std::move(r); }
void WexloBase::SetInitAnswer(InitResponse r) { g.init = std::move(r); }

const std::string& WexloBase::ConsentStatus() { return g.consent; }
void WexloBase::SetConsentStatus(std::string status) { g.consent = std::move(status); }

void WexloBase::Event(const std::string& type, const CustomData& customData) {
  WarnIfNotInit();
  EventData e = EventData::CreateEventData();
  e.type = type;
  // With an empty map, custom_data keeps what CreateEventData() gave it, and no JSON is built.
  if (!customData.empty()) e.custom_data = WexloUtilities::BuildCustomJson(customData);
  RequestQueueSystem::AddToQueue(WexloRequest(RequestType::EVENT, e));
}

void WexloBase::Event(const std::string& type, const std::string& customData) {
  WarnIfNotInit();
  EventData e = EventData::CreateEventData();
  e.type = type;
  e.custom_data = customData;
  RequestQueueSystem::AddToQueue(WexloRequest(RequestType::EVENT, e));
}

void WexloBase::MonitoringData(const std::string& type, const std::string& logData) {
  WarnIfNotInit();
  // The namespace has to be spelled out: inside this class the plain name MonitoringData means the
  // member functions, not the record template.
  auto m = services::MonitoringData<std::string>::CreateMonitoringData();
  m.type = type;
  m.log_data = logData;
  RequestQueueSystem::AddToQueue(WexloRequest(RequestType::MONITORING, m));
}

void WexloBase::MonitoringData(const std::string& type, const CustomData& logData) {
  MonitoringData(type, WexloUtilities::BuildCustomJson(logData));
}

void WexloBase::RevenueEvent(const std::string& type, const std::string& revData, const std::string& customData) {
  WarnIfNotInit();
  RevenueData r = RevenueData::CreateRevenueData();
  r.type = type;
  r.rev_data = revData;
  r.custom_data = customData;
  RequestQueueSystem::AddToQueue(WexloRequest(RequestType::REVENUE, r));
}

void WexloBase::AdImpressionEvent(const CustomData& revData, const CustomData& customData) {
  RevenueEvent("ad_impression", WexloUtilities::BuildCustomJson(revData), WexloUtilities::BuildCustomJson(customData));
}

void WexloBase::TransactionEvent(const std::string& type, std::int64_t amount, std::int64_t finalAmount,
                                 const std::string& source) {
  TransactionData t = TransactionData::CreateTransactionData(type, amount, finalAmount, source);
  RequestQueueSystem::AddToQueue(WexloRequest(RequestType::TRANSACTION, t));
}

// Lets a level's records through in order, judged by the last accepted kind. Start, Start,
// Complete, Fail queues one start and one complete: the second Start repeats the first, and the
// Fail comes after an end. After an end only a Start passes.
void WexloBase::HandleProgressionData(LevelEvent eventType, const CustomData* customData) {
  using P = ProgressionTracker;
  LevelEvent last = P::LastPostedProgressionEvent;
  if (eventType == LevelEvent::Start && last == LevelEvent::Start) return;
  if (eventType != LevelEvent::Start && (last == LevelEvent::Fail || last == LevelEvent::Complete)) return;
  // Stored before the checks below, so an end that is dropped because no level is playing still
  // blocks further ends until the next Start.
  P::LastPostedProgressionEvent = eventType;

  if (eventType == LevelEvent::Start) {
    // Raised before it is read below, so the start record carries the number of the try that
    // begins now.
    P::IncrementLevelTryCount();
    P::StartLevelDurationRecord();
    ProgressionData d = ProgressionData::CreateProgressionData();
    d.level_try_count = P::CurrentLevelTryCount();
    d.type = "start";
    if (customData && !customData->empty()) d.custom_data = WexloUtilities::BuildCustomJson(*customData);
    RequestQueueSystem::AddToQueue(WexloRequest(RequestType::PROGRESSION, d));
    return;
  }
  if (!P::IsLevelPlaying) return;
  if (eventType != LevelEvent::Complete && eventType != LevelEvent::Fail) {
    engine::log::Error(std::string("(Wexlo) progression record of kind ") + LevelEventName(eventType) +
                       " is not sent");
    return;
  }
  // The record and its try count are taken before IncrementPlayerLevel() runs, so nothing that
  // call changes can reach a record about the level just ended.
  ProgressionData d = ProgressionData::CreateProgressionData();
  d.level_try_count = P::CurrentLevelTryCount();
  if (eventType == LevelEvent::Complete) {
    d.type = "complete";
    P::StopLevelDurationRecord();
    P::IncrementPlayerLevel();
  } else {
    d.type = "fail";
    P::StopLevelDurationRecord();
  }
  // Read only after the branch above has stopped the timing, then zeroed so that this try's time
  // is not left for a later record.
  d.level_duration = P::CurrentLevelDuration;
  P::CurrentLevelDuration = 0;
  if (customData && !customData->empty()) d.custom_data = WexloUtilities::BuildCustomJson(*customData);
  WexloLogger::PrintProgressionData(d);
  RequestQueueSystem::AddToQueue(WexloRequest(RequestType::PROGRESSION, d));
}

// Start clears the sampler before it runs again, so frames of an earlier level do not count in the
// new one. Pause reports like an end does, although HandleProgressionData() sends no record for
// it. None leaves the switch and reaches the error line.
void WexloBase::HandleMonitoringData(LevelEvent eventType) {
  switch (eventType) {
    case LevelEvent::Start:
      MonitoringSystem::ResetSystem();
      MonitoringSystem::StartFPSCheckSystem();
      return;
    case LevelEvent::Fail:
    case LevelEvent::Complete:
    case LevelEvent::Pause:
      MonitoringSystem::ReportLowAverageFPSIfNeeded();
      return;
    case LevelEvent::None:
      break;
  }
  engine::log::Error("(Wexlo) frame-rate sampler: no action for this progression kind");
}

}  // namespace services
