#pragma once
#include <string>
#include <vector>

#include "platform/CaptureQueue.hpp"
#include "platform/Devices.hpp"
#include "core/Result.hpp"

namespace nocturo {

// Writes a real PNG after the next drawn frame, painted from the draw list with what a screen
// without a GPU can show: the first camera's background colour and the flat-coloured UI quads
// (not sprites, textures, meshes or glyphs), scaled to the capture's size.
class HeadlessCapture final : public ScreenCapture {
 public:
  HeadlessCapture(int width = 540, int height = 960) : width_(width), height_(height) {}
  void captureScreenshot(const std::string& path) override { queue_.add(path); }
  void afterDraw(const DrawList& frame) override;
  const std::vector<std::string>& written() const { return queue_.written(); }
  const std::vector<CaptureFailure>& failures() const override { return queue_.failures(); }

 private:
  int width_, height_;
  CaptureQueue queue_;
};

// Records every hand-off to the share sheet.
class HeadlessShare final : public ShareSheet {
 public:
  struct HandOff {
    std::string text, url, imagePath;
  };
  void share(const std::string& text, const std::string& url, const std::string& imagePath) override {
    handOffs_.push_back({text, url, imagePath});
  }
  const std::vector<HandOff>& handOffs() const { return handOffs_; }

 private:
  std::vector<HandOff> handOffs_;
};

}  // namespace nocturo
