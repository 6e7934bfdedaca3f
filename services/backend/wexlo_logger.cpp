/*
 * Writes the client's console lines, most of them only while the Wexlo component has its log mode
 * on. The component is looked up on each call, so a changed switch counts from the next line. The
 * Print helpers flatten an answer or record into one line and pass it through Log(), under the
 * same switch.
 */
#include "services/backend/wexlo_logger.h"

#include "engine/core/log.h"
#include "services/backend/backend_records.h"
#include "services/backend/backend_responses.h"
#include "services/backend/wexlo.h"

namespace services {

void WexloLogger::Log(const std::string& text) {
  Wexlo* w = Wexlo::Instance();
  if (w && w->isLogModeActive) engine::log::Info(text);
}

void WexloLogger::LogDebug(const std::string& text) {
  Wexlo* w = Wexlo::Instance();
  if (w && w->isLogModeActive) engine::log::Debug(text);
}

// Does not ask for the switch. As an error line it can also become a MONITORING record through
// Wexlo::HandleLog, so a call may add to the queue as well as to the console.
void WexloLogger::LogWarning(const std::string& text) { engine::log::Error(text); }

namespace {
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

void WexloLogger::PrintUserResponse(const UserResponse& a) {
  std::string compliance;
  if (a.compliance_content)
    compliance = "ComplianceContent(" + a.compliance_content->header + ", " + a.compliance_content->content + ", " +
                 a.compliance_content->action_text + ")";
  Log("Printed Response Data :" + compliance + " " + a.country_code + " " + a.user_id + " " + TrueFalse(a.is_first_open));
}

void WexloLogger::PrintInitResponse(const InitResponse& a) {
  Log("Printed Response Data :" + a.ab_test_id + " " + TrueFalse(a.update_ab) + " " + a.user_tag);
}

void WexloLogger::PrintProgressionData(const ProgressionData& r) {
  Log("Printed Progression Data :" + r.type + " : " + r.level);
}

void WexloLogger::PrintInitRequest(const InitData& r) {
  Log("Printed Init Data : " + r.ab_test_id + " " + r.api + " " + r.app_version + " " + r.country_code + " " +
      std::to_string(r.session_id) + " " + std::to_string(r.session_num));
}

}  // namespace services
