#include "platform/StoredSettings.hpp"

#include <sqlite3.h>

#include <filesystem>

#include "core/Format.hpp"
#include "core/Log.hpp"

namespace nocturo {
namespace {

// Column "kind" keeps the type of a value across runs, since a float and an int read back
// from SQLite's dynamic typing could not otherwise be told apart.
enum Kind { kFloat = 0, kInt = 1, kText = 2 };

constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=NORMAL;"
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";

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
    // The engine flushed at the end of the last frame and at quit and said what failed; this
    // is the last chance for a store used without an engine, with no one left to tell.
    (void)flush();
    sqlite3_close(db_);
  }
}

namespace {

// Codes of a file that is not a usable store and never will be: moving it aside loses
// nothing that could still be read. A store that is only busy (another run holds it) is not
// among them and is never touched.
bool isBrokenStore(int code, const std::string& path) {
  const int primary = code & 0xff;
  std::error_code ec;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
         (primary == SQLITE_CANTOPEN && std::filesystem::is_directory(path, ec));
}

}  // namespace

Result<std::unique_ptr<StoredSettings>> StoredSettings::open(const std::string& path) {
  int code = SQLITE_OK;
  return openStore(path, code);
}

Result<std::unique_ptr<StoredSettings>> StoredSettings::openStore(const std::string& path, int& code) {
  auto settings = std::make_unique<StoredSettings>();
  if ((code = sqlite3_open(path.c_str(), &settings->db_)) != SQLITE_OK) {
    std::string message = sqliteError(settings->db_, "cannot open settings " + path);
    code = settings->db_ ? sqlite3_extended_errcode(settings->db_) : code;
    sqlite3_close(settings->db_);
    settings->db_ = nullptr;
    return Error{message};
  }
  sqlite3_busy_timeout(settings->db_, 2000);
  char* message = nullptr;
  if ((code = sqlite3_exec(settings->db_, kSchema, nullptr, nullptr, &message)) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    code = sqlite3_extended_errcode(settings->db_);
    sqlite3_free(message);
    return Error{"cannot prepare settings " + path + ": " + text};
  }
  if (auto loaded = settings->load(code); !loaded) return Error{loaded.error()};
  return settings;
}

std::unique_ptr<StoredSettings> StoredSettings::openOrRecover(const std::string& path, const DateTime& now) {
  int code = SQLITE_OK;
  auto settings = openStore(path, code);
  if (settings) return std::move(*settings);
  const std::string why = settings.error();
  if (isBrokenStore(code, path)) {
    const std::string aside = path + ".broken-" + formatDateTime(now, "yyyyMMdd-HHmmss");
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (!ec) {
      // The journal files belong to the broken store; a fresh one must not replay them.
      for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(path + suffix, aside + suffix, ignored);
      }
      auto fresh = openStore(path, code);
      if (fresh) {
        Log::error("nocturo: the stored settings could not be read (" + why + "); the file was moved to " + aside +
                   " and a new store was made");
        return std::move(*fresh);
      }
    }
  }
  Log::error("nocturo: the stored settings cannot be opened (" + why + "); nothing will be saved in this run");
  return std::make_unique<StoredSettings>();
}

Result<bool> StoredSettings::load(int& code) {
  Statement query;
  if ((code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &query.handle, nullptr)) != SQLITE_OK) {
    code = sqlite3_extended_errcode(db_);
    return Error{sqliteError(db_, "cannot read settings")};
  }
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(query.handle)) == SQLITE_ROW) {
    const unsigned char* keyText = sqlite3_column_text(query.handle, 0);
    if (!keyText) {
      // A store made before keys were declared NOT NULL may hold such a row; it names
      // nothing a reader could ask for.
      Log::line("settings: a row without a key is skipped");
      continue;
    }
    std::string key = reinterpret_cast<const char*>(keyText);
    switch (sqlite3_column_int(query.handle, 1)) {
      case kFloat: values_[key] = static_cast<float>(sqlite3_column_double(query.handle, 2)); break;
      case kInt: values_[key] = sqlite3_column_int(query.handle, 2); break;
      default: {
        const unsigned char* text = sqlite3_column_text(query.handle, 2);
        values_[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
  }
  if (step != SQLITE_DONE) {
    code = sqlite3_extended_errcode(db_);
    return Error{sqliteError(db_, "cannot read settings")};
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

const StoredSettings::Value* StoredSettings::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void StoredSettings::forget(const std::string& key) {
  values_.erase(key);
  changed_.erase(key);
}

void StoredSettings::set(const std::string& key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == value) return;  // unchanged: no write at the next flush
    it->second = std::move(value);
  } else {
    values_.emplace(key, std::move(value));
  }
  ++changeCount_;
  if (db_) changed_.insert(key);
}

Result<bool> StoredSettings::flush() {
  if (!db_ || changed_.empty()) return true;
  auto failed = [this](std::string message) -> Result<bool> {
    lastFailureReason_ = sqlite3_errmsg(db_);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return Error{std::move(message)};
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return failed(sqliteError(db_, "cannot begin settings write"));
  if (auto written = writeChanged(); !written) return failed(written.error());
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return failed(sqliteError(db_, "cannot commit settings"));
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
