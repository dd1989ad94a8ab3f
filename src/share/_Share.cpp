#include "share/_Share.hpp"

#include "settings/SettingsKeys.hpp"
#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"
#include "ui/UI_script.hpp"

namespace nocturo {
namespace {

constexpr int kMaxWaits = 8;  // one second each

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
  engine().capture().captureScreenshot(imagePath);
  co_await EndOfFrame{};
  if (ui_script) ui_script->showToast("Now Capturing...", -1);
  int count = 0;
  while (!Files::exists(imagePath) && count < kMaxWaits) {
    count += 1;
    setState(std::to_string(count));
    if (ui_script) ui_script->setProgress(std::to_string(count));
    co_await WaitForSeconds{1};
  }
  if (Files::exists(imagePath)) {
    Log::line("FileOK");
    setState("FileOK");
    if (ui_script) ui_script->showToast("Capture OK (^_^)b", 2);
    const std::string address = engine().settings().getString(keys::c_address, "");
    const std::string text = shareText(address);
    setState("url:" + storeUrl);
    engine().share().share(text, storeUrl, imagePath);
    co_return;
  }
  Log::line("FileNG");
  setState("FileNG");
  if (ui_script) ui_script->showToast("Can't Save Capture (>_<)", 2);
  co_await NextFrame{};
}

}  // namespace nocturo
