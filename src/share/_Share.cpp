#include "share/_Share.hpp"

#include "settings/SettingsKeys.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/PictureDecoding.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

constexpr int kMaxWaits = 8;  // one second each
// How long a share sheet may stay open and still have its outcome said: two minutes, in
// quarters of a second.
constexpr int kMaxOutcomeChecks = 4 * 120;

// The capture's own word that the file will not come (a full disk, no such folder), among
// the failures since `since`.
const CaptureFailure* failureOf(const ScreenCapture& capture, size_t since, const std::string& path) {
  const auto& failures = capture.failures();
  for (size_t i = since; i < failures.size(); ++i)
    if (failures[i].path == path) return &failures[i];
  return nullptr;
}

}  // namespace

void _Share::start() {
  imagePath = Files::join(engine().files().dataDirectory(), fileName);
  if (!ui_script)
    if (SceneObject* scripts = engine().scene().find("Scripts")) ui_script = scripts->getComponent<UI_script>();
}

void _Share::shareImage() { startTask(takeSnapshot()); }

std::string _Share::shareText(const std::string& address) {
  if (address.empty()) return "Watching the moon by 'Nocturo' \r\n";
  return "Watching the moon at " + address + " by 'Nocturo'  \r\n";
}

void _Share::setState(const std::string& text) {
  if (state) state->text = text;
}

FrameTask _Share::takeSnapshot() {
  if (Files::exists(imagePath)) {
    if (auto removed = Files::remove(imagePath); !removed) Log::line(removed.error());
  }
  // The capture gets the full path: the data directory is where the file is looked for.
  const size_t failuresBefore = engine().capture().failures().size();
  engine().capture().captureScreenshot(imagePath);
  co_await EndOfFrame{};
  if (ui_script) ui_script->showToast("Now Capturing...", -1);
  int count = 0;
  while (!Files::exists(imagePath) && count < kMaxWaits &&
         !failureOf(engine().capture(), failuresBefore, imagePath)) {
    count += 1;
    setState(std::to_string(count));
    if (ui_script) ui_script->setProgress(std::to_string(count));
    co_await WaitForSeconds{1};
  }
  // Only a whole picture is shared: not a missing, empty or cut-off file.
  const Result<bool> whole = checkPngFile(imagePath);
  if (whole) {
    Log::line("FileOK");
    setState("FileOK");
    if (ui_script) ui_script->showToast("Capture OK (^_^)b", 2);
    const std::string address = engine().settings().getString(keys::c_address, "");
    const std::string text = shareText(address);
    // Without a configured store page the text and image go alone, and the status stays at
    // "FileOK" rather than naming a link there is none of.
    if (!storeUrl.empty()) setState("url:" + storeUrl);
    engine().share().share(text, storeUrl, imagePath);
    // A sheet that can tell what the hand-off came to (the browser's: shared, or the picture
    // saved and the text copied, or cancelled) has it said once it knows.
    for (int i = 0; engine().share().outcomePending() && i < kMaxOutcomeChecks; ++i) co_await WaitForSeconds{0.25f};
    const std::string outcome = engine().share().takeOutcomeText();
    if (!outcome.empty() && ui_script) ui_script->showToast(outcome, 3);
    co_return;
  }
  const CaptureFailure* failure = failureOf(engine().capture(), failuresBefore, imagePath);
  Log::line("capture not shared: " + (failure ? failure->reason : whole.error()));
  Log::line("FileNG");
  setState("FileNG");
  if (ui_script) ui_script->showToast("Can't Save Capture (>_<)", 2);
  co_await NextFrame{};
}

}  // namespace nocturo
