#pragma once
#include <string>
#include <unordered_map>

#include "platform/SettingsStore.hpp"

namespace nocturo {

// Stored settings in the browser's local storage, one item per key under "nocturo:", each
// value typed as SettingText writes it. A write goes through to the storage at every flush,
// which the browser keeps even when the tab is closed right after. Local storage has no
// transactions: a write that fails part way (the site's quota is full) puts back the items it
// had already changed, so the store holds the flush before.
class BrowserSettingsStore final : public SettingsStore {
 public:
  // Fails where the page may not use local storage (a sandboxed frame, storage turned off).
  // A page has one storage, whatever the path; a test program under node has one per path,
  // for as long as it runs.
  static Result<std::unique_ptr<BrowserSettingsStore>> open(const std::string& path);

  Result<std::vector<SettingRow>> loadAll() override;
  Result<bool> write(const std::vector<SettingRow>& changed) override;
  std::string failureReason() const override { return failureReason_; }

 private:
  explicit BrowserSettingsStore(std::string path) : path_(std::move(path)) {}
  void putBack(const std::vector<std::string>& keys);

  // What the storage holds under the prefix, as written: what a failed write puts back.
  std::string path_;
  std::unordered_map<std::string, std::string> stored_;
  std::string failureReason_;
};

}  // namespace nocturo
