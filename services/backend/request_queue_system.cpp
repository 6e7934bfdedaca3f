#include "services/backend/request_queue_system.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "services/backend/wexlo.h"
#include "services/backend/wexlo_logger.h"
#include "services/backend/wexlo_network.h"
#include "services/backend/wexlo_utilities.h"

namespace services {
namespace {

std::vector<WexloRequest> g_inFlight;
// Hashes of the data texts the file lists (as last saved or read). Only their deliveries need
// remembering: a record that never reached the file cannot come back from it. A hash shared by
// chance only remembers one delivery more.
std::set<std::size_t> g_inFile;
// Data texts delivered since the last save that the file still lists until the next save.
std::set<std::string> g_deliveredSinceSave;
// A save clears the lists; until the next reload the file is the only holder of them.
bool g_savedSinceReload = false;

ENGINE_STATIC_RESET([] {
  RequestQueueSystem::requestQueue.clear();
  RequestQueueSystem::failedRequestQueue.clear();
  RequestQueueSystem::processQueues = true;
  g_inFlight.clear();
  g_inFile.clear();
  g_deliveredSinceSave.clear();
  g_savedSinceReload = false;
});

std::size_t Hash(const std::string& data) { return std::hash<std::string>{}(data); }

bool Contains(const std::vector<WexloRequest>& list, const std::string& data) {
  return std::any_of(list.begin(), list.end(), [&](const WexloRequest& r) { return r.data == data; });
}

}  // namespace

void RequestQueueSystem::AddToQueue(WexloRequest request) {
  WexloLogger::Log(WexloRequest::TypeName(request.requestType));
  requestQueue.push_back(std::move(request));
}

std::int64_t RequestQueueSystem::BackOffMs(std::int32_t tryCount) {
  int exponent = ((tryCount % 6) + 6) % 6;  // a negative count from a damaged file stays in range
  return static_cast<std::int64_t>(1000.0 * std::pow(2.0, exponent));
}

void RequestQueueSystem::ProcessQueues(bool force) {
  if (!Wexlo::IsInit() || !WexloNetwork::isOpenRequestSuccess || !(force || processQueues)) return;
  while (!requestQueue.empty()) {
    WexloRequest next = std::move(requestQueue.front());
    requestQueue.pop_front();
    Wexlo::SendProcessQueue(std::move(next));
    if (!force) break;
  }
  std::int64_t now = WexloUtilities::Timestamp();
  for (std::size_t i = failedRequestQueue.size(); i-- > 0;) {
    const std::int64_t waited = WexloUtilities::ElapsedMs(now, failedRequestQueue[i].lastTryTS);
    if (BackOffMs(failedRequestQueue[i].tryCount) < waited) {
      WexloRequest due = std::move(failedRequestQueue[i]);
      failedRequestQueue.erase(failedRequestQueue.begin() + static_cast<std::ptrdiff_t>(i));
      AddToQueue(std::move(due));
    }
  }
}

bool RequestQueueSystem::TryAddFailedRequest(WexloRequest request) {
  if (failedRequestQueue.size() > MAX_FAILED_COUNT - 1) {
    engine::log::Info("Failed Queue size -> " + std::to_string(failedRequestQueue.size()));
    return false;
  }
  failedRequestQueue.push_back(std::move(request));
  return true;
}

void RequestQueueSystem::SaveQueues() {
  // A second save without a reload between would otherwise replace the file with less.
  if (g_savedSinceReload) RebuildQueue();
  while (!requestQueue.empty()) {
    failedRequestQueue.push_back(std::move(requestQueue.front()));
    requestQueue.pop_front();
  }
  // The file's text ({"queue":[...]}, as QueueData writes it) is made one record at a time, after
  // the debug dump's prefix so the dump needs no copy: an offline queue is large, and a whole
  // JSON tree and copies of it would hold it several times.
  static constexpr std::string_view kDump = "QUEUE -> ";
  std::set<std::size_t> saved;
  std::string text = std::string(kDump) + "{\"queue\":[";
  bool first = true;
  auto add = [&](const WexloRequest& r) {
    if (!first) text += ',';
    first = false;
    const nlohmann::json one = r;
    text += DumpJson(one);
    saved.insert(Hash(r.data));
  };
  for (const WexloRequest& r : failedRequestQueue) add(r);
  for (const WexloRequest& r : g_inFlight)
    if (!Contains(failedRequestQueue, r.data)) add(r);
  text += "]}";
  WexloLogger::LogDebug(text);  // the whole queue: a dump for debugging
  if (WexloUtilities::SaveToFile(QUEUE_DATA_FILE, std::string_view(text).substr(kDump.size()))) {
    g_inFile = std::move(saved);
    g_deliveredSinceSave.clear();
    failedRequestQueue.clear();
    g_savedSinceReload = true;
  }
  // When the file could not be written the list stays in memory and is saved next time.
}

void RequestQueueSystem::RebuildQueue() {
  g_savedSinceReload = false;
  g_inFile.clear();
  if (!WexloUtilities::IsFileExists(QUEUE_DATA_FILE)) return;
  std::optional<QueueData> data;
  if (!WexloUtilities::TryJsonConvertByFileName(QUEUE_DATA_FILE, data) || !data || !data->queue) return;
  std::vector<WexloRequest> rebuilt;
  for (const WexloRequest& r : *data->queue) g_inFile.insert(Hash(r.data));
  for (WexloRequest& r : *data->queue) {
    if (WexloRequest::TypeName(r.requestType)[0] == '\0' || r.url.empty()) {
      engine::log::Warning("(Wexlo) " + std::string(QUEUE_DATA_FILE) + ": dropped a record of kind " +
                           std::to_string(static_cast<std::int32_t>(r.requestType)) + " with url '" +
                           engine::log::Excerpt(r.url) + "'");
      continue;
    }
    // Still out with the native part, or delivered since the file was written.
    if (Contains(g_inFlight, r.data) || g_deliveredSinceSave.count(r.data)) continue;
    if (Contains(rebuilt, r.data)) continue;
    r.ReCreateUrl();
    r.tryCount = 0;
    rebuilt.push_back(std::move(r));
  }
  // Failures answered after the save are in the file already; anything else is kept.
  for (WexloRequest& r : failedRequestQueue)
    if (!Contains(rebuilt, r.data)) rebuilt.push_back(std::move(r));
  failedRequestQueue = std::move(rebuilt);
  g_deliveredSinceSave.clear();
}

void RequestQueueSystem::MarkInFlight(const WexloRequest& request) {
  EraseInFlight(request.data);
  g_inFlight.push_back(request);
}

void RequestQueueSystem::EraseInFlight(const std::string& data) {
  std::erase_if(g_inFlight, [&](const WexloRequest& r) { return r.data == data; });
}

void RequestQueueSystem::OnPostSucceeded(const std::string& data) {
  EraseInFlight(data);
  if (g_inFile.erase(Hash(data))) g_deliveredSinceSave.insert(data);
}

void RequestQueueSystem::OnPostFailed(WexloRequest request) {
  // The answer only echoes what was posted; the record as it went out knows its kind.
  auto sent = std::find_if(g_inFlight.begin(), g_inFlight.end(),
                           [&](const WexloRequest& r) { return r.data == request.data; });
  if (sent != g_inFlight.end()) request.requestType = sent->requestType;
  EraseInFlight(request.data);
  TryAddFailedRequest(std::move(request));
}

void RequestQueueSystem::ReturnUnsent(WexloRequest request) {
  EraseInFlight(request.data);
  TryAddFailedRequest(std::move(request));
}

const std::vector<WexloRequest>& RequestQueueSystem::InFlight() { return g_inFlight; }

std::size_t RequestQueueSystem::RememberedDeliveries() { return g_deliveredSinceSave.size(); }

}  // namespace services
