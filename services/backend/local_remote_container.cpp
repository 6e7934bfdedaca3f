/*
 * Holds one process-wide InitResponse that is filled from the data file on request and emptied by
 * the static reset.
 */
#include "services/backend/local_remote_container.h"

#include "engine/core/statics.h"
#include "services/backend/wexlo_base.h"
#include "services/backend/wexlo_utilities.h"

namespace services {
namespace {
std::optional<InitResponse> g_container;
ENGINE_STATIC_RESET([] { g_container.reset(); });
}  // namespace

bool LocalRemoteContainer::TrySetLocalRemoteContainer(const InitResponse& initResponse) {
  nlohmann::json j = initResponse;
  return WexloUtilities::SaveToFile(WexloBase::REMOTE_DATA_FILE, DumpJson(j));
}

// g_container changes only when the conversion succeeds and yields a value; otherwise the earlier
// one stays. Saving does not touch it either.
void LocalRemoteContainer::TryGetLocalRemoteContainer() {
  if (!WexloUtilities::IsFileExists(WexloBase::REMOTE_DATA_FILE)) return;
  std::optional<InitResponse> read;
  if (WexloUtilities::TryJsonConvertByFileName(WexloBase::REMOTE_DATA_FILE, read) && read)
    g_container = std::move(read);
}

const std::optional<InitResponse>& LocalRemoteContainer::RemoteContainer() { return g_container; }

}  // namespace services
