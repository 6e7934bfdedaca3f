/*
 * Turns each registered key into a closure that looks the key up, checks the value and delivers
 * it, and stores these closures by group. Keys with a default call their setter on every read,
 * with either the remote value or the default. Keep keys fetch a reference to the current value
 * and overwrite it only with a present, valid one. Reading a group runs its closures in
 * registration order, so that order matters where one entry depends on another.
 */
#include "services/remote/remote_key_registry.h"

#include <type_traits>

#include "engine/core/log.h"
#include "framework/extensions/convert_string.h"
#include "framework/extensions/to_text.h"
#include "services/remote/remote_value_parse.h"

namespace services {
namespace {

// ---------------------------------------------------------------- reading with range rules

template <class T>
std::string Text(const T& v) {
  // Quotes make an empty text or outer blanks visible in the log.
  if constexpr (std::is_same_v<T, std::string>) return "\"" + remote_parse::ForLog(v) + "\"";
  else return framework::ToText(v);
}

template <class T>
void Reject(std::string_view key, const T& value, std::string_view rule, const T& kept) {
  engine::log::Warning("remote: '" + std::string(key) + "' = " + Text(value) + " rejected (" + std::string(rule) +
                       "); keeping " + Text(kept));
}

// A read with the key's default: absent or unconvertible gives the default; a value outside
// its rule is rejected and the default is kept.
template <class T>
T ReadD(const std::string& key, T def, RemoteRule rule = kRemoteAny) {
  // The default passes through the rule as well, so it should satisfy it; otherwise a read without
  // a remote value logs a rejection. For example, a remote 0 for a duration that must be positive
  // converts, fails the rule and gives way to the default of 60.
  T v = RemoteConfigs::GetWithDefaultValue<T>(key, def);
  // A bool has no range to check.
  if constexpr (!std::is_same_v<T, bool>) {
    if (!rule.ok(static_cast<double>(v))) {
      Reject(key, v, rule.text, def);
      return def;
    }
  }
  return v;
}

// A read without per-key default: only a present, convertible, valid value replaces the
// current (built-in) one; anything else leaves it as it is.
template <class T>
void ReadKeep(const std::string& key, T& current, RemoteRule rule = kRemoteAny) {
  // Read into a local first, because a value that converts can still break the rule and must not
  // reach the current one by then.
  T v{};
  if (!RemoteConfigs::TryGet<T>(key, v)) return;
  if constexpr (!std::is_same_v<T, bool>) {
    if (!rule.ok(static_cast<double>(v))) {
      Reject(key, v, rule.text, current);
      return;
    }
  }
  current = v;
}

// Why a comma list text is unusable, or empty when it is fine.
std::string ListProblem(const std::string& text, RemoteListKind kind, RemoteRule rule) {
  // One bad entry condemns the whole list: with a rule for positive values, "90,0,90" is refused
  // because of its middle entry, and no partial list is used.
  if (kind == RemoteListKind::Int) {
    auto list = framework::ConvertString::ToInt(text);
    if (!list) return "not a comma list of whole numbers";
    for (int v : *list)
      if (!rule.ok(v)) return std::string("entries ") + rule.text;
  } else {
    auto list = framework::ConvertString::ToFloat(text);
    if (!list) return "not a comma list of numbers";
    for (float v : *list)
      if (!rule.ok(v)) return std::string("entries ") + rule.text;
  }
  return {};
}

std::string ReadListD(const std::string& key, const std::string& def, RemoteListKind kind, RemoteRule rule) {
  // Any present text counts as converted here, so ListProblem is the only check on its content,
  // and the default goes through it too.
  std::string v = RemoteConfigs::GetWithDefaultValue<std::string>(key, def);
  if (std::string why = ListProblem(v, kind, rule); !why.empty()) {
    Reject(key, v, why, def);
    return def;
  }
  return v;
}

// Replaces the current text as a whole or not at all.
void ReadListKeep(const std::string& key, std::string& current, RemoteListKind kind, RemoteRule rule) {
  std::string v;
  if (!RemoteConfigs::TryGet<std::string>(key, v)) return;
  if (std::string why = ListProblem(v, kind, rule); !why.empty()) {
    Reject(key, v, why, current);
    return;
  }
  current = v;
}

}  // namespace

// ---------------------------------------------------------------- registration

void RemoteKeyRegistry::Bool(RemoteGroup g, const char* key, bool def, std::function<void(bool)> set) {
  // Copies the key, since the closure runs long after registration and must not depend on the
  // caller's pointer.
  std::string name = key;
  // The flag is false for entries that carry a default, and true for Keep entries and steps.
  Add({g, name, RemoteReadMode::Bool, false, [name, def, set = std::move(set)] { set(ReadD<bool>(name, def)); }});
}

void RemoteKeyRegistry::Int(RemoteGroup g, const char* key, int def, RemoteRule rule, std::function<void(int)> set) {
  std::string name = key;
  Add({g, name, RemoteReadMode::Int, false,
       [name, def, rule, set = std::move(set)] { set(ReadD<int>(name, def, rule)); }});
}

void RemoteKeyRegistry::Float(RemoteGroup g, const char* key, float def, RemoteRule rule,
                              std::function<void(float)> set) {
  std::string name = key;
  Add({g, name, RemoteReadMode::Float, false,
       [name, def, rule, set = std::move(set)] { set(ReadD<float>(name, def, rule)); }});
}

void RemoteKeyRegistry::ListText(RemoteGroup g, const char* key, std::string def, RemoteListKind kind,
                                 RemoteRule rule, std::function<void(const std::string&)> set) {
  std::string name = key;
  // The setter gets the checked text itself and does any splitting on its own.
  Add({g, name, RemoteReadMode::ListText, false, [name, def = std::move(def), kind, rule, set = std::move(set)] {
         set(ReadListD(name, def, kind, rule));
       }});
}

void RemoteKeyRegistry::IntList(RemoteGroup g, const char* key, std::string def, RemoteRule rule,
                                std::function<void(std::vector<int>)> set) {
  std::string name = key;
  // The text is parsed again here after the check, so "90,90,90" arrives as three ints. The empty
  // vector is reached only if the registered default does not parse either.
  Add({g, name, RemoteReadMode::IntList, false, [name, def = std::move(def), rule, set = std::move(set)] {
         set(framework::ConvertString::ToInt(ReadListD(name, def, RemoteListKind::Int, rule))
                 .value_or(std::vector<int>{}));
       }});
}

void RemoteKeyRegistry::KeepBool(RemoteGroup g, const char* key, std::function<bool&()> current) {
  std::string name = key;
  // The reference is fetched anew on every read and not at registration, so its target need not
  // exist yet, but must be valid whenever the group is read.
  Add({g, name, RemoteReadMode::Bool, true,
       [name, current = std::move(current)] { ReadKeep<bool>(name, current()); }});
}

void RemoteKeyRegistry::KeepInt(RemoteGroup g, const char* key, RemoteRule rule, std::function<int&()> current) {
  std::string name = key;
  Add({g, name, RemoteReadMode::Int, true,
       [name, rule, current = std::move(current)] { ReadKeep<int>(name, current(), rule); }});
}

void RemoteKeyRegistry::KeepListText(RemoteGroup g, const char* key, RemoteListKind kind, RemoteRule rule,
                                     std::function<std::string&()> current) {
  std::string name = key;
  Add({g, name, RemoteReadMode::ListText, true,
       [name, kind, rule, current = std::move(current)] { ReadListKeep(name, current(), kind, rule); }});
}

// Has no rule: any present text replaces the current one, even an empty one.
void RemoteKeyRegistry::KeepText(RemoteGroup g, const char* key, std::function<std::string&()> current) {
  std::string name = key;
  // The result can be ignored, because a failed lookup leaves the target untouched.
  Add({g, name, RemoteReadMode::ListText, true,
       [name, current = std::move(current)] { RemoteConfigs::TryGet<std::string>(name, current()); }});
}

// A step has no key. It runs at its place among the group's entries, so it sees the values of keys
// registered before it in that group, but not yet those registered after it.
void RemoteKeyRegistry::Step(RemoteGroup g, std::function<void()> run) {
  Add({g, "", RemoteReadMode::Step, true, std::move(run)});
}

void RemoteKeyRegistry::BuiltIns(std::function<void()> install) { builtIns_.push_back(std::move(install)); }

void RemoteKeyRegistry::OnAwake(std::function<void(engine::Engine&)> prepare) {
  prepares_.push_back(std::move(prepare));
}

void RemoteKeyRegistry::Add(RemoteKey entry) {
  // The group is read as the index before push_back moves the entry's contents away.
  groups_[static_cast<std::size_t>(entry.group)].push_back(std::move(entry));
}

// Names no kept value, unlike Reject, because a refused record leaves none behind.
void RemoteKeyRegistry::LogRefusedRecord(const std::string& key, const std::string& why) {
  engine::log::Warning("remote: '" + key + "' rejected (" + why + "); its users fall back to their own");
}

// ---------------------------------------------------------------- reading

void RemoteKeyRegistry::Read(RemoteGroup g) const {
  // Runs over the live vector, so a closure must not register further keys in the same group:
  // growth would invalidate the loop.
  for (const RemoteKey& k : groups_[static_cast<std::size_t>(g)]) k.read();
}

void RemoteKeyRegistry::InstallBuiltIns() const {
  for (const auto& install : builtIns_) install();
}

void RemoteKeyRegistry::Prepare(engine::Engine& e) const {
  for (const auto& prepare : prepares_) prepare(e);
}

// Ordered by group, then by registration, steps included. The pointers refer into the registry, so
// they can dangle after a further registration and must not outlive it.
std::vector<const RemoteKey*> RemoteKeyRegistry::Keys() const {
  std::vector<const RemoteKey*> out;
  for (const auto& group : groups_)
    for (const RemoteKey& k : group) out.push_back(&k);
  return out;
}

}  // namespace services
