#pragma once
#include "platform/Devices.hpp"

namespace nocturo {

// The desktop's clipboard through SDL (X11 or Wayland selections). Under the offscreen driver
// SDL keeps the text in the process, which is all a test needs.
class SdlClipboard final : public Clipboard {
 public:
  std::string text() const override;
  void setText(const std::string& utf8) override;
};

}  // namespace nocturo
