#pragma once
// The game's persistent key-value store ("player prefs"): integers, floats and texts by key.
//
// Backed by SQLite in WAL mode. Every write is committed before the setter returns, so a
// value survives the process being killed right after (with synchronous=NORMAL a power cut
// may still lose the last few commits; an application crash does not). Reads come from an
// in-memory copy loaded at open, because game code reads these keys every frame.
//
// Integer, float and text entries are distinct: GetInt on a key holding text returns the
// default. A damaged file is logged and moved aside to "<file>.damaged-<n>", never deleted;
// the entries that still read from it are carried into the fresh store. When no file can be
// opened at all the store lives in memory so the game still runs.
//
// One player action, one commit: the writes made while a Transaction lives (a claim and its
// reward, a spend and what it buys) reach the file together when the outermost one ends, so
// a kill leaves all of them or none.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Settings {
 public:
  // Never returns null: falls back to a store in memory (logged) when the file cannot be used.
  static std::unique_ptr<Settings> Open(const std::filesystem::path& dbFile);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  int GetInt(std::string_view key, int def = 0) const;
  void SetInt(std::string_view key, int value);
  float GetFloat(std::string_view key, float def = 0) const;
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // False when the store fell back to memory and nothing written will be kept.
  bool Persistent() const { return persistent_; }

  // Groups the writes made while it lives into one commit. Transactions nest: only the
  // outermost commits. Reads see the writes at once either way.
  class [[nodiscard]] Transaction {
   public:
    explicit Transaction(Settings& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    Settings* store_;
  };
  Transaction Group() { return Transaction(*this); }
  bool InTransaction() const;

 private:
  using Value = std::variant<int, float, std::string>;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  Settings() = default;
  int LoadAll();  // fills the in-memory copy; an SQLite result code
  void Write(std::string_view key, Value value);
  void Close();
  void WarnWrongType(const std::string& key, const char* wanted) const;
  void Begin();
  void Commit();
  using Row = std::pair<std::string, Value>;
  // The entries of a damaged file that still read, in file order.
  static std::vector<Row> Salvage(const std::filesystem::path& dbFile);
  void Restore(const std::vector<Row>& rows);

  mutable std::mutex mu_;
  std::unordered_map<std::string, Value, Hash, std::equal_to<>> values_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  sqlite3_stmt* selectAll_ = nullptr;
  mutable std::unordered_set<std::string> warnedKeys_;
  int depth_ = 0;  // open transactions
  bool persistent_ = false;
  std::string name_;  // file name for log lines
};

}  // namespace engine
