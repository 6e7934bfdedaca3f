/*
 * Drives the request queue against a fake backend and a fixed device clock, and checks what is
 * sent, kept, saved and read back. A record waits in requestQueue, is listed by InFlight while its
 * post is out, and lands in failedRequestQueue when the post fails, to return once its back-off
 * has passed. Losing focus writes the records to the queue file; gaining focus or starting up
 * reads them in again. The queues are static, so the tests set and read them directly. Frames pass
 * as a test steps or pumps the engine, while device time stands still until the test moves it.
 */
#include "services/backend/request_queue_system.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <limits>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/data_folder.h"
#include "services/backend/backend_records.h"
#include "services/backend/network_offline_prompt.h"
#include "services/backend/network_reachability.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_base.h"
#include "services/backend/wexlo_network.h"
#include "services/backend/wexlo_utilities.h"
#include "services/clock/device_clock.h"
#include "services/testing/backend_run.h"

using namespace services;
using tests::BackendRun;
using tests::PumpUntil;

namespace {

constexpr const char* kEvent = "/prod/data/event";
// Device time in milliseconds that SetUp fixes for each test; last-try times are offsets from it,
// such as kT0 - 10 for a try 10 ms ago.
constexpr std::int64_t kT0 = 1'700'000'000'000;

// Builds an event record as if it had already been tried. The tag goes into the body as it is, so
// a tag holding a quote makes a body that cannot be parsed; tests that parse the body use plain
// tags.
WexloRequest Failed(std::int32_t tries, std::int64_t lastTry, const std::string& tag) {
  WexloRequest r;
  r.requestType = RequestType::EVENT;
  r.url = WexloRequest::GetRequestUrl(RequestType::EVENT);
  r.data = R"({"user_id":"user-42","type":")" + tag + "\"}";
  r.userId = "user-42";
  r.tryCount = tries;
  r.lastTryTS = lastTry;
  return r;
}

// Being a set, the result ignores arrival order and hides repeats, so a test that cares about
// double sends must check the count as well.
std::set<std::int64_t> Orders(const std::vector<tests::FakeBackend::Received>& posts) {
  std::set<std::int64_t> out;
  for (const auto& p : posts) out.insert(p.Json()["order"].get<std::int64_t>());
  return out;
}

class RequestQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::log::SetTerminal(engine::log::Terminal::Off);
    DeviceClock::SetFixed(kT0);
  }
  BackendRun run;
};

