#pragma once
// One ticket offer card of the shop.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/json_bind.h"

namespace menu {

struct StoreTicketData {
  std::string productKey;
  int ticketAmount = 0;
  int percentage = 0;      // discount badge in percent; 0 hides it
  std::string timeString;  // wait before the next video claim: days, hours, minutes, seconds
};

inline void from_json(const nlohmann::json& j, StoreTicketData& d) {
  engine::GetIf(j, "productKey", d.productKey);
  engine::GetIf(j, "ticketAmount", d.ticketAmount);
  engine::GetIf(j, "percentage", d.percentage);
  engine::GetIf(j, "timeString", d.timeString);
}

}  // namespace menu
