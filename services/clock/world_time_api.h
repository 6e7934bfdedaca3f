/*
 * Carries the service's JSON answer into a plain struct, with from_json pairing each key with the
 * member of the same name.
 */
#pragma once
// The world-time service's answer; only utc_datetime is used.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/json_bind.h"

namespace services {

// The numbers and the flag have initial values, so a default-constructed answer is fully defined
// before from_json runs.
struct WorldTimeApi {
  std::string abbreviation;
  std::string client_ip;
  std::string datetime;
  int day_of_week = 0;
  int day_of_year = 0;
  bool dst = false;
  std::string dst_from;
  int dst_offset = 0;
  std::string dst_until;
  int raw_offset = 0;
  std::string timezone;
  long long unixtime = 0;
  // Fetch passes this text to ExtractTime. If it stays empty, no numbers are found in it and the
  // handler keeps its clock.
  std::string utc_datetime;
  std::string utc_offset;
  int week_number = 0;
};

inline void from_json(const nlohmann::json& j, WorldTimeApi& w) {
  engine::GetIf(j, "abbreviation", w.abbreviation);
  engine::GetIf(j, "client_ip", w.client_ip);
  engine::GetIf(j, "datetime", w.datetime);
  engine::GetIf(j, "day_of_week", w.day_of_week);
  engine::GetIf(j, "day_of_year", w.day_of_year);
  engine::GetIf(j, "dst", w.dst);
  engine::GetIf(j, "dst_from", w.dst_from);
  engine::GetIf(j, "dst_offset", w.dst_offset);
  engine::GetIf(j, "dst_until", w.dst_until);
  engine::GetIf(j, "raw_offset", w.raw_offset);
  engine::GetIf(j, "timezone", w.timezone);
  engine::GetIf(j, "unixtime", w.unixtime);
  engine::GetIf(j, "utc_datetime", w.utc_datetime);
  engine::GetIf(j, "utc_offset", w.utc_offset);
  engine::GetIf(j, "week_number", w.week_number);
}

}  // namespace services