// The wait is 1000 ms doubled for each try, and the doubling starts over at every sixth: 5 tries
// wait 32000, 6 wait 1000, 11 wait 32000 and 12 wait 1000. The age must exceed the wait, so at 0
// tries 1000 ms is not due and 1001 ms is. A count of -1 must still become due.
TEST_F(RequestQueueTest, BackOffDoublesPerTryAndStartsAgainAtTheSixth) {
  run.StartAndInit();
  ASSERT_TRUE(WexloNetwork::isOpenRequestSuccess);
  struct Case {
    std::int32_t tries;
    std::int64_t ageMs;
    bool due;
  };
  const Case cases[] = {{0, 1000, false}, {0, 1001, true},   {1, 2000, false},  {1, 2001, true},
                        {5, 32000, false}, {5, 32001, true}, {6, 1500, true},   {6, 999, false},
                        {11, 32001, true}, {12, 1001, true}, {-1, 50000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tries " << c.tries << " age " << c.ageMs);
    // Each case starts with one failed record and an empty queue, so the two sizes show whether it
    // moved. The call moves a due record without sending it, which is why it is still counted in
    // requestQueue.
    RequestQueueSystem::requestQueue.clear();
    RequestQueueSystem::failedRequestQueue = {Failed(c.tries, DeviceClock::UtcNowMs() - c.ageMs, "x")};
    RequestQueueSystem::ProcessQueues(false);
    EXPECT_EQ(RequestQueueSystem::requestQueue.size(), c.due ? 1u : 0u);
    EXPECT_EQ(RequestQueueSystem::failedRequestQueue.size(), c.due ? 0u : 1u);
  }
  EXPECT_EQ(RequestQueueSystem::BackOffMs(5), 32000);
  EXPECT_EQ(RequestQueueSystem::BackOffMs(6), 1000);
}

// Entries 0 to 99 fill the list. The next one is refused and the size stays at 100, so the return
// value is the sign that a record was not taken.
TEST_F(RequestQueueTest, FailedListHoldsAtMostOneHundred) {
  engine::log::Capture capture;
  for (int i = 0; i < 99; ++i) ASSERT_TRUE(RequestQueueSystem::TryAddFailedRequest(Failed(1, kT0, std::to_string(i))));
  EXPECT_TRUE(RequestQueueSystem::TryAddFailedRequest(Failed(1, kT0, "99")));
  EXPECT_FALSE(RequestQueueSystem::TryAddFailedRequest(Failed(1, kT0, "100")));
  EXPECT_EQ(RequestQueueSystem::failedRequestQueue.size(), 100u);
  EXPECT_TRUE(capture.Contains("Failed Queue size -> 100"));
}

TEST_F(RequestQueueTest, FocusLossSavesFailedThenQueuedAndFocusGainReloadsThemWithTriesReset) {
  run.Start({.initManually = true});  // no handshake: nothing can be sent
  run.e->Step();
  RequestQueueSystem::failedRequestQueue = {Failed(3, kT0 - 10, "f1"), Failed(4, kT0 - 20, "f2")};
  for (const char* q : {"q1", "q2", "q3"}) RequestQueueSystem::AddToQueue(Failed(0, 0, q));
  engine::log::Capture capture;
  run.e->SetFocus(false);
  // The save empties the list in memory. A second save must therefore not write just what memory
  // holds, or these records would vanish from the file.
  EXPECT_TRUE(RequestQueueSystem::failedRequestQueue.empty());
  // The dump of what was saved is a debug line: kept, but off the terminal by default.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Debug, "QUEUE -> "));
  EXPECT_FALSE(capture.Contains(engine::LogLevel::Info, "QUEUE -> "));
  std::optional<QueueData> saved;
  ASSERT_TRUE(WexloUtilities::TryJsonConvertByFileName(RequestQueueSystem::QUEUE_DATA_FILE, saved));
  ASSERT_TRUE(saved && saved->queue);
  std::vector<std::string> types;
  for (const auto& r : *saved->queue) types.push_back(nlohmann::json::parse(r.data)["type"]);
  EXPECT_EQ(types, (std::vector<std::string>{"f1", "f2", "q1", "q2", "q3"}));

  run.e->SetFocus(false);  // a second loss without a gain keeps the file whole
  ASSERT_TRUE(WexloUtilities::TryJsonConvertByFileName(RequestQueueSystem::QUEUE_DATA_FILE, saved));
  EXPECT_EQ(saved->queue->size(), 5u);

  run.e->SetFocus(true);
  // Records that were waiting in requestQueue come back through the failed list too, so all 2 + 3
  // are here.
  ASSERT_EQ(RequestQueueSystem::failedRequestQueue.size(), 5u);
  for (const auto& r : RequestQueueSystem::failedRequestQueue) {
    EXPECT_EQ(r.tryCount, 0);
    EXPECT_EQ(r.url, run.server.BaseUrl() + "/prod/data/event");
  }
}

// The save writes its text record by record; it is the text the queue's JSON form gives, and
// the dump shows the same text.
TEST_F(RequestQueueTest, TheSavedFileIsTheQueuesJsonText) {
  run.Start({.initManually = true});
  run.e->Step();
  RequestQueueSystem::failedRequestQueue = {Failed(3, kT0 - 10, "f1")};
  // The quote in the first tag has to be escaped when the body is written as a JSON string, a case
  // where text built record by record could differ from the library's output.
  for (const char* q : {"q\"1", "q2"}) RequestQueueSystem::AddToQueue(Failed(0, 0, q));
  engine::log::Capture capture;
  run.e->SetFocus(false);
  const std::optional<std::string> text = WexloUtilities::ReadFromFile(RequestQueueSystem::QUEUE_DATA_FILE);
  ASSERT_TRUE(text);
  std::optional<QueueData> saved;
  ASSERT_TRUE(WexloUtilities::TryJsonConvertByFileName(RequestQueueSystem::QUEUE_DATA_FILE, saved));
  ASSERT_TRUE(saved && saved->queue);
  EXPECT_EQ(saved->queue->size(), 3u);
  const nlohmann::json j = *saved;
  EXPECT_EQ(*text, DumpJson(j));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Debug, "QUEUE -> " + *text));

  RequestQueueSystem::failedRequestQueue.clear();
  run.e->SetFocus(true);
  // Drops what the reload brought back, so the next save has nothing to list and must still write
  // a file with an empty array.
  RequestQueueSystem::failedRequestQueue.clear();
  run.e->SetFocus(false);
  EXPECT_EQ(WexloUtilities::ReadFromFile(RequestQueueSystem::QUEUE_DATA_FILE), std::optional<std::string>(R"({"queue":[]})"));
}

