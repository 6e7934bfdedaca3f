/*
 * Runs the whole client against a fake backend and checks its start-up, prompts, focus changes, ad
 * revenue and logging. A BackendRun joins the engine and the server: a test sets the answers,
 * starts the client, pumps the engine until a condition holds, then inspects the requests that
 * arrived. The handshake goes USER, INIT, OPEN, and a failed step stops the later ones, yet
 * start-up still ends with IsInit set. Answers, settings, reachability and mediation have to be in
 * place before the start, since the handshake uses them as it goes.
 */
#include "services/backend/wexlo.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/backend/add_backend.h"
#include "services/backend/compliance_prompt.h"
#include "services/backend/local_remote_container.h"
#include "services/backend/network_offline_prompt.h"
#include "services/backend/network_reachability.h"
#include "services/backend/request_queue_system.h"
#include "services/backend/wexlo_base.h"
#include "services/backend/wexlo_mediation_handler.h"
#include "services/backend/wexlo_network.h"
#include "services/backend/wexlo_utilities.h"
#include "services/remote/remote_configs.h"
#include "services/testing/backend_run.h"

using namespace services;
using tests::BackendRun;
using tests::FakeBackend;
using tests::PumpUntil;

namespace {

constexpr const char* kUser = "/prod/user";
constexpr const char* kInit = "/prod/open/init";
// This path is also the beginning of the INIT path, so request counts must match whole paths for
// the table below to hold.
constexpr const char* kOpen = "/prod/open";
constexpr const char* kEvent = "/prod/data/event";

// Stands in for the ad mediation: it notes privacy calls as text, in order, and keeps the revenue
// handlers so a test can fire one itself.
struct FakeMediation : IAdMediationService {
  std::vector<std::string> calls;
  std::string ShortName() const override { return "mediation-x"; }
  std::string SdkVersion() const override { return "9.9"; }
  void SetDoNotSell(bool v) override { calls.push_back(std::string("doNotSell=") + (v ? "1" : "0")); }
  void SetIsAgeRestrictedUser(bool v) override { calls.push_back(std::string("ageRestricted=") + (v ? "1" : "0")); }
  void SetHasUserConsent(bool v) override { calls.push_back(std::string("consent=") + (v ? "1" : "0")); }
  void SetOnAdRevenuePaid(AdUnitKind kind, RevenueHandler handler) override { handlers[static_cast<int>(kind)] = handler; }
  // Indexed by the AdUnitKind value, so the kinds must stay within 0 to 2.
  RevenueHandler handlers[3];
};

class HandshakeTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::log::SetTerminal(engine::log::Terminal::Off); }
};

