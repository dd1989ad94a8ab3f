#pragma once
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/DateTime.hpp"
#include "core/Result.hpp"

namespace nocturo {

// A stored setting's value: its type is kept along with it, so that a float stays a float.
using SettingValue = std::variant<float, int, std::string>;

struct SettingRow {
  std::string key;
  SettingValue value;
};

// Where stored settings persist between runs, under StoredSettings' memory: an SQLite file on
// a native build (platform/native), the browser's local storage on the web (platform/web).
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  // Every row the store holds.
  virtual Result<std::vector<SettingRow>> loadAll() = 0;
  // The changed rows, all of them or none: a failure leaves what was stored before.
  virtual Result<bool> write(const std::vector<SettingRow>& changed) = 0;
  // The store's own words for the last failed write ("database or disk is full"), for the
  // user's notice.
  virtual std::string failureReason() const = 0;
};

// The build's store at path, read once to know it is usable. Defined by the folder the build
// takes its services from (native/ or web/), so this header names no storage library.
Result<std::unique_ptr<SettingsStore>> openSettingsStore(const std::string& path);
// The same for the app: a store that cannot be read is put aside and replaced where the kind
// of store allows it, and the user told once (Log::error); null when no store can be had at
// all (said as well), and the run goes on in memory.
std::unique_ptr<SettingsStore> openOrRecoverSettingsStore(const std::string& path, const DateTime& now);

}  // namespace nocturo
