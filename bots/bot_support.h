#pragma once
// What the bots share: finding an object by name below a root, whether a player could press a
// button now, whether a rewarded video could be shown, and the seeded draws behind every
// choice a bot makes.
#include <cstdint>
#include <string>

#include "engine/core/object.h"

namespace engine {
class Engine;
class GameObject;
}
namespace battle_ui {
class ButtonHandler;
}

namespace bots {

// The object named `name` at or below `root`, shown or hidden; null when there is none.
engine::GameObject* FindDeep(engine::GameObject& root, const std::string& name);

// An object a bot looks for by name, found once and then kept as a weak handle, so a look every
// frame does not walk the tree every frame. The kept one is given while it answers the search
// as it stands (alive, still so named and, below a root, still under that root; for the
// active search, still shown); otherwise the search runs again.
class KeptByName {
 public:
  explicit KeptByName(std::string name) : name_(std::move(name)) {}

  // What FindDeep(root, name) gives.
  engine::GameObject* Below(engine::GameObject& root);
  // What engine.Find(name) gives: a shown object anywhere.
  engine::GameObject* Shown(engine::Engine& engine);

 private:
  std::string name_;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> kept_;
};

// Shown, and its button takes presses.
bool Pressable(engine::GameObject* g);
// A level screen button as a player sees it: shown and lit.
bool Pressable(battle_ui::ButtonHandler* b);
// A press through the interface input, as a player gives it: only on a pressable object. True
// when the input took it.
bool PressIfPressable(engine::Engine& engine, engine::GameObject* g);

// The ad layer has a rewarded video ready to show.
bool VideoReady();

// One step of a 64-bit mix (splitmix64): advances `state` and returns the mixed value.
std::uint64_t SplitMix(std::uint64_t& state);

// A bot's own stream of seeded draws. Each bot mixes the run's seed with a constant of its own,
// so bots built from one seed draw apart while the whole run still reproduces.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() { return SplitMix(state_); }
  bool Chance(int percent) { return static_cast<int>(Next() % 100) < percent; }  // a yes that often

 private:
  std::uint64_t state_;
};

}  // namespace bots
