#pragma once
// The last INIT answer kept in the data folder as "WEXLO_REMOTE_DATA": written on each
// successful handshake (atomically) and read back at the start of the next one. It is held,
// not consulted: a run whose handshake fails works on the built-in values.
#include <optional>

#include "services/backend/backend_responses.h"

namespace services {

class LocalRemoteContainer {
 public:
  static bool TrySetLocalRemoteContainer(const InitResponse& initResponse);
  // A damaged file is logged, set aside and reported as "json_convert_error".
  static void TryGetLocalRemoteContainer();
  static const std::optional<InitResponse>& RemoteContainer();
};

}  // namespace services
