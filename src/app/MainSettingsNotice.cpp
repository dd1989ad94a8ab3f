// The stored settings' own news for the user (they cannot be saved; they are saved again),
// shown in the toast once it is free, so that a toast of a step under way does not cover it
// in the same frame; a later notice replaces an earlier one at once.
#include "app/Main.hpp"
#include "platform/Engine.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {

namespace {
// Long enough to read a line that names a reason.
constexpr float kNoticeSeconds = 4;
}  // namespace

void Main::showSettingsNotice() {
  if (std::string notice = engine().settingsSaving().takeNotice(); !notice.empty()) settingsNotice_ = notice;
  if (settingsNotice_.empty() || !ui_script) return;
  // Another step's toast is left to end; an earlier notice of the store's own gives way.
  const bool busy = ui_script->toast && ui_script->toast->activeSelf() && ui_script->toastText() != shownNotice_;
  if (busy) return;
  ui_script->showToast(settingsNotice_, kNoticeSeconds);
  shownNotice_ = std::move(settingsNotice_);
  settingsNotice_.clear();
}

}  // namespace nocturo
