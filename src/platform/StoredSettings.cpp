#include "platform/StoredSettings.hpp"

#include "core/Log.hpp"

namespace nocturo {

StoredSettings::StoredSettings() = default;

StoredSettings::~StoredSettings() {
  // The engine flushed at the end of the last frame and at quit and said what failed; this is
  // the last chance for a store used without an engine, with no one left to tell.
  if (store_) (void)flush();
}

Result<std::unique_ptr<StoredSettings>> StoredSettings::over(std::unique_ptr<SettingsStore> store) {
  auto rows = store->loadAll();
  if (!rows) return Error{rows.error()};
  auto settings = std::make_unique<StoredSettings>();
  for (SettingRow& row : *rows) settings->values_[std::move(row.key)] = std::move(row.value);
  settings->store_ = std::move(store);
  return settings;
}

Result<std::unique_ptr<StoredSettings>> StoredSettings::open(const std::string& path) {
  auto store = openSettingsStore(path);
  if (!store) return Error{store.error()};
  return over(std::move(*store));
}

std::unique_ptr<StoredSettings> StoredSettings::openOrRecover(const std::string& path, const DateTime& now) {
  if (auto store = openOrRecoverSettingsStore(path, now)) {
    auto settings = over(std::move(store));
    if (settings) return std::move(*settings);
    Log::error("nocturo: the stored settings cannot be read (" + settings.error() +
               "); nothing will be saved in this run");
  }
  return std::make_unique<StoredSettings>();
}

float StoredSettings::getFloat(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // Null when the key holds another type: after setInt(key, 3), getFloat(key, 0.5f) gives 0.5,
  // with no conversion.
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
  if (store_) changed_.insert(key);
}

Result<bool> StoredSettings::flush() {
  if (!store_ || changed_.empty()) return true;
  std::vector<SettingRow> rows;
  rows.reserve(changed_.size());
  for (const std::string& key : changed_) rows.push_back({key, values_.at(key)});
  if (auto written = store_->write(rows); !written) {
    lastFailureReason_ = store_->failureReason();
    return Error{written.error()};
  }
  changed_.clear();
  return true;
}

}  // namespace nocturo
