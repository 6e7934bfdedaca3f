/*
 * Keeps a flat list of debug options and runs, reads or sets them by name. The typed Add calls
 * fill in a DebugOption and pass it to the private Add, which keeps category and name unique
 * together. Lookups scan the list in order and return pointers into it, so a pointer must not be
 * held across a call that adds, removes or clears options. Callers of Invoke, SetNumber and
 * SetToggle get false when the option is missing, of another kind or without its function.
 */
#include "engine/platform/debug_console.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::platform {

void DebugConsole::Add(DebugOption o) {
  // Done before the search, so a replacement gets the fallback name too.
  if (o.displayName.empty()) o.displayName = o.name;
  for (auto& existing : options_)
    if (existing.category == o.category && existing.name == o.name) {
      // Overwriting in place keeps the option's position, and so the order of options and
      // categories.
      existing = std::move(o);
      return;
    }
  options_.push_back(std::move(o));
}

void DebugConsole::AddAction(std::string category, std::string name, std::function<void()> action,
                             std::string displayName) {
  DebugOption o;
  o.category = std::move(category);
  o.name = std::move(name);
  o.displayName = std::move(displayName);
  o.kind = DebugOptionKind::Action;
  o.action = std::move(action);
  Add(std::move(o));
}

void DebugConsole::AddNumber(std::string category, std::string name, std::function<float()> get,
                             std::function<void(float)> set, std::string displayName) {
  DebugOption o;
  o.category = std::move(category);
  o.name = std::move(name);
  o.displayName = std::move(displayName);
  o.kind = DebugOptionKind::Number;
  o.getNumber = std::move(get);
  o.setNumber = std::move(set);
  Add(std::move(o));
}

void DebugConsole::AddToggle(std::string category, std::string name, std::function<bool()> get,
                             std::function<void(bool)> set, std::string displayName) {
  DebugOption o;
  o.category = std::move(category);
  o.name = std::move(name);
  o.displayName = std::move(displayName);
  o.kind = DebugOptionKind::Toggle;
  o.getToggle = std::move(get);
  o.setToggle = std::move(set);
  Add(std::move(o));
}

void DebugConsole::Remove(std::string_view category, std::string_view name) {
  // Matches the member name only, unlike Find, which also takes the display name. No match leaves
  // the list as it was.
  std::erase_if(options_, [&](const DebugOption& o) { return o.category == category && o.name == name; });
}

std::vector<std::string> DebugConsole::categories() const {
  std::vector<std::string> out;
  // Categories come out in order of first appearance: options in A, B, A give A, B.
  for (const auto& o : options_)
    if (std::find(out.begin(), out.end(), o.category) == out.end()) out.push_back(o.category);
  return out;
}

std::vector<const DebugOption*> DebugConsole::OptionsIn(std::string_view category) const {
  std::vector<const DebugOption*> out;
  for (const auto& o : options_)
    if (o.category == category) out.push_back(&o);
  return out;
}

const DebugOption* DebugConsole::Find(std::string_view name) const {
  // The first match in list order wins across all categories, so an earlier option's display name
  // can hide a later option's member name. Use the overload with a category when names repeat.
  for (const auto& o : options_)
    if (o.name == name || o.displayName == name) return &o;
  return nullptr;
}

const DebugOption* DebugConsole::Find(std::string_view category, std::string_view name) const {
  for (const auto& o : options_)
    if (o.category == category && (o.name == name || o.displayName == name)) return &o;
  return nullptr;
}

bool DebugConsole::Run(const DebugOption* o, std::string_view name) {
  // The name is passed along only for the warning, since o may be null here.
  if (!o || o->kind != DebugOptionKind::Action || !o->action) {
    log::Warning("Debug console: no button \"" + std::string(name) + "\"");
    return false;
  }
  auto action = o->action;  // the action may change the registry
  action();
  return true;
}

bool DebugConsole::Invoke(std::string_view name) { return Run(Find(name), name); }

bool DebugConsole::Invoke(std::string_view category, std::string_view name) { return Run(Find(category, name), name); }

std::optional<float> DebugConsole::GetNumber(std::string_view name) const {
  const DebugOption* o = Find(name);
  // A failed read gives nullopt without a warning, unlike the setters.
  if (!o || o->kind != DebugOptionKind::Number || !o->getNumber) return std::nullopt;
  return o->getNumber();
}

bool DebugConsole::SetNumber(std::string_view name, float value) {
  const DebugOption* o = Find(name);
  if (!o || o->kind != DebugOptionKind::Number || !o->setNumber) {
    log::Warning("Debug console: no number \"" + std::string(name) + "\"");
    return false;
  }
  // Copied for the same reason as in Run: a setter that adds or removes options could destroy the
  // stored function while it is running.
  auto set = o->setNumber;
  set(value);
  return true;
}

std::optional<bool> DebugConsole::GetToggle(std::string_view name) const {
  const DebugOption* o = Find(name);
  if (!o || o->kind != DebugOptionKind::Toggle || !o->getToggle) return std::nullopt;
  return o->getToggle();
}

bool DebugConsole::SetToggle(std::string_view name, bool value) {
  const DebugOption* o = Find(name);
  if (!o || o->kind != DebugOptionKind::Toggle || !o->setToggle) {
    log::Warning("Debug console: no switch \"" + std::string(name) + "\"");
    return false;
  }
  // The copy keeps the function alive if the setter changes the list.
  auto set = o->setToggle;
  set(value);
  return true;
}

}  // namespace engine::platform
