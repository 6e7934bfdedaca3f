#pragma once
// Random texts, positions, directions, colours, weighted picks and person and town names,
// all from the engine's one seeded random source (float ranges include both ends, integer
// ranges exclude the upper end).
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace framework {

class RandomExtensions {
 public:
  static constexpr const char* kStringAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
  static constexpr const char* kInitials = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";
  static constexpr int kMaleNameCount = 77;
  static constexpr int kFemaleNameCount = 140;
  static constexpr int kTownNameCount = 126;

  static std::string GetRandomString(int lenght);
  static engine::Vector3 GetRandomPositionWithinRectangle(float xMin, float xMax, float yMin, float yMax);
  static engine::Vector3 GetRandomPositionWithinRectangle(engine::Vector3 lowerLeft, engine::Vector3 upperRight);
  // Each coordinate drawn on its own: a point of the two points' box, not of the segment.
  static engine::Vector3 GetRandomPositionInLine(engine::Vector3 startPos, engine::Vector3 endPos);
  // With isRandomGender either list at even odds, else male when isOnlyMale. withSurname
  // appends a blank, an initial and a point ("Grace T.").
  static std::string GetRandomName(bool isOnlyMale, bool isRandomGender = true, bool withSurname = false);
  static std::string GetRandomCityName();
  // True when a draw from 0 .. chanceMax - 1 is below chance.
  static bool TestChance(int chance, int chanceMax = 100);
  static engine::Color GetRandomColor();
  static engine::Vector3 GetRandomDir();
  static engine::Vector3 GetRandomDirXZ();

  // One integer weight per item; the first item whose running weight exceeds a draw from
  // 0 .. sum - 1, else (all weights 0) the first item. An empty list logs an error and
  // gives a default item.
  template <class T>
  static T GetWeightedRandomItem(const std::vector<T>& items, const std::vector<int>& weights) {
    if (items.empty()) {
      engine::log::Error("RandomExtensions.GetWeightedRandomItem: no items");
      return T{};
    }
    const std::size_t n = std::min(items.size(), weights.size());
    long long sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += weights[i] > 0 ? weights[i] : 0;
    if (sum <= 0) return items.front();
    const long long r = static_cast<long long>(engine::Engine::Current().random().Next() % static_cast<unsigned long long>(sum));
    long long running = 0;
    for (std::size_t i = 0; i < n; ++i) {
      running += weights[i] > 0 ? weights[i] : 0;
      if (running > r) return items[i];
    }
    return items.front();
  }

  // The fixed name tables.
  static const std::vector<std::string>& MaleNames();
  static const std::vector<std::string>& FemaleNames();
  static const std::vector<std::string>& TownNames();
};

}  // namespace framework