TEST_F(RequestQueueTest, RecordsMadeBeforeTheUserAnswerAreStampedWhenSent) {
  Wexlo& w = run.Start({.initManually = true});
  run.e->Step();
  // Made before the handshake, the record has no user id yet. It waits in the queue until Init has
  // the user answer, then goes out under that user's id.
  Wexlo::SendCustomEvent("early", CustomData().AddObject("a", 1));
  ASSERT_EQ(RequestQueueSystem::requestQueue.size(), 1u);
  EXPECT_EQ(RequestQueueSystem::requestQueue.front().userId, "");
  w.Init();
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) == 1; }));
  auto event = run.server.Requests(kEvent)[0].Json();
  EXPECT_EQ(event["type"], "early");
  EXPECT_EQ(event["user_id"], "user-42");
  EXPECT_TRUE(run.server.Problems().empty());  // the signature covers the stamped body
}

// After one failed try the wait is 2000 ms. Ten frames on a standing clock send nothing; 2001 ms
// later the record goes out, and the equal order numbers show it is the same record and not a new
// one.
TEST_F(RequestQueueTest, AFailedPostWaitsItsBackOffAndIsSentAgain) {
  run.StartAndInit();
  run.server.SetAnswer(kEvent, {500, "busy"});
  Wexlo::SendCustomEvent("retry-me", "x");
  ASSERT_TRUE(PumpUntil(*run.e, [] { return RequestQueueSystem::failedRequestQueue.size() == 1; }));
  EXPECT_EQ(RequestQueueSystem::failedRequestQueue[0].tryCount, 1);
  EXPECT_EQ(run.server.Count(kEvent), 1u);
  tests::Pump(*run.e, 10);
  EXPECT_EQ(run.server.Count(kEvent), 1u);  // 2 s have not passed on the device clock
  // The server has to answer well again before the clock moves, or the retry would fail as the
  // first post did.
  run.server.SetAnswer(kEvent, {200, "{}"});
  DeviceClock::Advance(2001);
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) == 2; }));
  tests::Pump(*run.e, 3);
  EXPECT_TRUE(RequestQueueSystem::failedRequestQueue.empty());
  EXPECT_TRUE(RequestQueueSystem::InFlight().empty());
  EXPECT_EQ(run.server.Requests(kEvent)[1].Json()["order"], run.server.Requests(kEvent)[0].Json()["order"]);
}

// A record whose kind has no path (TEST, or a kind out of range read from a file) fails to
// post; it must come back as its own kind, never as OPEN to be posted to "/prod/open".
TEST_F(RequestQueueTest, AFailedRecordKeepsItsKindWhateverItsUrl) {
  run.StartAndInit();
  // The handshake posts an open of its own, so the test compares with this count and not with
  // zero.
  const std::size_t opens = run.server.Count("/prod/open");
  for (std::int32_t kind : {static_cast<std::int32_t>(RequestType::TEST), 42}) {
    SCOPED_TRACE(kind);
    RequestQueueSystem::failedRequestQueue.clear();
    WexloRequest r = Failed(0, 0, "kind-" + std::to_string(kind));
    r.requestType = static_cast<RequestType>(kind);
    // Without an address the post fails, and the record comes back through the failure path, where
    // its kind has to survive.
    r.url.clear();
    RequestQueueSystem::AddToQueue(r);
    ASSERT_TRUE(PumpUntil(*run.e, [] { return RequestQueueSystem::failedRequestQueue.size() == 1; }));
    EXPECT_EQ(static_cast<std::int32_t>(RequestQueueSystem::failedRequestQueue[0].requestType), kind);
    RequestQueueSystem::failedRequestQueue[0].ReCreateUrl();
    EXPECT_EQ(RequestQueueSystem::failedRequestQueue[0].url, "");
  }
  EXPECT_EQ(run.server.Count("/prod/open"), opens);
}

