/*
 * Keeps typed values in an SQLite table and mirrors them in a map, which alone answers the reads.
 * Opening checks the file, prepares the statements and fills the map; a damaged file is salvaged,
 * moved aside and replaced, while any other failure leads to a store in memory. Writes go to the
 * table first and then to the map, even if the table refused them. One mutex guards the map, the
 * statements and the group depth, and a group is an SQLite transaction opened and ended by the
 * outermost Transaction object.
 */
#include "engine/storage/settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/data_folder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Open acts on the difference: Damaged gets the file moved aside and a fresh one tried, while
// Failed (locked, no permission, a folder) leaves the file where it is.
enum class OpenState { Ok, Damaged, Failed };

struct OpenResult {
  OpenState state;
  std::string reason;
};

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

OpenState Classify(int rc) {
  // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
  // 779 & 0xff is 11, SQLITE_CORRUPT.
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? OpenState::Damaged : OpenState::Failed;
}

OpenResult Failure(sqlite3* db, int rc) {
  // The handle is null when SQLite could not even allocate it, so the text then comes from the
  // code alone. The message is copied into the result because SQLite's own buffer does not outlive
  // the connection.
  return {Classify(rc), db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

// Runs a statement and returns its first column of the first row (pragmas answer that way).
int QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    // Copied before the finalize below, which frees the column text. A statement that yields no
    // row leaves the caller's string untouched.
    out = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(stmt);
  return rc;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
  // The length is passed because a string_view need not end in a zero byte, and SQLITE_TRANSIENT
  // makes SQLite take its own copy of the key.
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Also carries the WAL and shared-memory files along, so the damaged copy stays readable and
// a fresh store at the same path does not pick up the old log.
void SetAsideWithJournal(const fs::path& file) {
  std::optional<fs::path> moved = SetAside(file);
  if (!moved) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path from = file;
    from += suffix;
    fs::path to = *moved;
    to += suffix;
    std::error_code ec;
    // symlink_status looks at the name itself, so a dangling link is moved too. A side file that
    // does not exist is normal and is skipped without a log line.
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, to, ec);
    if (ec) log::Error("settings: cannot move " + from.string() + " aside: " + ec.message());
  }
}

// Checked before SQLite touches the file: on a file that is not a database SQLite would still
// clean up a leftover "-wal" beside it when closing, and that log may hold the latest writes.
bool LooksLikeDatabase(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0 || ec) return true;  // SQLite decides
  static const char kMagic[16] = "SQLite format 3";  // with its terminating zero
  char head[sizeof kMagic] = {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // unreadable: let SQLite report why
  in.read(head, sizeof head);
  // A file shorter than 16 bytes fails on the count alone. Empty files never get here; they count
  // as a database because SQLite starts a new one in them.
  return in.gcount() == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
}

}  // namespace

Settings::~Settings() { Close(); }

