// The trigger step of a busy level: 60 enemies walking, 20 weapon triggers riding the patrol
// loop, 30 pickups. Goal: well under 0.5 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

// Enter adds one and exit takes one away, so n is the number of overlaps currently open.
struct Hits : engine::Component {
  int n = 0;
  void OnTriggerEnter(engine::Collider&) override { ++n; }
  void OnTriggerExit(engine::Collider&) override { --n; }
};

void BM_PhysicsStepBusyLevel(benchmark::State& state) {
  engine::log::SetTerminal(engine::log::Terminal::Off);
  auto folder = std::filesystem::temp_directory_path() / "camp-patrol-physics-bench";
  engine::EngineOptions o;
  o.dataFolder = folder;
  o.seed = 1;
  engine::Engine e(o);
  std::vector<engine::GameObject*> enemies, weapons;
  for (int i = 0; i < 60; ++i) {
    auto& g = e.CreateObject("enemy");
    float a = i * 0.37f;
    // The radius cycles through 8 to 14, on both sides of the weapons' circle of radius 10: enemy
    // 9 stands at 3.33 radians, radius 10.
    g.transform().SetPosition({std::cos(a) * (8 + i % 7), 0, std::sin(a) * (8 + i % 7)});
    g.AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto* c = g.AddComponent<engine::CapsuleCollider>();
    c->radius = 0.4f;
    c->height = 1.8f;
    g.AddComponent<Hits>();
    enemies.push_back(&g);
  }
  for (int i = 0; i < 20; ++i) {
    auto& g = e.CreateObject("guardian");
    g.AddComponent<engine::Rigidbody>()->isKinematic = true;
    auto& blade = g.CreateChild("blade");
    auto* b = blade.AddComponent<engine::BoxCollider>();
    b->isTrigger = true;
    b->size = {0.3f, 0.3f, 2.0f};
    // Centred one unit ahead with a length of 2, the blade spans local z 0 to 2 and moves with its
    // parent.
    blade.transform().SetLocalPosition({0, 1, 1});
    g.AddComponent<Hits>();
    weapons.push_back(&g);
  }
  for (int i = 0; i < 30; ++i) {
    auto& g = e.CreateObject("gold");
    // Ten columns by three rows; the integer division picks the row, so pickup 27 lands at x = 2,
    // z = 2.
    g.transform().SetPosition({static_cast<float>(i % 10) - 5, 0.2f, static_cast<float>(i / 10) * 3 - 4});
    g.AddComponent<engine::SphereCollider>()->isTrigger = true;
  }
  auto& physics = engine::PhysicsSystem::Of(e);
  float t = 0;
  for (auto _ : state) {
    // A fixed step per iteration, so the motion doesn't depend on how fast the machine runs.
    t += 1.f / 60;
    for (size_t i = 0; i < weapons.size(); ++i) {
      // Twenty weapons 0.314 radians apart fill about one full turn (6.28); at 0.8 radians per
      // second a lap takes about 471 iterations.
      float a = t * 0.8f + static_cast<float>(i) * 0.314f;
      weapons[i]->transform().SetPosition({std::cos(a) * 10, 0, std::sin(a) * 10});
      weapons[i]->transform().SetRotation(engine::Quaternion::Euler(0, -a * engine::kRad2Deg, 0));
    }
    for (size_t i = 0; i < enemies.size(); ++i) {
      auto p = enemies[i]->transform().position();
      // Each iteration brings an enemy 0.1% nearer the origin: one at radius 10 is near 5 after
      // 693 iterations.
      enemies[i]->transform().SetPosition(p * 0.999f);
    }
    // Ticked directly instead of through the engine's step, so the timing covers only the moves
    // above and this call.
    physics.Tick(e);
  }
  state.counters["pairs"] = static_cast<double>(physics.pairCount());
  // With an error code passed in, a failed removal is not thrown and the result still stands.
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_PhysicsStepBusyLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