// The handshake against answers of every kind: which requests go out, what is installed, and
// that the start-up always ends with IsInit set.
TEST_F(HandshakeTest, EndsWithIsInitWhateverTheAnswers) {
  struct Case {
    const char* name;
    FakeBackend::Answer user, init, open;
    int inits, opens;
    bool configs, openOk;
  };
  // Used for OPEN in the rows where OPEN is not reached, so its empty body has no effect on them.
  const FakeBackend::Answer ok{200, ""};
  // The numbers are the expected INIT and OPEN requests. A USER failure gives 0, 0 and an INIT
  // failure 1, 0. When just OPEN fails, the configuration is already installed and stays so, but
  // openOk is false.
  const Case cases[] = {
      {"all succeed", {200, FakeBackend::kUserBody}, {200, FakeBackend::kInitBody}, {200, "{}"}, 1, 1, true, true},
      {"USER fails", {500, "oops"}, {200, FakeBackend::kInitBody}, ok, 0, 0, false, false},
      {"USER 200 empty", {200, ""}, {200, FakeBackend::kInitBody}, ok, 0, 0, false, false},
      {"USER not an object", {200, "[1,2]"}, {200, FakeBackend::kInitBody}, ok, 0, 0, false, false},
      {"INIT fails", {200, FakeBackend::kUserBody}, {503, ""}, ok, 1, 0, false, false},
      {"INIT not JSON", {200, FakeBackend::kUserBody}, {200, "{configs"}, ok, 1, 0, false, false},
      {"OPEN fails", {200, FakeBackend::kUserBody}, {200, FakeBackend::kInitBody}, {500, ""}, 1, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run for each row, so request counts start at zero and no installed configuration
    // carries over.
    BackendRun run;
    run.server.SetAnswer(kUser, c.user);
    run.server.SetAnswer(kInit, c.init);
    run.server.SetAnswer(kOpen, c.open);
    bool raised = false;
    Wexlo& w = run.Start();
    w.OnInitialized.Subscribe([&] { raised = true; });
    ASSERT_TRUE(PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
    EXPECT_TRUE(raised);
    EXPECT_EQ(run.server.Count(kUser), 1u);
    EXPECT_EQ(run.server.Count(kInit), static_cast<std::size_t>(c.inits));
    EXPECT_EQ(run.server.Count(kOpen), static_cast<std::size_t>(c.opens));
    EXPECT_EQ(RemoteConfigs::IsInstalled(), c.configs);
    // The stored file and the installed configuration must go together: a failed INIT leaves
    // neither behind.
    EXPECT_EQ(WexloUtilities::IsFileExists(WexloBase::REMOTE_DATA_FILE), c.configs);
    EXPECT_EQ(WexloNetwork::isOpenRequestSuccess, c.openOk);
    // gtest evaluates the streamed text just on failure, so front() isn't called on an empty list.
    EXPECT_TRUE(run.server.Problems().empty()) << run.server.Problems().front();

    // A record made now is sent only after a successful OPEN.
    Wexlo::SendCustomEvent("probe", CustomData().AddObject("n", 1));
    tests::Pump(*run.e, 3);
    EXPECT_EQ(run.server.Count(kEvent), c.openOk ? 1u : 0u);
  }
}

TEST_F(HandshakeTest, RecordsCarryTheAnswersAndTheInitAnswerIsInstalledAndKept) {
  BackendRun run;
  run.StartAndInit();
  ASSERT_TRUE(RemoteConfigs::Find("revive-rw_timer"));
  EXPECT_EQ(*RemoteConfigs::Find("revive-rw_timer"), "7");

  // The USER request goes out before any answer exists, so its own record has an empty user id and
  // session number 0. OPEN, made after both answers, carries their values.
  auto user = run.server.Requests(kUser).at(0).Json();
  EXPECT_EQ(user["session_num"], 0);
  EXPECT_EQ(user["user_id"], "");
  auto init = run.server.Requests(kInit).at(0).Json();
  EXPECT_EQ(init["is_first_open"], true);
  auto open = run.server.Requests(kOpen).at(0).Json();
  EXPECT_EQ(open["user_id"], "user-42");
  EXPECT_EQ(open["user_tag"], "tag-a");
  EXPECT_EQ(open["update_ab"], false);
  EXPECT_EQ(open["build_no"], "1");  // the native part exists from INIT on

  // The next run reads the stored answer back at the start of its handshake.
  run.e.Restart();
  // The restart has cleared the held answer from memory, so what appears later must have come from
  // the file.
  EXPECT_FALSE(LocalRemoteContainer::RemoteContainer());
  // USER is made to fail so no new INIT answer can arrive; the tag found below can then come just
  // from the stored one.
  run.server.SetAnswer(kUser, {500, ""});
  run.StartAndInit();
  ASSERT_TRUE(LocalRemoteContainer::RemoteContainer());
  EXPECT_EQ(LocalRemoteContainer::RemoteContainer()->user_tag, "tag-a");
  EXPECT_FALSE(RemoteConfigs::IsInstalled());  // held, not consulted
}

TEST_F(HandshakeTest, ConsentPromptOnlyWhenEnabledAndAsked) {
  const std::string withCompliance =
      R"({"user_id":"u","compliance_content":{"header":"Privacy","content":"We ask","action_text":"OK"}})";
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled ? "prompt enabled" : "prompt disabled");
    BackendRun run;
    FakeMediation mediation;
    WexloMediationHandler::Connect(&mediation);
    run.server.SetAnswer(kUser, {200, withCompliance});
    BackendOptions o;
    o.isEnableCompliancePrompt = enabled;
    run.Start(o);
    PumpUntil(*run.e, [] { return WexloNetwork::isUserRequestDone; });
    // Pumps on after USER is done, giving the handshake time to go past the prompt if it failed to
    // wait for it.
    tests::Pump(*run.e, 5);
    CompliancePrompt* prompt = run.e->FindObjectOfType<CompliancePrompt>();
    if (enabled) {
      ASSERT_TRUE(prompt);
      EXPECT_EQ(run.server.Count(kInit), 0u);  // waits for the player
      EXPECT_FALSE(Wexlo::IsInit());
      prompt->PlayButtonPressed();
      ASSERT_TRUE(PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
      // The vector comparison fixes both the values and the order of the three calls.
      EXPECT_EQ(mediation.calls, (std::vector<std::string>{"doNotSell=1", "ageRestricted=0", "consent=1"}));
    } else {
      EXPECT_FALSE(prompt);
      ASSERT_TRUE(PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
      EXPECT_TRUE(mediation.calls.empty());
    }
    EXPECT_EQ(run.server.Count(kInit), 1u);
    // The mediation object is a local that dies at the end of this pass, before the run does, so
    // it has to be disconnected first.
    WexloMediationHandler::Connect(nullptr);
  }
}

TEST_F(HandshakeTest, AConsentPromptDestroyedUnansweredGivesNoConsent) {
  BackendRun run;
  FakeMediation mediation;
  WexloMediationHandler::Connect(&mediation);
  run.server.SetAnswer(kUser,
                       {200, R"({"user_id":"u","compliance_content":{"header":"Privacy","content":"We ask","action_text":"OK"}})"});
  run.Start({.isEnableCompliancePrompt = true});
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.e->FindObjectOfType<CompliancePrompt>() != nullptr; }));
  // Destroys the prompt's whole game object with no button pressed, as unloading its scene might.
  // The handshake waiting on it must notice rather than hang.
  run.e->Destroy(&run.e->FindObjectOfType<CompliancePrompt>()->gameObject());
  ASSERT_TRUE(PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
  // An unanswered prompt makes no privacy call at all, which differs from reporting a refusal.
  EXPECT_TRUE(mediation.calls.empty());
  EXPECT_EQ(run.server.Count(kInit), 1u);  // the handshake goes on without consent
  WexloMediationHandler::Connect(nullptr);
}

