#pragma once
#include <string>

namespace nocturo {

struct DrawList;

// Screen capture: the image of the next drawn frame, written as PNG to a path.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  virtual void captureScreenshot(const std::string& path) = 0;
  // Called by the engine after each frame is drawn, with what was drawn.
  virtual void afterDraw(const DrawList& frame) = 0;
};

// The system share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(const std::string& text, const std::string& url,
                     const std::string& imagePath) = 0;
};

}  // namespace nocturo
