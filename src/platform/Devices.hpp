#pragma once
#include <string>
#include <vector>

namespace nocturo {

struct DrawList;

// A capture that could not be written, and why ("No space left on device").
struct CaptureFailure {
  std::string path;
  std::string reason;
};

// Screen capture: the image of the next drawn frame, written as PNG to a path.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  virtual void captureScreenshot(const std::string& path) = 0;
  // Called by the engine after each frame is drawn, with what was drawn.
  virtual void afterDraw(const DrawList& frame) = 0;
  // The captures that could not be written, oldest first. A capture that cannot tell lists
  // none; its callers still check the file.
  virtual const std::vector<CaptureFailure>& failures() const {
    static const std::vector<CaptureFailure> none;
    return none;
  }
};

// The system share sheet.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(const std::string& text, const std::string& url,
                     const std::string& imagePath) = 0;
};

}  // namespace nocturo