TEST_F(HandshakeTest, OfflineAtLaunchWaitsBehindThePromptAndGoesOnWhenOnline) {
  BackendRun run;
  // Set before the start, because the network check runs ahead of the first request.
  Reachability::Set(NetworkReachability::NotReachable);
  BackendOptions o;
  o.isNetworkCheckActive = true;
  run.Start(o);
  tests::Pump(*run.e, 10);
  NetworkOfflinePrompt* prompt = WexloNetwork::OfflinePrompt();
  ASSERT_TRUE(prompt);
  EXPECT_TRUE(prompt->gameObject().activeInHierarchy());
  EXPECT_EQ(run.e->timeScale(), 0.f);
  EXPECT_EQ(run.server.Count(kUser), 0u);

  prompt->OnRetryPressed();  // still offline: shown again at once, time stays stopped
  EXPECT_TRUE(prompt->gameObject().activeInHierarchy());
  EXPECT_EQ(run.e->timeScale(), 0.f);

  Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  // Regained reachability alone releases the handshake; no button press is needed. Start-up then
  // finishes behind the open prompt, so closing it and starting it are independent.
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kUser) == 1; }));
  EXPECT_TRUE(prompt->gameObject().activeInHierarchy());  // the player has not closed it yet
  EXPECT_EQ(run.server.Requests(kUser).at(0).Json()["connection_type"], "cellular");
  ASSERT_TRUE(PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
  prompt->OnRetryPressed();
  EXPECT_FALSE(prompt->gameObject().activeInHierarchy());
  // The time scale returns to 1 when the prompt is closed while online.
  EXPECT_EQ(run.e->timeScale(), 1.f);
}

