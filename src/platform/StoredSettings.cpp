#include "platform/StoredSettings.hpp"

#include <sqlite3.h>

namespace nocturo {
namespace {

// Column "kind" keeps the type of a value across runs, since a float and an int read back
// from SQLite's dynamic typing could not otherwise be told apart.
enum Kind { kFloat = 0, kInt = 1, kText = 2 };

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";

std::string sqliteError(sqlite3* db, const std::string& what) {
  return what + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

struct Statement {
  sqlite3_stmt* handle = nullptr;
  ~Statement() { sqlite3_finalize(handle); }
};

}  // namespace

StoredSettings::StoredSettings() = default;

StoredSettings::~StoredSettings() {
  if (db_) {
    flush();
    sqlite3_close(db_);
  }
}

Result<std::unique_ptr<StoredSettings>> StoredSettings::open(const std::string& path) {
  auto settings = std::make_unique<StoredSettings>();
  if (sqlite3_open(path.c_str(), &settings->db_) != SQLITE_OK) {
    std::string message = sqliteError(settings->db_, "cannot open settings " + path);
    sqlite3_close(settings->db_);
    settings->db_ = nullptr;
    return Error{message};
  }
  sqlite3_busy_timeout(settings->db_, 2000);
  char* message = nullptr;
  if (sqlite3_exec(settings->db_, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    sqlite3_free(message);
    return Error{"cannot prepare settings " + path + ": " + text};
  }
  if (auto loaded = settings->load(); !loaded) return Error{loaded.error()};
  return settings;
}

Result<bool> StoredSettings::load() {
  Statement query;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &query.handle,
                         nullptr) != SQLITE_OK)
    return Error{sqliteError(db_, "cannot read settings")};
  while (sqlite3_step(query.handle) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(query.handle, 0));
    switch (sqlite3_column_int(query.handle, 1)) {
      case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(query.handle, 2)); break;
      case kInt: values_[key] = sqlite3_column_int(query.handle, 2); break;
      default: {
        const unsigned char* text = sqlite3_column_text(query.handle, 2);
        values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
  }
  return true;
}

float StoredSettings::getFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : fallback;
}

int StoredSettings::getInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

std::string StoredSettings::getString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : fallback;
}

void StoredSettings::set(const std::string& key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;  // unchanged: no write at the next flush
    it->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  if (db_) changed_.insert(key);
}

Result<bool> StoredSettings::flush() {
  if (!db_ || changed_.empty()) return true;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return Error{sqliteError(db_, "cannot begin settings write")};
  auto written = writeChanged();
  if (!written) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return written;
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::string message = sqliteError(db_, "cannot commit settings");
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return Error{message};
  }
  changed_.clear();
  return true;
}

Result<bool> StoredSettings::writeChanged() {
  Statement upsert;
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = ?2, value = ?3",
                         -1, &upsert.handle, nullptr) != SQLITE_OK)
    return Error{sqliteError(db_, "cannot prepare settings write")};
  for (const std::string& key : changed_) {
    const Value& value = values_.at(key);
    sqlite3_bind_text(upsert.handle, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert.handle, 2, static_cast<int>(value.index()));
    if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(upsert.handle, 3, *f);
    else if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(upsert.handle, 3, *i);
    else sqlite3_bind_text(upsert.handle, 3, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(upsert.handle) != SQLITE_DONE)
      return Error{sqliteError(db_, "cannot write setting " + key)};
    sqlite3_reset(upsert.handle);
  }
  return true;
}

}  // namespace nocturo
