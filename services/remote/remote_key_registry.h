#pragma once
// The keys the remote reader reads, each with its read mode, its default and where its value
// goes. The rooms above services register their own keys (battle/remote_keys.h and the like);
// scenes/ puts them together for the reader. Services never sees the records they write.
//
// The reading order is the reader's: keys are read group by group in RemoteGroup order, and
// within a group in the order they were registered. Built-in records and the loading of built-in
// assets run in registration order.
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/remote/remote_configs.h"

namespace engine {
class Engine;
}

namespace services {

// The reader's groups, in reading order. Each group belongs to one room.
enum class RemoteGroup {
  RewardRules,           // battle interface: level offers' rules
  Revive,                // battle: revive switch, timer and minimum level
  EnemyStats,            // battle
  Bundles,               // menu: shop bundles
  IncrementalPrices,     // battle interface: coin-priced buttons
  SkillEffects,          // battle: skill effect durations
  Prompts,               // battle: reward prompts, consumable skills
  MainMenu,              // menu: no per-key default
  LevelEnd,              // battle interface: level-end gem amounts
  ShopOffers,            // menu: gem, ticket and bundle offers
  ChestCards,            // shared interface: chest card values
  ChestCardTables,       // shared interface: the values above into the card tables
  WeaponStats,           // battle
  WeaponPrices,          // battle
  UserJourney,           // services: rate-us and interstitial timings
  InterstitialSwitches,  // battle interface
  PiggyBank,             // menu
  ReviveHealth,          // battle interface
};
inline constexpr std::size_t kRemoteGroupCount = static_cast<std::size_t>(RemoteGroup::ReviveHealth) + 1;

// Groups read when the reader is enabled (before any list exists); every group is read on
// each installation.
constexpr bool ReadWhenEnabled(RemoteGroup g) {
  switch (g) {
    case RemoteGroup::IncrementalPrices:
    case RemoteGroup::SkillEffects:
    case RemoteGroup::Prompts:
    case RemoteGroup::MainMenu:
    case RemoteGroup::LevelEnd:
    case RemoteGroup::ChestCards:
    case RemoteGroup::UserJourney:
    case RemoteGroup::InterstitialSwitches:
      return true;
    default:
      return false;
  }
}

// The range a number must fall in; a value outside is logged and refused.
struct RemoteRule {
  const char* text;
  bool (*ok)(double);
};
inline constexpr RemoteRule kRemoteAny{"any", [](double) { return true; }};
inline constexpr RemoteRule kRemotePositive{"must be above 0", [](double v) { return v > 0; }};
inline constexpr RemoteRule kRemoteNonNegative{"must not be negative", [](double v) { return v >= 0; }};
inline constexpr RemoteRule kRemoteShare{"must be within 0..1", [](double v) { return v >= 0 && v <= 1; }};

// The entries of a comma list.
enum class RemoteListKind { Int, Float };

enum class RemoteReadMode { Bool, Int, Float, ListText, IntList, Json, Step };

struct RemoteKey {
  RemoteGroup group;
  std::string key;  // empty for a step
  RemoteReadMode mode;
  bool keepsCurrent;  // no per-key default: an absent or refused value changes nothing
  std::function<void()> read;
};

class RemoteKeyRegistry {
 public:
  // ---- with the key's own default: an absent or unconvertible value gives `def`, one outside
  // `rule` is logged and `def` kept. `set` receives the result on every read.
  void Bool(RemoteGroup g, const char* key, bool def, std::function<void(bool)> set);
  void Int(RemoteGroup g, const char* key, int def, RemoteRule rule, std::function<void(int)> set);
  void Float(RemoteGroup g, const char* key, float def, RemoteRule rule, std::function<void(float)> set);
  // A comma list handed on as its text (its consumers convert it), or converted to whole numbers.
  void ListText(RemoteGroup g, const char* key, std::string def, RemoteListKind kind, RemoteRule rule,
                std::function<void(const std::string&)> set);
  void IntList(RemoteGroup g, const char* key, std::string def, RemoteRule rule,
               std::function<void(std::vector<int>)> set);

  // ---- without a per-key default: only a present, convertible, valid value replaces the
  // current one, which `current` gives (refusals name it).
  void KeepBool(RemoteGroup g, const char* key, std::function<bool&()> current);
  void KeepInt(RemoteGroup g, const char* key, RemoteRule rule, std::function<int&()> current);
  void KeepListText(RemoteGroup g, const char* key, RemoteListKind kind, RemoteRule rule,
                    std::function<std::string&()> current);
  // A text handed on as stored; its consumer reads and repairs it.
  void KeepText(RemoteGroup g, const char* key, std::function<std::string&()> current);

  // ---- a JSON record, handed on as the list has it: `set` receives the record when it is
  // present, binds and passes `check` (which names what is wrong, or gives an empty text), and
  // none when it is absent, does not parse or is refused (logged); each consumer has its own
  // fallback for none.
  template <class T>
  void Json(RemoteGroup g, const char* key, std::function<std::string(const T&)> check,
            std::function<void(std::optional<T>)> set) {
    std::string name = key;
    Add({g, name, RemoteReadMode::Json, false, [name, check = std::move(check), set = std::move(set)] {
           std::optional<T> record;
           if (RemoteConfigs::Get<T>(name, record)) {
             if (std::string why = check(*record); !why.empty()) {
               LogRefusedRecord(name, why);
               record.reset();
             }
           }
           set(std::move(record));
         }});
  }

  // ---- work of its own at its place in the order: a check across keys, a summary line,
  // writing what was read into assets.
  void Step(RemoteGroup g, std::function<void()> run);

  // Built-in records, installed each time the reader is enabled, after its first reads.
  void BuiltIns(std::function<void()> install);
  // Run in the reader's Awake: the built-in assets for what the scene left empty.
  void OnAwake(std::function<void(engine::Engine&)> prepare);

  // ---- used by the reader
  void Read(RemoteGroup g) const;
  void InstallBuiltIns() const;
  void Prepare(engine::Engine& e) const;
  // Every entry in reading order.
  std::vector<const RemoteKey*> Keys() const;

 private:
  void Add(RemoteKey entry);
  static void LogRefusedRecord(const std::string& key, const std::string& why);

  std::array<std::vector<RemoteKey>, kRemoteGroupCount> groups_;
  std::vector<std::function<void()>> builtIns_;
  std::vector<std::function<void(engine::Engine&)>> prepares_;
};

}  // namespace services