// Without an app id, a secret or an address the client never talks to the backend, yet its
// start-up finishes so the game goes on offline; records wait in the queue file.
TEST_F(HandshakeTest, MissingSettingsFinishStartUpOfflineAndKeepRecords) {
  struct Case {
    const char* name;
    const char* blank;
    const char* line;
  };
  // The last two rows blank the same setting and expect the same line, because a refused ftp
  // address normalises to the same empty text as a missing one.
  const Case cases[] = {{"no app id", "CAMP_PATROL_APP_ID", "(Wexlo) APP ID empty"},
                        {"no secret", "CAMP_PATROL_APP_SECRET", "(Wexlo) APP SECRET empty"},
                        {"no address", "CAMP_PATROL_BACKEND_URL", "running offline"},
                        {"not http", "CAMP_PATROL_BACKEND_URL", "running offline"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackendRun run;
    auto settings = run.Settings();
    settings[c.blank] = std::string(c.name) == "not http" ? "ftp://127.0.0.1/" : "";
    run.UseSettings(settings);
    // Capturing begins before the start, as the expected line is logged during start-up.
    engine::log::Capture capture;
    run.StartAndInit();
    EXPECT_TRUE(Wexlo::IsInit());
    EXPECT_TRUE(capture.Contains(c.line));
    Wexlo::SendCustomEvent("offline", "x");
    tests::Pump(*run.e, 3);
    // Losing focus is what writes the queue to its file, which is then read back as a later run
    // would do it.
    run.e->SetFocus(false);
    std::optional<QueueData> saved;
    ASSERT_TRUE(WexloUtilities::TryJsonConvertByFileName(RequestQueueSystem::QUEUE_DATA_FILE, saved));
    ASSERT_TRUE(saved && saved->queue);
    // The event, the session of this focus period and any error line's report wait there.
    int events = 0, sessions = 0;
    for (const auto& r : *saved->queue) {
      // The kind is tested first, so just event records are parsed, and the type keeps other
      // events, such as error reports, out of the count.
      events += r.requestType == RequestType::EVENT && nlohmann::json::parse(r.data)["type"] == "offline";
      sessions += r.requestType == RequestType::SESSION;
    }
    EXPECT_EQ(events, 1);
    EXPECT_EQ(sessions, 1);
    // Just paths beginning with /prod/ are refused; rfind with position 0 tests the prefix. Other
    // requests to the same server are allowed here.
    for (const auto& r : run.server.Requests()) EXPECT_NE(r.path.rfind("/prod/", 0), 0u) << r.path;
    for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find(BackendRun::kAppSecret), std::string::npos);
  }
}