TEST_F(RequestQueueTest, OneRecordPerFrameOutsideAForcedSend) {
  run.StartAndInit();
  run.server.HoldDataPosts(false);
  for (int i = 0; i < 3; ++i) Wexlo::SendCustomEvent("burst", std::to_string(i));
  // The three events are queued but not yet sent. Each step takes one record off, so 3 become 2,
  // then 1, and the pump below sends the last.
  run.e->Step();
  EXPECT_EQ(RequestQueueSystem::requestQueue.size(), 2u);
  run.e->Step();
  EXPECT_EQ(RequestQueueSystem::requestQueue.size(), 1u);
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) == 3; }));
}

// The process is killed after the focus-loss save, with posts still out: the next run
// reads the file at start-up and sends every record.
TEST_F(RequestQueueTest, ACrashBetweenSaveAndReloadLosesNoRecord) {
  run.StartAndInit();
  run.server.HoldDataPosts(true);
  for (int i = 0; i < 3; ++i) Wexlo::SendCustomEvent("keep", std::to_string(i));
  // The order numbers are read before the focus loss, because its forced send takes the records
  // out of requestQueue.
  std::set<std::int64_t> expected;
  for (const auto& r : RequestQueueSystem::requestQueue) expected.insert(nlohmann::json::parse(r.data)["order"].get<std::int64_t>());
  run.e->SetFocus(false);  // forced send (held by the server), then the save
  std::optional<QueueData> saved;
  ASSERT_TRUE(WexloUtilities::TryJsonConvertByFileName(RequestQueueSystem::QUEUE_DATA_FILE, saved));
  EXPECT_EQ(saved->queue->size(), 4u);  // three events and the session, all still out

  run.e.Restart();  // killed: no answer is ever handled, no focus gain
  run.server.HoldDataPosts(false);
  run.server.Clear();
  // Five seconds is past the 1000 ms wait of a record whose tries were reset, so the reloaded
  // records do not have to wait for the clock.
  DeviceClock::SetFixed(kT0 + 5000);
  run.StartAndInit();
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) == 3; }));
  // Three posts carrying the three expected order numbers: nothing is missing and nothing came
  // twice.
  EXPECT_EQ(Orders(run.server.Requests(kEvent)), expected);
  EXPECT_EQ(run.server.Count("/prod/data/session"), 1u);
  EXPECT_TRUE(run.server.Problems().empty());
}

TEST_F(RequestQueueTest, ARecordDeliveredWhileUnfocusedIsNotSentAgainAfterTheReload) {
  run.StartAndInit();
  Wexlo::SendCustomEvent("once", "x");
  run.e->SetFocus(false);  // posted by the forced send, listed in the file as still out
  tests::Pump(*run.e, 2);  // the answer arrives in the background
  run.e->SetFocus(true);
  // Longer than the longest wait of 32000 ms, so a record reloaded by mistake would be sent during
  // the pump and raise the count to 2.
  DeviceClock::Advance(60'000);
  tests::Pump(*run.e, 10);
  EXPECT_EQ(run.server.Count(kEvent), 1u);
  EXPECT_TRUE(RequestQueueSystem::failedRequestQueue.empty());
}

// Online and never unfocused (a long session), the records go out and are answered: none of
// them is in the queue file, so none needs remembering, however many levels are played.
TEST_F(RequestQueueTest, DeliveriesOfRecordsTheFileNeverListedAreNotKept) {
  run.StartAndInit();
  // One record from the file, delivered in this session: remembered until the next save.
  run.server.HoldDataPosts(true);
  Wexlo::SendCustomEvent("saved", "x");
  run.e->SetFocus(false);
  run.e->SetFocus(true);
  run.server.HoldDataPosts(false);
  DeviceClock::Advance(60'000);
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) >= 1 && RequestQueueSystem::InFlight().empty(); }));
  const std::size_t remembered = RequestQueueSystem::RememberedDeliveries();
  EXPECT_EQ(remembered, 2u);  // the event and the session record

  for (int i = 0; i < 40; ++i) Wexlo::SendCustomEvent("played", std::to_string(i));
  // The saved event and the 40 new ones make 41 posts. Waiting for both lists to empty matters as
  // well, since an answer still to come could change the remembered count after the comparison.
  ASSERT_TRUE(PumpUntil(*run.e, [&] {
    return run.server.Count(kEvent) >= 41 && RequestQueueSystem::requestQueue.empty() &&
           RequestQueueSystem::InFlight().empty();
  }));
  EXPECT_EQ(RequestQueueSystem::RememberedDeliveries(), remembered);
}

