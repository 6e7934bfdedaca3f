/*
 * Keeps routine factories in an ordered map made by the first add, so both lists come out
 * ascending with no sort.
 */
#include "framework/extensions/sorted_enumerator.h"

namespace framework {

void SortedEnumerator::AddListener(RoutineFactory routine, int order) {
  if (!map_) map_ = std::make_unique<std::map<int, RoutineFactory>>();
  while (map_->count(order)) ++order;
  map_->emplace(order, std::move(routine));
}

std::vector<SortedEnumerator::RoutineFactory> SortedEnumerator::GetInvocationList() const {
  std::vector<RoutineFactory> out;
  // Before the first add, or after SetNull, the list is empty.
  if (map_)
    for (const auto& [order, r] : *map_) out.push_back(r);
  return out;
}

std::vector<int> SortedEnumerator::Orders() const {
  std::vector<int> out;
  if (map_)
    for (const auto& [order, r] : *map_) out.push_back(order);
  return out;
}

}  // namespace framework