TEST_F(HandshakeTest, InitTwiceStartsOneHandshakeAndASecondClientRemovesItself) {
  BackendRun run;
  Wexlo& first = run.Start({.initManually = true});
  // With initManually set the handshake waits for Init. The second call comes while the first is
  // still running and must not send USER again.
  first.Init();
  first.Init();
  ASSERT_TRUE(PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
  EXPECT_EQ(run.server.Count(kUser), 1u);

  engine::GameObject& second = AddBackend(*run.e->activeScene());
  // The newcomer needs engine steps to remove itself; the first client must remain the instance
  // and no second USER may go out.
  tests::Pump(*run.e, 2);
  EXPECT_EQ(run.e->FindObjectsOfType<Wexlo>().size(), 1u);
  EXPECT_EQ(Wexlo::Instance(), &first);
  (void)second;
  EXPECT_EQ(run.server.Count(kUser), 1u);
}

TEST_F(HandshakeTest, FocusLostBeforeTheEndSavesTheQueueButSendsNoSession) {
  BackendRun run;
  run.Start();
  run.e->Step();  // started; USER in flight
  Wexlo::SendCustomEvent("early", "x");
  // Focus goes while USER is in flight. The queue is still saved, so the early event isn't lost,
  // but no session record is made before start-up has finished.
  run.e->SetFocus(false);
  EXPECT_TRUE(WexloUtilities::IsFileExists(RequestQueueSystem::QUEUE_DATA_FILE));
  run.e->SetFocus(true);
  ASSERT_TRUE(PumpUntil(*run.e, [] { return Wexlo::IsInit(); }));
  // Leaves time for a wrongly queued session record to arrive before the count is taken.
  tests::Pump(*run.e, 5);
  EXPECT_EQ(run.server.Count("/prod/data/session"), 0u);
}

TEST_F(HandshakeTest, SessionRecordIsSentOnFocusLossAndANewOneStartsOnGain) {
  BackendRun run;
  run.StartAndInit();
  // Read before focus is lost, since regaining it replaces the current session.
  std::int64_t firstSession = WexloBase::CurrentSession().start_time;
  run.e->SetFocus(false);
  // Lets the session request finish before focus returns, so the count below is settled.
  run.e->web().WaitIdle(10);
  run.e->SetFocus(true);
  tests::Pump(*run.e, 2);
  auto sessions = run.server.Requests("/prod/data/session");
  ASSERT_EQ(sessions.size(), 1u);
  auto s = sessions[0].Json();
  EXPECT_EQ(s["start_time"], firstSession);
  EXPECT_EQ(s["user_id"], "user-42");
  // The first session of the run had number 0, so 1 or more shows that a new one was started.
  EXPECT_GE(WexloBase::CurrentSession().session_num, 1);
  EXPECT_TRUE(run.server.Problems().empty());
}

TEST_F(HandshakeTest, NativeConsentAndAlertMessagesReachTheClient) {
  BackendRun run;
  Wexlo& w = run.Start({.initManually = true});
  // Starts at a status neither message produces, so each expected value proves the handler ran.
  IDFAStatus seen = IDFAStatus::Authorized;
  bool alert = false;
  w.OnSetConsentStatus.Subscribe([&](IDFAStatus s) { seen = s; });
  w.OnShowAlertCallBack.Subscribe([&] { alert = true; });
  Wexlo::SendMessage("SetConsentStatus", "Denied");
  EXPECT_EQ(seen, IDFAStatus::Denied);
  EXPECT_EQ(WexloBase::ConsentStatus(), "Denied");
  EXPECT_TRUE(Wexlo::IsConsentSet());
  // An unknown status name is delivered as NotDetermined, not ignored.
  Wexlo::SendMessage("SetConsentStatus", "Whatever");
  EXPECT_EQ(seen, IDFAStatus::NotDetermined);
  Wexlo::SendMessage("ShowAlertCallBack", "");
  EXPECT_TRUE(alert);
}

TEST_F(HandshakeTest, PaidImpressionsBecomeRevenueRecords) {
  BackendRun run;
  FakeMediation mediation;
  // Connected before the start, because the client hooks its revenue handlers in during start-up;
  // the assertion below confirms that before one is called.
  WexloMediationHandler::Connect(&mediation);
  run.StartAndInit();
  ASSERT_TRUE(mediation.handlers[static_cast<int>(AdUnitKind::Rewarded)]);
  AdImpressionInfo info;
  info.adUnitIdentifier = "unit-r";
  // The quotes in the name check escaping through two layers, as rev_data is JSON text inside the
  // record's JSON.
  info.networkName = "net \"one\"";
  info.revenue = 0.25;
  info.waterfallLatencyMillis = 42;
  mediation.handlers[static_cast<int>(AdUnitKind::Rewarded)]("id-r", info);
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count("/prod/data/revenue") == 1; }));
  auto r = run.server.Requests("/prod/data/revenue")[0].Json();
  EXPECT_EQ(r["type"], "ad_impression");
  // Parsed a second time because the field is a string. Its numbers are text too, so 0.25 is
  // expected as "0.25".
  auto rev = nlohmann::json::parse(r["rev_data"].get<std::string>());
  EXPECT_EQ(rev["mediation"], "mediation-x");
  EXPECT_EQ(rev["placement"], "rewarded");
  EXPECT_EQ(rev["network"], "net \"one\"");
  EXPECT_EQ(rev["revenue"], "0.25");
  EXPECT_EQ(nlohmann::json::parse(r["custom_data"].get<std::string>())["waterfall_latency_millis"], "42");
  WexloMediationHandler::Connect(nullptr);
}

}  // namespace

namespace {

TEST(WexloSecretsTest, NeitherTheSecretNorASignatureReachesTheLog) {
  engine::log::SetTerminal(engine::log::Terminal::Off);
  // Created before the run so lines logged during start-up are searched as well.
  engine::log::Capture capture;
  BackendRun run;
  run.StartAndInit();
  Wexlo::SendCustomEvent("e", CustomData().AddObject("k", "v"));
  // Losing and regaining focus adds a signed session record to the requests.
  run.e->SetFocus(false);
  run.e->web().WaitIdle(10);
  run.e->SetFocus(true);
  tests::Pump(*run.e, 3);
  std::vector<std::string> signatures;
  for (const auto& r : run.server.Requests())
    if (auto it = r.headers.find("x-authorization"); it != r.headers.end()) signatures.push_back(it->second);
  // Guards against an empty check: with no signatures collected, the search below would pass
  // without testing anything.
  ASSERT_GE(signatures.size(), 5u);  // USER, INIT, OPEN, the event and the session
  for (const auto& line : capture.Lines()) {
    EXPECT_EQ(line.text.find(BackendRun::kAppSecret), std::string::npos) << line.text;
    for (const auto& s : signatures) EXPECT_EQ(line.text.find(s), std::string::npos) << line.text;
  }
  EXPECT_TRUE(run.server.Problems().empty());
}

}  // namespace
