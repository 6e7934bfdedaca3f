#pragma once
// The debug console registry: the app's options, grouped by category in the order they were
// added, each a button (an action), an editable number or a switch, shown under its display
// name (the member name when none). Tests and a console screen find and invoke them by name.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"

namespace engine::platform {

enum class DebugOptionKind { Action, Number, Toggle };

struct DebugOption {
  std::string category;
  std::string name;         // the member name
  std::string displayName;  // as shown
  DebugOptionKind kind = DebugOptionKind::Action;
  std::function<void()> action;
  std::function<float()> getNumber;
  std::function<void(float)> setNumber;
  std::function<bool()> getToggle;
  std::function<void(bool)> setToggle;
};

class DebugConsole : public System {
 public:
  static DebugConsole& Of(Engine& engine) { return engine.EnsureSystem<DebugConsole>(Phase::EndOfFrame); }
  void Tick(Engine&) override {}

  // An option whose category and name are already registered replaces the old one.
  void AddAction(std::string category, std::string name, std::function<void()> action, std::string displayName = {});
  void AddNumber(std::string category, std::string name, std::function<float()> get, std::function<void(float)> set,
                 std::string displayName = {});
  void AddToggle(std::string category, std::string name, std::function<bool()> get, std::function<void(bool)> set,
                 std::string displayName = {});
  void Remove(std::string_view category, std::string_view name);
  void Clear() { options_.clear(); }

  const std::vector<DebugOption>& options() const { return options_; }
  std::vector<std::string> categories() const;
  std::vector<const DebugOption*> OptionsIn(std::string_view category) const;
  // By member name or display name; with a category only within it.
  const DebugOption* Find(std::string_view name) const;
  const DebugOption* Find(std::string_view category, std::string_view name) const;

  // False (and a warning) for a missing option or one of another kind.
  bool Invoke(std::string_view name);
  bool Invoke(std::string_view category, std::string_view name);
  std::optional<float> GetNumber(std::string_view name) const;
  bool SetNumber(std::string_view name, float value);
  std::optional<bool> GetToggle(std::string_view name) const;
  bool SetToggle(std::string_view name, bool value);

  bool isOpen = false;

 private:
  void Add(DebugOption o);
  bool Run(const DebugOption* o, std::string_view name);
  std::vector<DebugOption> options_;
};

}  // namespace engine::platform
