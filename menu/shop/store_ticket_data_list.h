/*
 * Reads the ticket records in array order, which must be kept because StoreTicketCard uses its
 * ticketId as the index into this list.
 */
#pragma once
// The remote "ticket_offers_shop": {"storeTicketDataList": [ StoreTicketData, ... ]}.
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/storage/json_bind.h"
#include "menu/shop/store_ticket_data.h"

namespace menu {

struct StoreTicketDataList {
  std::vector<StoreTicketData> storeTicketDataList;
};

inline void from_json(const nlohmann::json& j, StoreTicketDataList& l) {
  engine::GetIf(j, "storeTicketDataList", l.storeTicketDataList);
}

}  // namespace menu
