#pragma once
#include <string>
#include <vector>

#include "platform/CaptureQueue.hpp"
#include "platform/Devices.hpp"
#include "platform/Image.hpp"

namespace nocturo {

// Reads the drawn frame back from the window's framebuffer and writes it as PNG: top row
// first, every pixel opaque. A relative file name lands in the data directory, as on the
// phone. Files are written after the frame that follows the request has been drawn.
class FrameCapture final : public ScreenCapture {
 public:
  explicit FrameCapture(std::string dataDirectory = "") : dataDirectory_(std::move(dataDirectory)) {}
  void captureScreenshot(const std::string& path) override;
  void afterDraw(const DrawList&) override { writePending(); }
  // Reads the framebuffer of the current GL context (after draw, before present) into the
  // files asked for since the last frame.
  void writePending();
  // The size of the frame being drawn, set by the back end before each draw.
  void setFramebufferSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  const std::vector<std::string>& written() const { return queue_.written(); }
  const std::vector<CaptureFailure>& failures() const override { return queue_.failures(); }

  // The framebuffer of the current GL context, rows top to bottom, alpha 255.
  static Image readFramebuffer(int width, int height);

 private:
  std::string dataDirectory_;
  int width_ = 0, height_ = 0;
  CaptureQueue queue_;
};

}  // namespace nocturo
