#pragma once
// The map's card records (framework/ui/map_card_so.h), by the names the map uses.
#include "framework/ui/map_card_so.h"

namespace menu {

using framework::MapCardManagerSO;
using framework::MapCardSO;

}  // namespace menu
