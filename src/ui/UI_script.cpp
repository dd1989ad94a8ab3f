#include "ui/UI_script.hpp"

#include "platform/Engine.hpp"
#include "core/Log.hpp"
#include "platform/UiControls.hpp"

namespace nocturo {
namespace {

void setShown(SceneObject* object, bool shown) {
  if (object) object->setActive(shown);
}

// The text getters return references, so their fallback must outlive the call.
const std::string kNoText;

}  // namespace

void UI_script::findIndicators() {
  Scene& scene = gameObject().scene();
  loading = scene.findWithTag("loading");
  toast = scene.findWithTag("toast");
  progress = scene.findWithTag("progress");
  SceneObject* text = scene.findWithTag("toast_text");
  toast_text = text ? text->getComponent<TextLabel>() : nullptr;
}

void UI_script::showLoading() { setShown(loading, true); }

// The loading object stays up for one more second after this call.
void UI_script::hideLoading() { startTask(_hideLoading(1.0f)); }

FrameTask UI_script::_hideLoading(float _time) {
  co_await WaitForSeconds{_time};
  setShown(loading, false);
}

void UI_script::showToast(const std::string& _msg, float _time) {
  // A toast often gives way to the next within its frame; the log keeps every one. Callers
  // pass only texts that are fit to show, so they are fit to log.
  Log::line("toast: " + _msg);
  if (toast_text) toast_text->text = _msg;
  // The progress label belongs to the previous message, so a new toast empties it and setProgress
  // fills it again.
  if (auto* label = progress ? progress->getComponent<TextLabel>() : nullptr) label->text = "";
  startTask(_showToast(_time));
}

FrameTask UI_script::_showToast(float _time) {
  setShown(toast, true);
  if (_time <= 0) co_return;
  co_await WaitForSeconds{_time};
  setShown(toast, false);
}

void UI_script::hideToast() { setShown(toast, false); }

void UI_script::setProgress(const std::string& _msg) {
  if (_msg == "0") return;
  if (auto* label = progress ? progress->getComponent<TextLabel>() : nullptr) label->text = _msg;
}

const std::string& UI_script::progressText() const {
  auto* label = progress ? progress->getComponent<TextLabel>() : nullptr;
  return label ? label->text : kNoText;
}

const std::string& UI_script::toastText() const { return toast_text ? toast_text->text : kNoText; }

}  // namespace nocturo
