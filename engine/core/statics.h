#pragma once
// Static game state registers a reset here so that a fresh Engine starts from start-up
// values (tests build many engines in one process).
#include <functional>

namespace engine::statics {

void Register(std::function<void()> reset);
void ResetAll();

struct Registrar {
  explicit Registrar(std::function<void()> reset) { Register(std::move(reset)); }
};

}  // namespace engine::statics

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Usage at namespace scope in a .cpp: ENGINE_STATIC_RESET([] { counter = 0; });
#define ENGINE_STATIC_RESET(fn) \
  static ::engine::statics::Registrar ENGINE_CONCAT(engine_static_reset_, __LINE__){fn}
