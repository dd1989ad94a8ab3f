#include "platform/browser/BrowserSettingsStore.hpp"

#include <emscripten/emscripten.h>

#include "core/Log.hpp"
#include "platform/SettingText.hpp"

// Thin glue to window.localStorage: every decision is in the C++ below. Strings cross as
// UTF-8; a text the C++ side must receive is asked for twice, its length, then its bytes.

// Picks the storage the next calls use: the page's local storage; under node, where the test
// programs run and no page is, a store of the process's own for each path, with the same
// methods, so that what a test writes at a path it reads back there. 0, or −1 where the page
// may not use local storage (a sandboxed frame, storage turned off), which throws.
EM_JS(int, nocturo_storage_select, (const char* path), {
  try {
    if (typeof window !== "undefined") {
      Module.nocturoStorage = window.localStorage;
      return Module.nocturoStorage ? 0 : -1;
    }
    var stores = Module.nocturoProcessStores = Module.nocturoProcessStores || {};
    var name = UTF8ToString(path);
    if (!stores[name]) {
      var items = new Map();
      stores[name] = {
        get length() { return items.size; },
        key: function(i) { var keys = Array.from(items.keys()); return i < keys.length ? keys[i] : null; },
        getItem: function(k) { return items.has(k) ? items.get(k) : null; },
        setItem: function(k, v) { items.set(String(k), String(v)); },
        removeItem: function(k) { items.delete(k); }
      };
    }
    Module.nocturoStorage = stores[name];
    return 0;
  } catch (e) {
    return -1;
  }
});

// Takes a snapshot of the items under prefix; returns their count, or −1 without storage.
EM_JS(int, nocturo_storage_snapshot, (const char* prefix), {
  try {
    var p = UTF8ToString(prefix);
    var items = [];
    var storage = Module.nocturoStorage;
    for (var i = 0; i < storage.length; ++i) {
      var k = storage.key(i);
      if (k !== null && k.startsWith(p)) items.push([k, storage.getItem(k)]);
    }
    Module.nocturoStorageSnapshot = items;
    return items.length;
  } catch (e) {
    return -1;
  }
});

// Byte length of part (0 key, 1 value) of snapshot item i, without the terminating zero.
EM_JS(int, nocturo_storage_snapshot_length, (int i, int part), {
  return lengthBytesUTF8(Module.nocturoStorageSnapshot[i][part]);
});

EM_JS(void, nocturo_storage_snapshot_copy, (int i, int part, char* out, int size), {
  stringToUTF8(Module.nocturoStorageSnapshot[i][part], out, size);
});

EM_JS(void, nocturo_storage_snapshot_end, (), { delete Module.nocturoStorageSnapshot; });

// 0 when stored; else the length of the error's words, kept for nocturo_storage_error_copy.
EM_JS(int, nocturo_storage_set, (const char* key, const char* value), {
  try {
    Module.nocturoStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 0;
  } catch (e) {
    var quota = e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" || e.code === 22);
    Module.nocturoStorageError = quota ? "quota" : String(e && e.message ? e.message : e);
    return lengthBytesUTF8(Module.nocturoStorageError) + 1;
  }
});

EM_JS(void, nocturo_storage_error_copy, (char* out, int size), { stringToUTF8(Module.nocturoStorageError, out, size); });

EM_JS(void, nocturo_storage_remove, (const char* key), {
  try {
    Module.nocturoStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

namespace nocturo {
namespace {

std::string snapshotPart(int item, int part) {
  std::string text(static_cast<size_t>(nocturo_storage_snapshot_length(item, part)), '\0');
  nocturo_storage_snapshot_copy(item, part, text.data(), static_cast<int>(text.size()) + 1);
  return text;
}

// The words of a failed setItem, as the toast shows them after "Settings cannot be saved: ".
std::string storageError(int length) {
  std::string words(static_cast<size_t>(length), '\0');
  nocturo_storage_error_copy(words.data(), length);
  words.resize(words.find('\0'));
  return words == "quota" ? "the browser's storage for this site is full" : words;
}

}  // namespace

Result<std::unique_ptr<BrowserSettingsStore>> BrowserSettingsStore::open(const std::string& path) {
  const std::string prefix(kSettingKeyPrefix);
  const int count = nocturo_storage_select(path.c_str()) == 0 ? nocturo_storage_snapshot(prefix.c_str()) : -1;
  if (count < 0) return Error{"cannot open settings: the page may not use the browser's local storage"};
  std::unique_ptr<BrowserSettingsStore> store(new BrowserSettingsStore(path));
  for (int i = 0; i < count; ++i) store->stored_[snapshotPart(i, 0)] = snapshotPart(i, 1);
  nocturo_storage_snapshot_end();
  return store;
}

Result<std::vector<SettingRow>> BrowserSettingsStore::loadAll() {
  std::vector<SettingRow> rows;
  for (const auto& [storedKey, text] : stored_) {
    std::optional<std::string> key = unprefixedSettingKey(storedKey);
    std::optional<SettingValue> value = decodeSettingValue(text);
    if (!key || !value) {
      Log::line("settings: the stored item " + storedKey + " is not a setting and is skipped");
      continue;
    }
    rows.push_back({std::move(*key), std::move(*value)});
  }
  return rows;
}

Result<bool> BrowserSettingsStore::write(const std::vector<SettingRow>& changed) {
  if (nocturo_storage_select(path_.c_str()) != 0) {
    failureReason_ = "the page may no longer use the browser's local storage";
    return Error{"cannot write settings: " + failureReason_};
  }
  std::vector<std::string> written;
  for (const SettingRow& row : changed) {
    const std::string key = prefixedSettingKey(row.key);
    if (const int failed = nocturo_storage_set(key.c_str(), encodeSettingValue(row.value).c_str())) {
      failureReason_ = storageError(failed);
      putBack(written);
      return Error{"cannot write setting " + row.key + ": " + failureReason_};
    }
    written.push_back(key);
  }
  for (const SettingRow& row : changed) stored_[prefixedSettingKey(row.key)] = encodeSettingValue(row.value);
  return true;
}

void BrowserSettingsStore::putBack(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    auto before = stored_.find(key);
    if (before == stored_.end()) nocturo_storage_remove(key.c_str());
    else (void)nocturo_storage_set(key.c_str(), before->second.c_str());
  }
}

Result<std::unique_ptr<SettingsStore>> openSettingsStore(const std::string& path) {
  auto store = BrowserSettingsStore::open(path);
  if (!store) return Error{store.error()};
  return std::unique_ptr<SettingsStore>(std::move(*store));
}

// The page's storage has no file to put aside: an item that does not decode is skipped when
// loading, and the rest is kept.
std::unique_ptr<SettingsStore> openOrRecoverSettingsStore(const std::string& path, const DateTime&) {
  auto store = openSettingsStore(path);
  if (store) return std::move(*store);
  Log::error("nocturo: the stored settings cannot be opened (" + store.error() + "); nothing will be saved in this run");
  return nullptr;
}

}  // namespace nocturo
