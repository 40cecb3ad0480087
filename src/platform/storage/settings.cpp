#include "platform/storage/settings.h"

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <variant>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/storage/folders.h"

namespace quorva {
namespace {

using Setting = std::variant<int, float, std::string>;

class Database final {
 public:
  using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

  explicit Database(const std::filesystem::path& file) : file_(file) {
    std::error_code unknown;
    const bool made = std::filesystem::file_size(file, unknown) == 0 || unknown;
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    Check(status);
    sqlite3_busy_timeout(connection, 2000);
    // A new file is made without waiting for the disk: its switch to the log, in a journalled transaction, and the
    // log's first header waited for it six times, in the frame that first saved. Should the machine fail before the
    // first checkpoint, this run's settings are lost, as the log may lose a commit anyway (below), or the file comes
    // back damaged and is set aside; there is nothing older in it.
    if (made) Run("PRAGMA synchronous = OFF");
    // With a write-ahead log a commit survives a killed process without making the frame wait for the disk.
    Run("PRAGMA journal_mode = WAL; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL);"
        "PRAGMA synchronous = NORMAL");
  }

  void Run(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }
  void RollBack() { sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
  }

  /// True when the statement has produced a row.
  bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

 private:
  int Check(int status) {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
    Fail("Cannot use {}: {}", file_.string(), sqlite3_errstr(status));
  }

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

std::string TextColumn(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Setting SettingColumn(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int(row, column);
    case SQLITE_FLOAT:
      return static_cast<float>(sqlite3_column_double(row, column));
    default:
      return TextColumn(row, column);
  }
}

void Bind(sqlite3_stmt* statement, int index, int value) { sqlite3_bind_int(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, float value) { sqlite3_bind_double(statement, index, value); }
void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
  sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::atomic<uint64_t> writeCount = 0;

/// The settings of one file, held in memory.
class Store final {
 public:
  explicit Store(std::filesystem::path file) : file(std::move(file)) {
    try {
      Load();
    } catch (const Error& error) {
      // A damaged file must not keep the player from ever saving again; it is set aside, not destroyed.
      LogError("{}; starting with empty settings", error.what());
      database_.reset();
      values.clear();
      std::error_code ignored;
      std::filesystem::rename(this->file, this->file.string() + ".damaged", ignored);
    }
  }

  void Save() {
    if (changed.empty()) return;
    if (!database_) database_ = std::make_unique<Database>(file);
    database_->Run("BEGIN IMMEDIATE");
    try {
      for (const std::string& key : changed) Write(key);
      database_->Run("COMMIT");
    } catch (const Error&) {
      database_->RollBack();
      throw;
    }
    changed.clear();
    ++writeCount;
  }

  const std::filesystem::path file;
  std::map<std::string, Setting, std::less<>> values;
  std::set<std::string> changed;

 private:
  void Load() {
    if (!std::filesystem::exists(file)) return;
    database_ = std::make_unique<Database>(file);
    const auto rows = database_->Prepare("SELECT key, value FROM settings");
    while (database_->Step(rows)) values[TextColumn(rows.get(), 0)] = SettingColumn(rows.get(), 1);
  }

  void Write(const std::string& key) {
    const auto entry = values.find(key);
    const bool present = entry != values.end();
    const auto statement = database_->Prepare(present ? "INSERT OR REPLACE INTO settings VALUES (?1, IFNULL(?2, 0.0))"
                                                      : "DELETE FROM settings WHERE key = ?1");
    Bind(statement.get(), 1, key);
    if (present) std::visit([&](const auto& value) { Bind(statement.get(), 2, value); }, entry->second);
    database_->Step(statement);
  }

  std::unique_ptr<Database> database_;
};

std::mutex storeMutex;
std::unique_ptr<Store> openStore;

/// Exclusive access to the store of the present persistent folder.
class LockedStore final {
 public:
  LockedStore() {
    std::filesystem::path file = PersistentDataPath() / "settings.db";
    if (!openStore || openStore->file != file) openStore = std::make_unique<Store>(std::move(file));
  }

  Store* operator->() const { return openStore.get(); }

 private:
  std::lock_guard<std::mutex> lock_{storeMutex};
};

template <class T>
T Get(std::string_view key, T fallback) {
  const LockedStore store;
  const auto entry = store->values.find(key);
  const T* value = entry == store->values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Setting value) {
  const LockedStore store;
  const auto [entry, isNew] = store->values.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  store->changed.emplace(key);
}

}  // namespace

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}
int Settings::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float Settings::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void Settings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Set(key, value); }

bool Settings::HasKey(std::string_view key) { return LockedStore()->values.contains(key); }

void Settings::DeleteKey(std::string_view key) {
  const LockedStore store;
  if (store->values.erase(std::string(key))) store->changed.emplace(key);
}

void Settings::DeleteAll() {
  const LockedStore store;
  for (const auto& entry : store->values) store->changed.insert(entry.first);
  store->values.clear();
}

void Settings::Save() { LockedStore()->Save(); }

uint64_t Settings::WriteCount() { return writeCount; }

void Settings::Close() {
  const std::lock_guard lock(storeMutex);
  if (const auto store = std::move(openStore)) store->Save();
}

}  // namespace quorva
