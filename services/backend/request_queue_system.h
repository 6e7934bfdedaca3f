#pragma once
// The queue of records waiting to be posted (everything but the three start-up requests).
// One record is handed to the native part per frame once the handshake has ended with a
// successful OPEN; failed posts wait in a list of at most 100 with a back-off of
// 2^(tries mod 6) seconds. Everything waiting is saved to "SKARN_REQUEST_QUEUE" on focus
// loss and read back on focus gain and at start-up.
//
// Posts handed out but not answered yet are tracked as in flight: they are saved with the
// rest (so a kill in the background loses none) and skipped by a reload in the same run
// while they are still out. Delivery is therefore at least once.
#include <cstddef>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "services/backend/wexlo_request.h"

namespace services {

class RequestQueueSystem {
 public:
  static constexpr const char* QUEUE_DATA_FILE = "SKARN_REQUEST_QUEUE";
  static constexpr std::size_t MAX_FAILED_COUNT = 100;

  static inline std::deque<WexloRequest> requestQueue;
  static inline std::vector<WexloRequest> failedRequestQueue;
  static inline bool processQueues = true;

  static void AddToQueue(WexloRequest request);
  static void ProcessQueues(bool force);
  static void ForceProcessQueue() { ProcessQueues(true); }
  static bool TryAddFailedRequest(WexloRequest request);
  static void SaveQueues();
  static void RebuildQueue();

  // Back-off of a request in milliseconds: 1000 * 2^(tryCount mod 6).
  static std::int64_t BackOffMs(std::int32_t tryCount);

  // Posts out with the native part (or waiting for the network to post).
  static void MarkInFlight(const WexloRequest& request);
  // The native part answered: success records the delivery, failure returns it to the list.
  static void OnPostSucceeded(const std::string& data);
  static void OnPostFailed(WexloRequest request);
  // A post that never reached the native part (no user id yet, no native part, its routine
  // ended): kept as a failed request so its back-off applies.
  static void ReturnUnsent(WexloRequest request);
  static const std::vector<WexloRequest>& InFlight();
  // Deliveries remembered until the next save because the queue file still lists them.
  static std::size_t RememberedDeliveries();

 private:
  static void EraseInFlight(const std::string& data);
};

}  // namespace services
