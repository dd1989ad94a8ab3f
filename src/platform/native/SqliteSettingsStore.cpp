#include "platform/native/SqliteSettingsStore.hpp"

#include <sqlite3.h>

#include <filesystem>

#include "core/Log.hpp"

namespace nocturo {
namespace {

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

bool isBrokenSettingsFile(int code, const std::string& path) {
  const int primary = code & 0xff;
  std::error_code ec;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
         (primary == SQLITE_CANTOPEN && std::filesystem::is_directory(path, ec));
}

SqliteSettingsStore::~SqliteSettingsStore() { sqlite3_close(db_); }

Result<std::unique_ptr<SqliteSettingsStore>> SqliteSettingsStore::open(const std::string& path, int& code) {
  std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore());
  if ((code = sqlite3_open(path.c_str(), &store->db_)) != SQLITE_OK) {
    std::string message = sqliteError(store->db_, "cannot open settings " + path);
    code = store->db_ ? sqlite3_extended_errcode(store->db_) : code;
    return Error{message};
  }
  sqlite3_busy_timeout(store->db_, 2000);
  char* message = nullptr;
  if ((code = sqlite3_exec(store->db_, kSchema, nullptr, nullptr, &message)) != SQLITE_OK) {
    std::string text = message ? message : "unknown error";
    code = sqlite3_extended_errcode(store->db_);
    sqlite3_free(message);
    return Error{"cannot prepare settings " + path + ": " + text};
  }
  // Read now: a truncated file may open and take the schema, and fail only here.
  auto rows = store->read(code);
  if (!rows) return Error{rows.error()};
  store->opened_ = std::move(*rows);
  return store;
}

Result<std::vector<SettingRow>> SqliteSettingsStore::loadAll() {
  if (opened_) {
    std::vector<SettingRow> rows = std::move(*opened_);
    opened_.reset();
    return rows;
  }
  int code = SQLITE_OK;
  return read(code);
}

Result<std::vector<SettingRow>> SqliteSettingsStore::read(int& code) {
  Statement query;
  if ((code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM settings", -1, &query.handle, nullptr)) != SQLITE_OK) {
    code = sqlite3_extended_errcode(db_);
    return Error{sqliteError(db_, "cannot read settings")};
  }
  std::vector<SettingRow> rows;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(query.handle)) == SQLITE_ROW) {
    const unsigned char* keyText = sqlite3_column_text(query.handle, 0);
    if (!keyText) {
      // A store made before keys were declared NOT NULL may hold such a row; it names
      // nothing a reader could ask for.
      Log::line("settings: a row without a key is skipped");
      continue;
    }
    SettingRow row{reinterpret_cast<const char*>(keyText), 0.0f};
    switch (sqlite3_column_int(query.handle, 1)) {
      case kFloat: row.value = static_cast<float>(sqlite3_column_double(query.handle, 2)); break;
      case kInt: row.value = sqlite3_column_int(query.handle, 2); break;
      default: {
        const unsigned char* text = sqlite3_column_text(query.handle, 2);
        row.value = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
    rows.push_back(std::move(row));
  }
  if (step != SQLITE_DONE) {
    code = sqlite3_extended_errcode(db_);
    return Error{sqliteError(db_, "cannot read settings")};
  }
  return rows;
}

Result<bool> SqliteSettingsStore::write(const std::vector<SettingRow>& changed) {
  auto failed = [this](std::string message) -> Result<bool> {
    failureReason_ = sqlite3_errmsg(db_);
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return Error{std::move(message)};
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return failed(sqliteError(db_, "cannot begin settings write"));
  if (auto written = writeRows(changed); !written) return failed(written.error());
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return failed(sqliteError(db_, "cannot commit settings"));
  return true;
}

Result<bool> SqliteSettingsStore::writeRows(const std::vector<SettingRow>& changed) {
  Statement upsert;
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET kind = ?2, value = ?3",
                         -1, &upsert.handle, nullptr) != SQLITE_OK)
    return Error{sqliteError(db_, "cannot prepare settings write")};
  for (const SettingRow& row : changed) {
    sqlite3_bind_text(upsert.handle, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(upsert.handle, 2, static_cast<int>(row.value.index()));
    if (const float* f = std::get_if<float>(&row.value)) sqlite3_bind_double(upsert.handle, 3, *f);
    else if (const int* i = std::get_if<int>(&row.value)) sqlite3_bind_int(upsert.handle, 3, *i);
    else sqlite3_bind_text(upsert.handle, 3, std::get<std::string>(row.value).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(upsert.handle) != SQLITE_DONE) return Error{sqliteError(db_, "cannot write setting " + row.key)};
    sqlite3_reset(upsert.handle);
  }
  return true;
}

}  // namespace nocturo
