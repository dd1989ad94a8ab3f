#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/SettingsStore.hpp"

struct sqlite3;

namespace nocturo {

// Stored settings in an SQLite database (WAL, synchronous=NORMAL): each flush is one
// transaction, so a kill at any moment leaves the rows of one whole flush or of the one
// before. Column "kind" keeps each value's type, which SQLite's dynamic typing would lose
// between a float and an int.
class SqliteSettingsStore final : public SettingsStore {
 public:
  // Opens (or makes) the database at path and reads its rows once; on failure `code` holds
  // SQLite's extended result code, which tells a broken file from a busy one.
  static Result<std::unique_ptr<SqliteSettingsStore>> open(const std::string& path, int& code);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  Result<std::vector<SettingRow>> loadAll() override;
  Result<bool> write(const std::vector<SettingRow>& changed) override;
  std::string failureReason() const override { return failureReason_; }

 private:
  SqliteSettingsStore() = default;
  Result<std::vector<SettingRow>> read(int& code);
  Result<bool> writeRows(const std::vector<SettingRow>& changed);

  sqlite3* db_ = nullptr;
  std::optional<std::vector<SettingRow>> opened_;  // the rows read at open, handed out once
  std::string failureReason_;
};

// Codes of a file that is not a usable store and never will be: moving it aside loses
// nothing that could still be read. A store that is only busy (another run holds it) is not
// among them and is never touched.
bool isBrokenSettingsFile(int code, const std::string& path);

}  // namespace nocturo
