#pragma once
// Routines ordered by priority. A routine runs once, so each entry is the function that
// makes it.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/time/routine.h"

namespace framework {

class SortedEnumerator {
 public:
  using RoutineFactory = std::function<engine::Routine()>;

  // Stored under `order`, or the next free order above it.
  void AddListener(RoutineFactory routine, int order);
  // In ascending order.
  std::vector<RoutineFactory> GetInvocationList() const;
  // The orders in use, ascending.
  std::vector<int> Orders() const;
  bool IsNull() const { return !map_; }
  void SetNull() { map_.reset(); }

 private:
  std::unique_ptr<std::map<int, RoutineFactory>> map_;
};

}  // namespace framework
