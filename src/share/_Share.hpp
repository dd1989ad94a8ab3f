#pragma once
#include <string>

#include "platform/Component.hpp"
#include "platform/FrameTask.hpp"

namespace nocturo {

class TextLabel;
class UI_script;

// Snapshot and share: captures the screen into fileName in the data directory, waits for the
// file, and hands a text naming the current place, the store page and the image to the share
// sheet.
class _Share : public Component {
 public:
  std::string imagePath;          // data directory / fileName, set at start
  TextLabel* state = nullptr;     // status: the seconds waited, then "FileOK", "FileNG" or the URL
  std::string fileName = "moon.png";
  std::string storeUrl;           // installation setting: the store page, shared unchanged; empty: no link
  UI_script* ui_script = nullptr; // found at start on "Scripts" when not linked

  void start() override;
  // Bound to the share control.
  void shareImage();
  FrameTask takeSnapshot();

  static std::string shareText(const std::string& address);

 private:
  void setState(const std::string& text);
};

}  // namespace nocturo
