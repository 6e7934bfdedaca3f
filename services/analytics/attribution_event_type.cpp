/*
 * Converts attribution milestones to their names and back by searching one shared table, so both
 * directions agree. The names serve the token table's text entries and, in lower case, the
 * mirrored event names.
 */
#include "services/analytics/attribution_event_type.h"

#include <array>
#include <utility>

namespace services {
namespace {

using T = AttributionEventType;
// The size is 25 milestones plus None and must grow with the enum. Too many entries do not
// compile; too few leave null names at the end, which the parser would compare with.
constexpr std::array<std::pair<T, const char*>, 26> kNames{{
    {T::Tutorial_Completed, "Tutorial_Completed"}, {T::Stage_1_Completed, "Stage_1_Completed"},
    {T::Stage_3_Completed, "Stage_3_Completed"},   {T::Stage_6_Completed, "Stage_6_Completed"},
    {T::Stage_12_Completed, "Stage_12_Completed"}, {T::Stage_21_Completed, "Stage_21_Completed"},
    {T::Level_1_Success, "Level_1_Success"},       {T::Level_5_Success, "Level_5_Success"},
    {T::Level_10_Success, "Level_10_Success"},     {T::Level_20_Success, "Level_20_Success"},
    {T::Level_40_Success, "Level_40_Success"},     {T::Level_100_Success, "Level_100_Success"},
    {T::Rw_1_Success, "Rw_1_Success"},             {T::Rw_5_Success, "Rw_5_Success"},
    {T::Rw_10_Success, "Rw_10_Success"},           {T::Rw_20_Success, "Rw_20_Success"},
    {T::Rw_40_Success, "Rw_40_Success"},           {T::Rw_100_Success, "Rw_100_Success"},
    {T::Inter_1_Success, "Inter_1_Success"},       {T::Inter_5_Success, "Inter_5_Success"},
    {T::Inter_10_Success, "Inter_10_Success"},     {T::Inter_20_Success, "Inter_20_Success"},
    {T::Inter_50_Success, "Inter_50_Success"},     {T::Inter_100_Success, "Inter_100_Success"},
    {T::Inter_500_Success, "Inter_500_Success"},   {T::None, "None"},
}};

}  // namespace

// Values outside the table, such as 30, fall through to "None".
std::string ToString(AttributionEventType type) {
  for (const auto& [t, name] : kNames)
    if (t == type) return name;
  return "None";
}

// The match is exact and case-sensitive: "level_5_success" gives nullopt, while "None" is a valid
// name.
std::optional<AttributionEventType> ParseAttributionEventType(std::string_view name) {
  for (const auto& [t, n] : kNames)
    if (name == n) return t;
  return std::nullopt;
}

}  // namespace services
