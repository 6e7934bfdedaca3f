#pragma once
// Where the outside analytics stand-ins (game analytics, mobile analytics, attribution,
// social network) put what they are sent: one JSON object per line appended to
// "analytics.jsonl" in the data folder, and a copy in memory for tests.
//
//   {"frame":12,"time":0.2,"service":"game_analytics","kind":"progression","status":"Start",...}
//
// Lines are written with the JSON library, so every text is escaped. Records are made on the
// main thread; the lock only guards readers on other threads. The memory copy keeps only the
// latest records (at least kKeptInMemory), so a long run does not grow with every level; the
// file keeps them all.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"

namespace engine::platform {

struct AnalyticsRecord {
  std::string service;
  std::string kind;
  nlohmann::json data;  // an object of the record's own fields
  std::int64_t frame = 0;
  double realTime = 0;
};

class AnalyticsLog : public System {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::size_t kKeptInMemory = 512;

  static AnalyticsLog& Of(Engine& engine);

  // `data` must be an object (anything else is kept under "value").
  void Record(std::string_view service, std::string_view kind, nlohmann::json data = nlohmann::json::object());

  std::vector<AnalyticsRecord> records() const;
  std::vector<AnalyticsRecord> RecordsOf(std::string_view service) const;
  std::vector<AnalyticsRecord> RecordsOf(std::string_view service, std::string_view kind) const;
  std::filesystem::path filePath() const;

  void Tick(Engine&) override {}

 private:
  Engine* engine_ = nullptr;
  mutable std::mutex mu_;
  std::vector<AnalyticsRecord> records_;
  std::ofstream file_;
  bool fileFailed_ = false;
};

}  // namespace engine::platform
