// The native build's settings store: an SQLite file in the data directory.
#include <sqlite3.h>

#include <filesystem>

#include "core/Format.hpp"
#include "core/Log.hpp"
#include "platform/native/SqliteSettingsStore.hpp"

namespace nocturo {

Result<std::unique_ptr<SettingsStore>> openSettingsStore(const std::string& path) {
  int code = SQLITE_OK;
  auto store = SqliteSettingsStore::open(path, code);
  if (!store) return Error{store.error()};
  return std::unique_ptr<SettingsStore>(std::move(*store));
}

// A file that is not a usable store (truncated, not a database, a directory in its place) is
// moved aside as path + ".broken-<yyyyMMdd-HHmmss>" (now, UTC), kept for whoever wants to look
// at it, and a fresh store takes its place.
std::unique_ptr<SettingsStore> openOrRecoverSettingsStore(const std::string& path, const DateTime& now) {
  int code = SQLITE_OK;
  auto store = SqliteSettingsStore::open(path, code);
  if (store) return std::move(*store);
  const std::string why = store.error();
  if (isBrokenSettingsFile(code, path)) {
    const std::string aside = path + ".broken-" + formatDateTime(now, "yyyyMMdd-HHmmss");
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (!ec) {
      // The journal files belong to the broken store; a fresh one must not replay them.
      for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(path + suffix, aside + suffix, ignored);
      }
      auto fresh = SqliteSettingsStore::open(path, code);
      if (fresh) {
        Log::error("nocturo: the stored settings could not be read (" + why + "); the file was moved to " + aside +
                   " and a new store was made");
        return std::move(*fresh);
      }
    }
  }
  Log::error("nocturo: the stored settings cannot be opened (" + why + "); nothing will be saved in this run");
  return nullptr;
}

}  // namespace nocturo
