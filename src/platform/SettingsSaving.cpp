#include "platform/SettingsSaving.hpp"

#include "core/Log.hpp"
#include "platform/StoredSettings.hpp"

namespace nocturo {

void SettingsSaving::afterFrame(StoredSettings& settings) {
  if (!settings.dirty()) return;
  // The same write would fail the same way; a frame must not pay for it again.
  if (failing_ && settings.changeCount() == failedAtChange_) return;
  write(settings);
}

void SettingsSaving::atQuit(StoredSettings& settings) {
  if (settings.dirty()) write(settings);
}

std::string SettingsSaving::takeNotice() {
  std::string notice;
  notice.swap(notice_);
  return notice;
}

void SettingsSaving::write(StoredSettings& settings) {
  auto flushed = settings.flush();
  if (flushed) {
    if (!failing_) return;
    failing_ = false;
    notice_ = "Settings are saved again";
    Log::error("nocturo: " + notice_);
    return;
  }
  failedAtChange_ = settings.changeCount();
  Log::line(flushed.error());
  if (failing_) return;
  failing_ = true;
  notice_ = "Settings cannot be saved: " + settings.lastFailureReason();
  Log::error("nocturo: " + notice_ + "; the values are kept until they can be");
}

}  // namespace nocturo