TEST_F(RequestQueueTest, ADamagedQueueFileIsSetAsideAndReported) {
  // Written before the start, because the queue file is read as Wexlo awakes. JSON cut off in the
  // middle is moved to another name, and the first event sent reports the conversion error.
  ASSERT_TRUE(engine::WriteFileAtomic(run.e.folder.path() / RequestQueueSystem::QUEUE_DATA_FILE, "{\"queue\": [{"));
  run.StartAndInit();
  EXPECT_TRUE(std::filesystem::exists(run.e.folder.path() / "SKARN_REQUEST_QUEUE.damaged-1"));
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) >= 1; }));
  EXPECT_EQ(run.server.Requests(kEvent)[0].Json()["type"], "json_convert_error");
}

// Values a damaged or hand-edited queue file can hold.
TEST_F(RequestQueueTest, AQueueFileWithAbsurdEntriesKeepsTheSoundOnesAndSendsThemWithoutOverflow) {
  // Subtracting this smallest 64-bit value from the current time would overflow, yet the record
  // must still count as due and be sent.
  WexloRequest ancient = Failed(3, std::numeric_limits<std::int64_t>::min(), "ancient");
  // This record and the next have one flaw each, a kind out of range and an empty address, so each
  // reason for dropping a record is tried by itself.
  WexloRequest unknownKind = Failed(0, 0, "unknown-kind");
  unknownKind.requestType = static_cast<RequestType>(42);
  WexloRequest noUrl = Failed(0, 0, "no-url");
  noUrl.url.clear();
  QueueData file;
  file.queue = std::vector<WexloRequest>{ancient, unknownKind, noUrl, Failed(0, kT0, "fine")};
  nlohmann::json j = file;
  ASSERT_TRUE(WexloUtilities::SaveToFile(RequestQueueSystem::QUEUE_DATA_FILE, j.dump()));
  // Capture starts before the run, because the warnings come out while the file is read at
  // start-up.
  engine::log::Capture capture;
  run.StartAndInit();
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) >= 1; }));
  std::set<std::string> sent;
  tests::Pump(*run.e, 5);
  for (const auto& post : run.server.Requests(kEvent)) sent.insert(post.Json()["type"].get<std::string>());
  EXPECT_TRUE(sent.count("ancient"));
  EXPECT_FALSE(sent.count("unknown-kind"));
  EXPECT_FALSE(sent.count("no-url"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "dropped a record of kind 42"));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "with url ''"));
}

TEST_F(RequestQueueTest, ADamagedFileIsQuotedShortAndEscapedInItsLogLine) {
  // Bytes outside ASCII followed by 5000 control characters. Quoted raw they would make a huge
  // unreadable line, so the quote has to be cut and escaped.
  std::string garbage = "\xff\xfe{";
  garbage += std::string(5000, '\x01');
  ASSERT_TRUE(WexloUtilities::SaveToFile(RequestQueueSystem::QUEUE_DATA_FILE, garbage));
  engine::log::Capture capture;
  std::optional<QueueData> out;
  EXPECT_FALSE(WexloUtilities::TryJsonConvertByFileName(RequestQueueSystem::QUEUE_DATA_FILE, out));
  // Shows that a matching line was found; without it the checks inside the loop could pass by not
  // running at all.
  bool said = false;
  for (const engine::LogLine& line : capture.Lines()) {
    if (line.text.find("SKARN_REQUEST_QUEUE cannot be read") == std::string::npos) continue;
    said = true;
    EXPECT_LT(line.text.size(), 400u);
    for (unsigned char c : line.text) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << int(c);
  }
  EXPECT_TRUE(said);
}

// The record leaves the queue and counts as in flight, yet nothing reaches the server while
// offline: the prompt is up and game time stands at scale 0. Once the network is reachable, the
// waiting post goes out without a new event.
TEST_F(RequestQueueTest, APostWaitsBehindTheOfflinePromptAndGoesWhenOnline) {
  run.StartAndInit({.isNetworkCheckActive = true});
  Reachability::Set(NetworkReachability::NotReachable);
  Wexlo::SendCustomEvent("patient", "x");
  tests::Pump(*run.e, 10);
  EXPECT_EQ(run.server.Count(kEvent), 0u);
  ASSERT_TRUE(WexloNetwork::OfflinePrompt());
  EXPECT_EQ(run.e->timeScale(), 0.f);
  EXPECT_EQ(RequestQueueSystem::InFlight().size(), 1u);
  Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(PumpUntil(*run.e, [&] { return run.server.Count(kEvent) == 1; }));
}

}  // namespace
