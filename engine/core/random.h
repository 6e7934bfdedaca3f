#pragma once
// The one seedable random source of the engine. Ranges: floats inclusive of both ends,
// integers exclusive of the upper end.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : gen_(seed), seed_(seed) {}
  void Seed(std::uint64_t seed) { gen_.seed(seed); seed_ = seed; }
  std::uint64_t seed() const { return seed_; }

  // Uniform in [min, maxExclusive); returns min when the range is empty.
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
  }
  // Uniform in [min, max].
  float Range(float min, float max) { return min + (max - min) * Value(); }
  // Uniform in [0, 1].
  float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1); }
  std::uint64_t Next() { return gen_(); }
  std::mt19937_64& generator() { return gen_; }

 private:
  std::mt19937_64 gen_;
  std::uint64_t seed_;
};

}  // namespace engine
