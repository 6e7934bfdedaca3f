/*
 * Stamps each analytics event with the engine's frame and real time, keeps a copy in memory, then
 * appends it to a file as one JSON line. Memory comes first, so a failing file loses no record
 * there. Of supplies the engine; without one, frame and time stay 0 and the file path is relative.
 * One lock covers both the record list and the file.
 */
#include "engine/platform/analytics_log.h"

#include "engine/core/log.h"

namespace engine::platform {

AnalyticsLog& AnalyticsLog::Of(Engine& engine) {
  AnalyticsLog& l = engine.EnsureSystem<AnalyticsLog>(Phase::EndOfFrame);
  l.engine_ = &engine;
  return l;
}

std::filesystem::path AnalyticsLog::filePath() const {
  return engine_ ? engine_->dataFolder() / kFileName : std::filesystem::path(kFileName);
}

void AnalyticsLog::Record(std::string_view service, std::string_view kind, nlohmann::json data) {
  // The loop below needs named fields, so a bare 5 becomes {"value":5}.
  if (!data.is_object()) data = nlohmann::json{{"value", std::move(data)}};
  AnalyticsRecord r{std::string(service), std::string(kind), std::move(data), 0, 0};
  if (engine_) {
    r.frame = engine_->time().frameCount;
    r.realTime = engine_->time().unscaledTime;
  }
  nlohmann::json line = nlohmann::json::object();
  line["frame"] = r.frame;
  line["time"] = r.realTime;
  line["service"] = r.service;
  line["kind"] = r.kind;
  // The four fields above win: a data field called "kind" is left out of the line but stays in the
  // memory copy.
  for (const auto& [k, v] : r.data.items())
    if (!line.contains(k)) line[k] = v;

  std::lock_guard lock(mu_);
  // The 1024th record drops the oldest 512 and leaves 512.
  records_.push_back(std::move(r));
  // Dropped in batches: the copy stays between kKeptInMemory and twice that.
  if (records_.size() >= 2 * kKeptInMemory)
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kKeptInMemory));
  // After one failure the file is never tried again, so the error is logged once.
  if (fileFailed_) return;
  if (!file_.is_open()) {
    file_.open(filePath(), std::ios::out | std::ios::app);
    if (!file_) {
      fileFailed_ = true;
      log::Error("analytics: cannot open " + filePath().string() + "; records are kept in memory only");
      return;
    }
  }
  // Invalid UTF-8 in a text is replaced rather than thrown.
  file_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // Flushing each line lets a reader see it while the file is still open, and brings write errors
  // out for the check below.
  file_.flush();
  if (!file_) {
    fileFailed_ = true;
    log::Error("analytics: writing " + filePath().string() + " failed; records are kept in memory only");
  }
}

std::vector<AnalyticsRecord> AnalyticsLog::records() const {
  std::lock_guard lock(mu_);
  return records_;
}

std::vector<AnalyticsRecord> AnalyticsLog::RecordsOf(std::string_view service) const {
  std::lock_guard lock(mu_);
  std::vector<AnalyticsRecord> out;
  for (const auto& r : records_)
    if (r.service == service) out.push_back(r);
  return out;
}

std::vector<AnalyticsRecord> AnalyticsLog::RecordsOf(std::string_view service, std::string_view kind) const {
  std::lock_guard lock(mu_);
  std::vector<AnalyticsRecord> out;
  for (const auto& r : records_)
    if (r.service == service && r.kind == kind) out.push_back(r);
  return out;
}

}  // namespace engine::platform
