#pragma once
// The attribution milestones. The numbers are fixed (the token table names them); the values
// between the last milestone and None are not used.
#include <optional>
#include <string>
#include <string_view>

namespace services {

enum class AttributionEventType {
  Tutorial_Completed = 0,
  Stage_1_Completed = 1,
  Stage_3_Completed = 2,
  Stage_6_Completed = 3,
  Stage_12_Completed = 4,
  Stage_21_Completed = 5,
  Level_1_Success = 6,
  Level_5_Success = 7,
  Level_10_Success = 8,
  Level_20_Success = 9,
  Level_40_Success = 10,
  Level_100_Success = 11,
  Rw_1_Success = 12,
  Rw_5_Success = 13,
  Rw_10_Success = 14,
  Rw_20_Success = 15,
  Rw_40_Success = 16,
  Rw_100_Success = 17,
  Inter_1_Success = 18,
  Inter_5_Success = 19,
  Inter_10_Success = 20,
  Inter_20_Success = 21,
  Inter_50_Success = 22,
  Inter_100_Success = 23,
  Inter_500_Success = 24,
  None = 42,
};

// The member's name ("Level_5_Success"); "None" for values the game does not use.
std::string ToString(AttributionEventType type);
// The member of that name; nullopt for any other text.
std::optional<AttributionEventType> ParseAttributionEventType(std::string_view name);

}  // namespace services