void Settings::Close() {
  // Statements go before the connection, since sqlite3_close refuses with SQLITE_BUSY while one is
  // still alive. Finalizing null does nothing, so this also works after an open that stopped
  // halfway, and can run twice.
  for (sqlite3_stmt** stmt : {&upsert_, &delete_, &deleteAll_, &selectAll_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
}

std::unique_ptr<Settings> Settings::Open(const fs::path& dbFile) {
  std::unique_ptr<Settings> s(new Settings);
  s->name_ = dbFile.string();

  // Serves the first attempt, the fresh file and the store in memory. The connection and
  // statements are put into the Settings object as soon as they exist, so after a failure Close()
  // must run before the next attempt or they would be overwritten.
  auto tryOpen = [&](const std::string& target) -> OpenResult {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(target.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    s->db_ = db;  // closed by Close() on any failure
    if (rc != SQLITE_OK) return Failure(db, rc);
    // Waits up to two seconds for a lock held by another connection before reporting busy.
    sqlite3_busy_timeout(db, 2000);
    std::string answer;
    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", answer)) != SQLITE_OK) return Failure(db, rc);
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
      return Failure(db, rc);
    if ((rc = QueryText(db, "PRAGMA integrity_check", answer)) != SQLITE_OK) return Failure(db, rc);
    // The check answers with the single row "ok", or with rows describing problems, of which
    // QueryText takes the first. Line breaks are replaced and the text is cut to 200 bytes to keep
    // the log entry on one short line.
    if (answer != "ok") {
      std::replace(answer.begin(), answer.end(), '\n', ' ');
      return {OpenState::Damaged, "integrity check: " + answer.substr(0, 200)};
    }
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS settings ("
                      "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(db, rc);
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&s->upsert_,
         "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&s->delete_, "DELETE FROM settings WHERE key = ?1"},
        {&s->deleteAll_, "DELETE FROM settings"},
        {&s->selectAll_, "SELECT key, type, value FROM settings"},
    };
    for (auto [stmt, sql] : statements) {
      rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
      // A table of that name with other columns is not our store.
      if (rc == SQLITE_ERROR) return {OpenState::Damaged, sqlite3_errmsg(db)};
      if (rc != SQLITE_OK) return Failure(db, rc);
    }
    // Runs last because it needs the prepared select; damage found while reading rows is
    // classified like that of any other step.
    if ((rc = s->LoadAll()) != SQLITE_OK) return Failure(db, rc);
    return {OpenState::Ok, {}};
  };

  std::error_code ec;
  if (dbFile.has_parent_path()) fs::create_directories(dbFile.parent_path(), ec);

  if (fs::is_regular_file(dbFile, ec) && fs::file_size(dbFile, ec) == 0 && !ec)
    log::Warning("settings: " + s->name_ + " is empty; starting a fresh store");
  const bool looksLikeDatabase = LooksLikeDatabase(dbFile);
  // A file without the header goes straight to the damaged branch, before SQLite has opened it.
  OpenResult r = looksLikeDatabase ? tryOpen(dbFile.string())
                                   : OpenResult{OpenState::Damaged, "not a database file"};
  std::vector<Row> salvaged;
  if (r.state == OpenState::Damaged) {
    log::Error("settings: " + s->name_ + " is damaged (" + r.reason +
               "); setting it aside and starting a fresh store");
    s->Close();
    // Has to come after Close() and before the move: the rows are read under the original name,
    // with the write-ahead log still beside the file. Without a database header there is nothing
    // to read.
    if (looksLikeDatabase) salvaged = Salvage(dbFile);
    SetAsideWithJournal(dbFile);
    // There is only one retry; if this fails as well, the code below falls back to memory.
    r = tryOpen(dbFile.string());
  }
  if (r.state == OpenState::Ok) {
    s->persistent_ = true;
    if (!salvaged.empty()) {
      s->Restore(salvaged);
      log::Warning("settings: carried " + std::to_string(salvaged.size()) +
                   " entries that still read over from the damaged store");
    }
    return s;
  }
  log::Error("settings: cannot open " + s->name_ + " (" + r.reason +
             "); keeping settings in memory, they will not be saved");
  s->Close();
  // persistent_ is still false here, which is how callers learn that nothing will be kept.
  if (tryOpen(":memory:").state != OpenState::Ok) {
    // Without SQLite at all the in-memory copy still serves the session.
    s->Close();
  }
  return s;
}

namespace {

// One row of the table as a value; false for a row whose type and value don't agree.
template <typename Value>
bool ReadRow(sqlite3_stmt* stmt, std::string& key, Value& out) {
  const unsigned char* keyText = sqlite3_column_text(stmt, 0);
  if (keyText == nullptr) return false;
  // Set before the type checks, so after a rejected row the caller can still name the key. Taking
  // the byte count from SQLite keeps any zero bytes inside the text.
  key.assign(reinterpret_cast<const char*>(keyText), static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
  const unsigned char* typeText = sqlite3_column_text(stmt, 1);
  std::string_view type = typeText != nullptr ? reinterpret_cast<const char*>(typeText) : "";
  int valueType = sqlite3_column_type(stmt, 2);
  if (type == kTypeInt && valueType == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
    // SQLite integers have 64 bits: 9999999999 is above INT_MAX (2147483647), so the row is
    // refused instead of being cut to a wrong number.
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  // A whole number under the float type is accepted too, so a 2 put there by another tool reads as
  // 2.0.
  if (type == kTypeFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
    double v = sqlite3_column_double(stmt, 2);
    // Infinity passes, since a float can hold it; a finite value such as 1e300 cannot be
    // represented and is refused.
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;
    out = static_cast<float>(v);
    return true;
  }
  if (type == kTypeFloat && valueType == SQLITE_NULL) {  // SQLite stores NaN as NULL
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (type == kTypeString && valueType == SQLITE_TEXT) {
    out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                      static_cast<size_t>(sqlite3_column_bytes(stmt, 2)));
    return true;
  }
  return false;
}

}  // namespace

int Settings::LoadAll() {
  values_.clear();
  int rc;
  std::string key;
  Value value;
  while ((rc = sqlite3_step(selectAll_)) == SQLITE_ROW) {
    // A bad row costs only itself and the load goes on. The warning needs a non-null key column,
    // because otherwise the key variable still holds the name from an earlier row.
    if (ReadRow(selectAll_, key, value))
      values_.insert_or_assign(key, std::move(value));
    else if (sqlite3_column_text(selectAll_, 0) != nullptr)
      log::Warning("settings: entry '" + key + "' in " + name_ + " has a bad value; ignored");
  }
  // A statement left unreset would keep its read transaction open and could not be stepped afresh.
  sqlite3_reset(selectAll_);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::vector<Settings::Row> Settings::Salvage(const fs::path& dbFile) {
  std::vector<Row> rows;
  sqlite3* db = nullptr;
  // Read-only and without the create flag, so a missing file is an error here and not a new
  // database.
  if (sqlite3_open_v2(dbFile.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    // A plain scan walks the table's own pages, so a damaged index does not hide its rows;
    // the rows before a damaged table page are kept.
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings NOT INDEXED", -1, &stmt, nullptr) == SQLITE_OK) {
      std::string key;
      Value value;
      // Any result other than a row ends the scan, an error as much as the normal end, and what
      // was collected so far is returned.
      while (sqlite3_step(stmt) == SQLITE_ROW)
        if (ReadRow(stmt, key, value)) rows.emplace_back(key, std::move(value));
    }
    sqlite3_finalize(stmt);
  }
  // Runs after a failed open too, because SQLite usually hands out a handle even then; closing
  // null is harmless.
  sqlite3_close(db);
  return rows;
}

void Settings::Restore(const std::vector<Row>& rows) {
  // One group around all rows: 300 entries make one commit instead of 300, and a kill in the
  // middle leaves none of them in the new file.
  Transaction all(*this);
  for (const auto& [key, value] : rows) Write(key, value);
}

void Settings::Write(std::string_view key, Value value) {
  // Held over both the statement and the map, because the prepared statement is shared and its
  // bindings must not mix between threads. Outside a group the step commits by itself; inside one
  // it joins the open transaction.
  std::lock_guard lock(mu_);
  if (upsert_ != nullptr) {
    BindKey(upsert_, key);
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, int>) {
            sqlite3_bind_text(upsert_, 2, kTypeInt, -1, SQLITE_STATIC);
            sqlite3_bind_int64(upsert_, 3, v);
          } else if constexpr (std::is_same_v<V, float>) {
            sqlite3_bind_text(upsert_, 2, kTypeFloat, -1, SQLITE_STATIC);
            // Widening to double is exact, so 0.1f reads back as the same float.
            sqlite3_bind_double(upsert_, 3, static_cast<double>(v));
          } else {
            sqlite3_bind_text(upsert_, 2, kTypeString, -1, SQLITE_STATIC);
            // SQLITE_STATIC avoids a copy: the text lives in the value parameter, which is moved
            // away only after the step is done and the bindings are cleared.
            sqlite3_bind_text(upsert_, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
          }
        },
        value);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    if (rc != SQLITE_DONE)
      log::Error("settings: cannot save '" + std::string(key) + "' to " + name_ + ": " + sqlite3_errmsg(db_));
  }
  // The session keeps the value even when saving failed, so the game stays consistent.
  if (auto it = values_.find(key); it != values_.end())
    it->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
}

// The default comes back both for a missing key and for one of another type, but only the second
// is logged. The lookup takes the string_view directly, without building a string for each read.
int Settings::GetInt(std::string_view key, int def) const {
  std::lock_guard lock(mu_);
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const int* v = std::get_if<int>(&it->second);
  if (v == nullptr) WarnWrongType(it->first, "a whole number");
  return v != nullptr ? *v : def;
}

float Settings::GetFloat(std::string_view key, float def) const {
  std::lock_guard lock(mu_);
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  if (v == nullptr) WarnWrongType(it->first, "a number");
  return v != nullptr ? *v : def;
}

std::string Settings::GetString(std::string_view key, std::string_view def) const {
  std::lock_guard lock(mu_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  if (v == nullptr) WarnWrongType(it->first, "a text");
  return v != nullptr ? *v : std::string(def);
}

// Holds a plain pointer, so the store must outlive the group. The mutex is not held between Begin
// and Commit, so writes made by other threads in that time join the same transaction.
Settings::Transaction::Transaction(Settings& store) : store_(&store) { store_->Begin(); }
Settings::Transaction::~Transaction() { store_->Commit(); }

void Settings::Begin() {
  std::lock_guard lock(mu_);
  // The depth is counted even without a database, so InTransaction and the matching Commit still
  // work. Only the step from 0 to 1 reaches SQLite.
  if (depth_++ > 0 || db_ == nullptr) return;
  // IMMEDIATE takes the write lock now, so a conflict with another connection shows here and not
  // at the first write of the group.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    log::Error("settings: cannot start a group of writes in " + name_ + ": " + sqlite3_errmsg(db_));
}

void Settings::Commit() {
  std::lock_guard lock(mu_);
  // Autocommit is on when no transaction is open, because BEGIN failed or SQLite has already
  // rolled back after an error; a COMMIT would then only fail.
  if (--depth_ > 0 || db_ == nullptr || sqlite3_get_autocommit(db_) != 0) return;
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    log::Error("settings: cannot save a group of writes to " + name_ + ": " + sqlite3_errmsg(db_));
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then be refused.
    // Only the file is rolled back; the map keeps the group's values.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

bool Settings::InTransaction() const {
  std::lock_guard lock(mu_);
  return depth_ > 0;
}

// Called with the lock held. Once per key, so a value read every frame logs one line.
void Settings::WarnWrongType(const std::string& key, const char* wanted) const {
  // The set holds keys without the wanted type, so a text read first as an integer and then as a
  // float is still logged once.
  if (!warnedKeys_.insert(key).second) return;
  log::Warning("settings: '" + key + "' in " + name_ + " is not stored as " + wanted +
               "; the default is read (the stored value is kept)");
}

void Settings::SetInt(std::string_view key, int value) { Write(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Write(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool Settings::HasKey(std::string_view key) const {
  std::lock_guard lock(mu_);
  // True for any type, even when a getter of another type would return its default.
  return values_.find(key) != values_.end();
}

void Settings::DeleteKey(std::string_view key) {
  std::lock_guard lock(mu_);
  if (delete_ != nullptr) {
    BindKey(delete_, key);
    // Deleting a key that is not in the table also ends in SQLITE_DONE, so it is not logged as an
    // error.
    int rc = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    sqlite3_clear_bindings(delete_);
    if (rc != SQLITE_DONE)
      log::Error("settings: cannot delete '" + std::string(key) + "' from " + name_ + ": " + sqlite3_errmsg(db_));
  }
  // Goes through an iterator because erasing by string_view is not available in unordered_map
  // before C++23.
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

void Settings::DeleteAll() {
  std::lock_guard lock(mu_);
  if (deleteAll_ != nullptr) {
    // Inside a group this belongs to the transaction like any other write, so the rows leave the
    // file only with the outermost commit.
    int rc = sqlite3_step(deleteAll_);
    sqlite3_reset(deleteAll_);
    if (rc != SQLITE_DONE) log::Error("settings: cannot clear " + name_ + ": " + sqlite3_errmsg(db_));
  }
  values_.clear();
}

}  // namespace engine
