#pragma once
#include <string>

#include "platform/Component.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class SceneObject;
class TextLabel;

// The page controller. This part holds the three indicators: the loading indicator, the toast
// with its one line of text, and the progress label.
class UI_script : public Component {
 public:
  SceneObject* loading = nullptr;     // found at start by tag "loading"
  SceneObject* toast = nullptr;       // tag "toast"
  SceneObject* progress = nullptr;    // tag "progress"; carries the progress label
  TextLabel* toast_text = nullptr;    // label of the object tagged "toast_text"

  void start() override;

  void showLoading();
  void hideLoading();
  FrameTask _hideLoading(float _time);
  // A toast with _time > 0 hides itself after that many seconds; 0 or less stays up.
  void showToast(const std::string& _msg, float _time);
  FrameTask _showToast(float _time);
  void hideToast();
  // "0" is ignored, so a request that has not moved leaves the label as it was.
  void setProgress(const std::string& _msg);

  const std::string& progressText() const;
  const std::string& toastText() const;

 private:
  void findIndicators();
};

}  // namespace nocturo
