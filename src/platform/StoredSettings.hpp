#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "core/DateTime.hpp"
#include "core/Result.hpp"
#include "platform/SettingsStore.hpp"

namespace nocturo {

// A stored-settings key with the one type its value has, so that reading or writing it as
// another type does not compile. Readers still name their own default, as they differ
// between readers of one key.
template <class T>
struct SettingKey {
  const char* name;
};

// The persistent key-value store the components share: floats, ints and texts under text keys.
// Reads name their own default, which is also returned when the key holds another type.
// Values live in memory; flush() writes what changed since the last flush in one transaction
// of the SettingsStore underneath.
class StoredSettings {
 public:
  using Value = SettingValue;

  // In memory only (tests that need no persistence).
  StoredSettings();
  // Over a store, its rows loaded at once.
  static Result<std::unique_ptr<StoredSettings>> over(std::unique_ptr<SettingsStore> store);
  // Backed by the build's store at path (an SQLite database in WAL mode on a native build),
  // loaded at once.
  static Result<std::unique_ptr<StoredSettings>> open(const std::string& path);
  // The same for the app: a file that is not a usable store (truncated, not a database, a
  // directory in its place) is moved aside as path + ".broken-<yyyyMMdd-HHmmss>" (now, UTC),
  // kept for whoever wants to look at it, and a fresh store takes its place; Log::error says
  // so once. Only when no store can be made at path at all does the run go on in memory, and
  // that is said as well.
  static std::unique_ptr<StoredSettings> openOrRecover(const std::string& path, const DateTime& now);
  ~StoredSettings();
  StoredSettings(const StoredSettings&) = delete;
  StoredSettings& operator=(const StoredSettings&) = delete;

  float getFloat(const std::string& key, float fallback) const;
  int getInt(const std::string& key, int fallback) const;
  std::string getString(const std::string& key, const std::string& fallback) const;
  void setFloat(const std::string& key, float value) { set(key, value); }
  void setInt(const std::string& key, int value) { set(key, value); }
  void setString(const std::string& key, const std::string& value) { set(key, value); }

  float getFloat(SettingKey<float> key, float fallback) const { return getFloat(std::string(key.name), fallback); }
  int getInt(SettingKey<int> key, int fallback) const { return getInt(std::string(key.name), fallback); }
  std::string getString(SettingKey<std::string> key, const std::string& fallback) const {
    return getString(std::string(key.name), fallback);
  }
  void setFloat(SettingKey<float> key, float value) { set(key.name, value); }
  void setInt(SettingKey<int> key, int value) { set(key.name, value); }
  void setString(SettingKey<std::string> key, const std::string& value) { set(key.name, value); }

  // The value under key as stored, of whatever type, or null.
  const Value* find(const std::string& key) const;
  // Drops a value from what this run reads, so that readers get their defaults; the stored
  // row stays until the key is written again.
  void forget(const std::string& key);

  bool dirty() const { return !changed_.empty(); }
  // Counts the writes that changed a value, so a caller can tell whether a failed flush is
  // worth trying again.
  uint64_t changeCount() const { return changeCount_; }
  // Writes the changed keys in one transaction; a failure is returned and the keys stay dirty.
  Result<bool> flush();
  // The store's own words for the last failed flush ("database or disk is full").
  const std::string& lastFailureReason() const { return lastFailureReason_; }

 private:
  void set(const std::string& key, Value value);

  std::unordered_map<std::string, Value> values_;
  std::unordered_set<std::string> changed_;
  uint64_t changeCount_ = 0;
  std::string lastFailureReason_;
  std::unique_ptr<SettingsStore> store_;  // null: in memory only
};

}  // namespace nocturo
